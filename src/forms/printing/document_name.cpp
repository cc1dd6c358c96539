/*
 * Builds document names from who, kind and date. Each part has its characters that no file name
 * may hold turned into dashes and its end spaces trimmed. The non-empty parts are then joined with
 * single spaces. The employee variant dates the name by the pay sheet or today, and the ledger
 * variant dates it by the ledger's year.
 */
#include "forms/printing/document_name.h"

#include "common/date.h"
#include "engine/ledger/ledger_years.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

namespace {

std::string fileNamePart(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters, DEL and the listed reserved characters become '-', so "a:b" becomes
        // "a-b".
        const bool unsafe = u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        out.push_back(unsafe ? '-' : c);
    }
    // Spaces at either end would be lost or hidden in a file name.
    const auto first = out.find_first_not_of(' ');
    // Text that is empty or all spaces gives an empty part, which documentName then leaves out.
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string documentName(std::string_view who, std::string_view kind, std::string_view date) {
    std::string name;
    for (std::string_view part : {who, kind, date}) {
        const std::string p = fileNamePart(part);
        if (p.empty()) continue;
        if (!name.empty()) name += ' ';
        name += p;
    }
    return name;
}

std::string employeeDocumentName(App& app, std::string_view kind) {
    const auto payDate = parseShortDate(app.paySheetForm().txtWeek);
    // A pay date that does not parse, or parses to an invalid date, falls back to today.
    const Date date = payDate && isValidDate(*payDate) ? *payDate : app.clock().today();
    return documentName(app.UserFile, kind, shortDate(date));
}

std::string ledgerDocumentName(App& app) {
    const int year = ledgerYear(app.ledger);
    // A year of 0 falls back to the employee naming: kind "ledger", dated by the pay date or
    // today.
    if (year == 0) return employeeDocumentName(app, "ledger");
    return documentName(app.UserFile, "ledger", std::to_string(year));
}

}  // namespace qv
