#include "engine/employee/employee_records.h"

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_files.h"
#include "engine/employee/w4_file.h"

namespace qv {

namespace {

// Reads `name` + ext with `read` when the file exists; false when it exists
// but cannot be read to its end.
template <class Read>
bool readIfThere(const std::filesystem::path& folder, const std::string& fileName, EmployeeRecords& out, Read read,
                 bool* exists = nullptr) {
    const std::filesystem::path path = folder / fileName;
    if (exists) *exists = false;
    if (!fileExists(path) || (out.setAside && out.setAside->contains(path))) return true;
    if (exists) *exists = true;
    auto content = readWholeFile(path);
    if (!content) return false;
    try {
        read(*content);
    } catch (const RecordReadError&) {
        return false;
    }
    out.fileBytes[fileName] = std::move(*content);
    return true;
}

}  // namespace

std::string ledgerFileName(const std::string& name, PaySchedule schedule) {
    return name + std::string(ledgerExtension(schedule));
}

std::optional<std::string> readEmployeeRecords(const std::filesystem::path& folder, const std::string& name,
                                               EmployeeRecords& out, const DamagedFiles* setAside) {
    out = EmployeeRecords{};
    out.name = name;
    out.setAside = setAside;
    ProfileFileSet set{};
    const auto file = [&name](std::string_view ext) { return name + std::string(ext); };
    if (!readIfThere(folder, file(".use"), out, [&](std::string_view c) { readUseFile(c, file(".use"), set); }))
        return file(".use");
    bool andExists = false;
    if (!readIfThere(
            folder, file(".and"), out, [&](std::string_view c) { readAndFile(c, file(".and"), set); }, &andExists))
        return file(".and");
    if (!readIfThere(folder, file(".cfe"), out, [&](std::string_view c) { readCfeFile(c, file(".cfe"), set); }))
        return file(".cfe");
    const std::string payFile = file(kPayPlanExt);
    if (!readIfThere(folder, payFile, out,
                     [&](std::string_view c) { set.profile.Pay = readPayPlanFileText(c, payFile); }))
        return payFile;
    // The frequency just read picks the overtime and year files.
    const bool weekly = set.profile.Weekly;
    const PaySchedule schedule = scheduleOf(set.profile);
    const std::string overtime = file(overtimeExt(weekly));
    if (!readIfThere(folder, overtime, out, [&](std::string_view c) {
            RecordReader in(c, overtime, overtimeRowsLayout(weekly));
            readOvertimeRows(in, set.overtime, weekly);
        }))
        return overtime;
    const std::string ledger = ledgerFileName(name, schedule);
    if (!readIfThere(folder, ledger, out, [&](std::string_view c) {
            readYearLedgerText(c, ledger, schedule, out.ledger);
            recomputeRowOnlySums(out.ledger);
            out.ledgerFileBytes = std::string(c);
        }))
        return ledger;
    // The state file carries five fields of the profile; the profile files
    // carry eight of the state settings, read after it.
    StateTaxSettings state;
    if (!readIfThere(
            folder, file(".sta"), out,
            [&](std::string_view c) { readStateFileText(c, file(".sta"), state, set.profile); }, &out.stateFileRead))
        return file(".sta");
    out.stateFileUseAlabama = state.UseAlabama;
    carryProfileStateFields(set.state, state);
    // Without the file that carries it, the state file's Alabama flag stands.
    if (!andExists) state.UseAlabama = out.stateFileUseAlabama;
    out.state = state;
    const std::string certificate = file(statetax::kStateCertificateExt);
    if (!readIfThere(folder, certificate, out, [&](std::string_view c) {
            out.stateCertificate = statetax::readStateCertificateFileText(c, certificate);
        }))
        return certificate;
    if (!readIfThere(folder, file(".cti"), out, [&](std::string_view c) {
            CityTaxTables city;
            readCityTables(c, file(".cti"), city);
            out.cityFile = city;
        }))
        return file(".cti");
    if (!readIfThere(folder, file(".nci"), out,
                     [&](std::string_view c) { out.nonCityFile = parseNonCityTable(c, file(".nci")); }))
        return file(".nci");
    if (!readIfThere(
            folder, file(kW4Ext), out, [&](std::string_view c) { set.w4 = readW4FileText(c, file(kW4Ext)); },
            &out.w4FileExists))
        return file(kW4Ext);
    if (!readIfThere(folder, file(".hol"), out,
                     [&](std::string_view c) { out.leave = readLeaveFile(c, file(".hol")); }))
        return file(".hol");
    out.profile = std::move(set.profile);
    out.overtime = std::move(set.overtime);
    out.w4 = set.w4;
    out.setAside = nullptr;
    return std::nullopt;
}

}  // namespace qv
