// The pay sheet as the command line prints it: as a person reads it, or as one
// JSON object for scripts.
#pragma once

#include <array>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/command.h"
#include "engine/paysheet/model.h"
#include "engine/paysheet/pay_service.h"

namespace qv::cli {

// Everything the printed sheet shows, as values.
struct SheetView {
    std::string title, user, payDate, taxVerCaption, taxVer, tableNotice;
    bool louisianaVisible = false, louisianaPrior = false, ot2x = false;
    int taxYear = 0;
    std::array<std::string, 8> amounts{};
    std::array<std::string, 18> tags{};  // the captions of the lines
    std::array<std::string, 11> taxDed{};
    std::string sdi, sui, cafe, overT, tips, gross, taxes, deduct, net;
    PayPeriod period;
    double totalGross = 0;  // the open ledger's gross so far

    // The amount boxes and every result line but the gross, as `shown` holds them.
    void showLines(const PaySheetSnapshot& shown);
    // Every tax and deduction line and the four totals emptied.
    void clearResultLines();
    // The captions of deduction lines 5 to 9 as the profile names them.
    void showDeductionCaptions(const EmployeeProfile& p);
};

// The sheet of the employee opened, before any calculation: as a cleared pay
// sheet shows that employee on the pay date.
SheetView openedSheetView(const Session& session);
// The view after the pay service's result: `opened` is the sheet as the
// employee was opened; a calculation that ran saves the employee, which
// titles the sheet with the name.
SheetView sheetViewAfter(SheetView opened, const PayResult& result, const std::string& userFile, double totalGross);

// Every line with its caption, the totals, then the messages shown.
void printSheetText(std::ostream& out, const SheetView& s, const platform::ScriptedUi& ui);
// The sheet's texts, every result by its name, and the messages shown.
std::string sheetJson(const SheetView& s, const platform::ScriptedUi& ui);

// The JSON text of `j`, always valid: texts from the files that are not
// UTF-8 (Windows-1252 bytes of older systems) are shown as Windows-1252.
std::string jsonText(nlohmann::ordered_json j);

// Prints the sheet in the chosen form on standard output and returns `status`.
int printSheet(Session& session, const SheetView& view, bool json, int status);
// The same for the employee as opened.
int printSheet(Session& session, bool json, int status);

}  // namespace qv::cli
