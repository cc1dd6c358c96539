#include "engine/printing/print_heading.h"

#include "common/file_io.h"
#include "common/record_line.h"

namespace qv {

bool typedHeading(const PrintHeading& h) {
    const std::array<const std::string*, 4> texts{&h.HeadCompany, &h.HeadAddress, &h.HeadZip, &h.HeadIdNumber};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i]->empty() && *texts[i] != kHeadingPlaceholders[i]) return true;
    return false;
}

PrintHeading headingOfEmployer(const EmployerRecord& e) {
    return PrintHeading{e.name, e.address, e.cityStateZip, formatEin(e.ein)};
}

std::string employerLineOf(const PrintHeading& h) {
    const std::array<const std::string*, 3> texts{&h.HeadCompany, &h.HeadAddress, &h.HeadZip};
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]->empty() || *texts[i] == kHeadingPlaceholders[i]) continue;
        if (!line.empty()) line += ", ";
        line += *texts[i];
    }
    return line;
}

PrintHeading printHeadingOf(const std::filesystem::path& folder, PrintHeading current, bool* headingFileDamaged) {
    if (headingFileDamaged) *headingFileDamaged = false;
    const std::filesystem::path path = folder / kHeadingFileName;
    if (fileExists(path)) {
        auto content = readWholeFile(path);
        try {
            if (!content) throw RecordReadError(std::string(kHeadingFileName), "cannot be read");
            RecordReader in(*content, kHeadingFileName, {4});
            PrintHeading read;
            read.HeadCompany = in.text();
            read.HeadAddress = in.text();
            read.HeadZip = in.text();
            read.HeadIdNumber = in.text();
            current = std::move(read);
        } catch (const RecordReadError&) {
            // A heading file cut short keeps the heading held; the prints
            // then show what the user last saw.
            if (headingFileDamaged) *headingFileDamaged = true;
        }
    }
    if (typedHeading(current)) return current;
    // A missing or damaged employer file leaves the heading as it is; the
    // filings tell about a damaged one where it is used.
    EmployerRecord employer;
    if (loadEmployer(folder, employer, nullptr) && !employer.name.empty()) return headingOfEmployer(employer);
    return current;
}

}  // namespace qv
