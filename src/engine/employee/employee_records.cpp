#include "engine/employee/employee_records.h"

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_files.h"
#include "engine/employee/w4_file.h"

namespace qv {

namespace {

// Reads `fileName` with `read` when the file exists; false when it exists
// but cannot be read to its end.
template <class Read>
bool readIfThere(const std::filesystem::path& folder, const std::string& fileName, EmployeeRecords& out, Read read,
                 bool* exists = nullptr) {
    const std::filesystem::path path = folder / fileName;
    if (exists) *exists = false;
    if (out.setAside && out.setAside->contains(path)) return true;
    // One opening of the file: the run reads a thousand employees' files.
    std::string content;
    const FileRead got = readFileIfThere(path, content);
    if (got == FileRead::Absent) return true;
    if (got == FileRead::Unreadable) return false;
    try {
        read(content);
    } catch (const RecordReadError&) {
        return false;
    }
    // Only a file read whole counts as there: its settings are the employee's.
    if (exists) *exists = true;
    out.fileBytes[fileName] = std::move(content);
    return true;
}

}  // namespace

std::string ledgerFileName(const std::string& name, PaySchedule schedule) {
    return name + std::string(ledgerExtension(schedule));
}

namespace {

bool profileChainFile(EmployeeFile f) {
    return f == EmployeeFile::Use || f == EmployeeFile::And || f == EmployeeFile::Cfe ||
           f == EmployeeFile::Overtime;
}

// One reading of some of an employee's files: what each file adds to the
// records, and what is gathered until the end.
class EmployeeFileReader {
public:
    EmployeeFileReader(const std::filesystem::path& folder, const std::string& name, EmployeeRecords& out)
        : folder_(folder), name_(name), out_(out) {
        out_ = EmployeeRecords{};
        out_.name = name;
    }

    // Whether `f` is read at all after what was found damaged so far.
    bool wanted(EmployeeFile f) const {
        if (profileBroken_ && (profileChainFile(f) || f == EmployeeFile::W4 || f == EmployeeFile::Ledger))
            return false;
        return !(payBroken_ && f == EmployeeFile::Ledger);
    }

    // Reads `f` when it exists; the file's name when it exists but cannot be
    // read to its end, and then the files that depend on it are not wanted.
    std::optional<std::string> read(EmployeeFile f) {
        std::optional<std::string> bad = readFile(f);
        if (bad && profileChainFile(f)) profileBroken_ = true;
        if (bad && f == EmployeeFile::PayPlan) payBroken_ = true;
        return bad;
    }

    // The records gathered: the state settings with the fields the profile
    // files carry.
    void finish() {
        out_.stateFileUseAlabama = state_.UseAlabama;
        carryProfileStateFields(set_.state, state_);
        // Without the file that carries it, the state file's Alabama flag stands.
        if (!andExists_) state_.UseAlabama = out_.stateFileUseAlabama;
        out_.state = state_;
        out_.profile = std::move(set_.profile);
        out_.overtime = std::move(set_.overtime);
        out_.w4 = set_.w4;
        out_.setAside = nullptr;
    }

private:
    std::string file(std::string_view ext) const { return name_ + std::string(ext); }

    template <class Read>
    std::optional<std::string> readNamed(const std::string& fileName, Read read, bool* exists = nullptr) {
        if (readIfThere(folder_, fileName, out_, read, exists)) return std::nullopt;
        return fileName;
    }

    std::optional<std::string> readFile(EmployeeFile f) {
        switch (f) {
            case EmployeeFile::Use:
                return readNamed(file(".use"), [&](std::string_view c) { readUseFile(c, file(".use"), set_); });
            case EmployeeFile::And:
                return readNamed(
                    file(".and"), [&](std::string_view c) { readAndFile(c, file(".and"), set_); }, &andExists_);
            case EmployeeFile::Cfe:
                return readNamed(file(".cfe"), [&](std::string_view c) { readCfeFile(c, file(".cfe"), set_); });
            case EmployeeFile::PayPlan: {
                const std::string payFile = file(kPayPlanExt);
                return readNamed(payFile,
                                 [&](std::string_view c) { set_.profile.Pay = readPayPlanFileText(c, payFile); });
            }
            case EmployeeFile::Overtime: {
                const bool weekly = set_.profile.Weekly;
                const std::string overtime = file(overtimeExt(weekly));
                return readNamed(overtime, [&](std::string_view c) {
                    RecordReader in(c, overtime, overtimeRowsLayout(weekly));
                    readOvertimeRows(in, set_.overtime, weekly);
                });
            }
            case EmployeeFile::Ledger: {
                const PaySchedule schedule = scheduleOf(set_.profile);
                const std::string ledger = ledgerFileName(name_, schedule);
                return readNamed(ledger, [&](std::string_view c) {
                    readYearLedgerText(c, ledger, schedule, out_.ledger);
                    recomputeRowOnlySums(out_.ledger);
                    out_.ledgerFileBytes = std::string(c);
                });
            }
            case EmployeeFile::State:
                // The state file carries five fields of the profile.
                return readNamed(
                    file(".sta"),
                    [&](std::string_view c) {
                        StateTaxSettings read;
                        readStateFileText(c, file(".sta"), read, set_.profile);
                        state_ = read;
                    },
                    &out_.stateFileRead);
            case EmployeeFile::Certificate: {
                const std::string certificate = file(statetax::kStateCertificateExt);
                return readNamed(certificate, [&](std::string_view c) {
                    out_.stateCertificate = statetax::readStateCertificateFileText(c, certificate);
                });
            }
            case EmployeeFile::City:
                return readNamed(file(".cti"), [&](std::string_view c) {
                    CityTaxTables city;
                    readCityTables(c, file(".cti"), city);
                    out_.cityFile = city;
                });
            case EmployeeFile::NonCity:
                return readNamed(file(".nci"),
                                 [&](std::string_view c) { out_.nonCityFile = parseNonCityTable(c, file(".nci")); });
            case EmployeeFile::W4:
                return readNamed(
                    file(kW4Ext), [&](std::string_view c) { set_.w4 = readW4FileText(c, file(kW4Ext)); },
                    &out_.w4FileExists);
            case EmployeeFile::Leave:
                return readNamed(file(".hol"), [&](std::string_view c) { out_.leave = readLeaveFile(c, file(".hol")); });
        }
        return std::nullopt;
    }

    const std::filesystem::path& folder_;
    const std::string& name_;
    EmployeeRecords& out_;
    ProfileFileSet set_{};
    StateTaxSettings state_;
    bool andExists_ = false;
    bool profileBroken_ = false;
    bool payBroken_ = false;
};

}  // namespace

std::optional<std::string> readEmployeeRecords(const std::filesystem::path& folder, const std::string& name,
                                               EmployeeRecords& out, const DamagedFiles* setAside) {
    EmployeeFileReader reader(folder, name, out);
    out.setAside = setAside;
    for (EmployeeFile f : kEveryEmployeeFile)
        if (auto bad = reader.read(f)) return bad;
    reader.finish();
    return std::nullopt;
}

void readEmployeeFiles(const std::filesystem::path& folder, const std::string& name,
                       std::initializer_list<EmployeeFile> order, EmployeeRecords& out,
                       std::vector<std::filesystem::path>& damaged) {
    EmployeeFileReader reader(folder, name, out);
    for (EmployeeFile f : order)
        if (reader.wanted(f))
            if (auto bad = reader.read(f)) damaged.push_back(folder / *bad);
    reader.finish();
}

}  // namespace qv
