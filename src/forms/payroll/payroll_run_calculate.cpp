// The payroll run's Calculate and Post, and the recovery of a Post a crash
// cut short.
#include "forms/payroll/payroll_run_form.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/federal/tax_year_file.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_closing.h"
#include "engine/payroll/payroll_pay.h"
#include "forms/employee/new_open_save.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_files.h"
#include "forms/payroll/payroll_run_support.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

namespace {

// Closes the year the employee's ledger holds, from the files alone. False,
// with the reason, when it cannot be closed.
bool closeEmployeeYear(App& a, const std::string& name, std::string& why) {
    EmployeeRecords rec;
    if (auto bad = readEmployeeRecords(a.folder(), name, rec)) {
        why = corruptFileMessage(*bad);
        return false;
    }
    if (!rec.ledgerFileBytes) return false;
    const std::optional<YearClose> plan =
        planYearClose(a.folder(), name, rec.profile.Weekly, rec.ledger, *rec.ledgerFileBytes, &why);
    if (!plan || plan->year == 0) return false;
    std::string error;
    if (!plan->closedFileThere && !replaceFile(plan->closedPath, plan->closedText, &error)) {
        why = cannotWriteMessage(plan->closedPath.filename().string(), error);
        return false;
    }
    if (!a.saveFile(plan->openPath, plan->emptiedText, &error)) {
        why = cannotWriteMessage(plan->openPath.filename().string(), error);
        return false;
    }
    return true;
}

}  // namespace

void PayrollRunForm::takeResult(PayrollRow& row, PayrollPay&& paid) {
    row.weekly = paid.weekly;
    if (paid.notPaid) {
        row.notPaid = true;
        row.lbMessage = std::string(kRunNotPaid);
        return;
    }
    if (!paidInRun(paid)) {
        row.lbMessage = paid.message.empty() ? std::string(kRunCalculationStopped) : paid.message;
        return;
    }
    // The save after the calculation, as ADD makes it: only what changed.
    for (const FileWrite& f : paid.changedFiles) {
        std::string error;
        if (!app().saveFile(f.path, f.bytes, &error)) {
            row.lbMessage = cannotSaveFileMessage(f.path.filename().string(), error);
            return;
        }
    }
    row.sheet = paid.pay.sheet;
    row.period = paid.pay.period;
    row.heldDate = paid.heldDate;
    row.ledgerAfter = std::move(paid.ledgerAfter);
    row.ledgerPath = paid.ledgerPath;
    row.ledgerBefore = std::move(paid.ledgerBefore);
    row.line = registerLine(row.name, row.sheet);
    row.calculated = true;
}

bool PayrollRunForm::closeEarlierYearsFirst() {
    App& a = app();
    yearsClosed_ = 0;
    const int payYear = payDateYear(txtDate);
    // A pay date that is not a date, or of a year without its tax tables,
    // stops each employee's calculation before a ledger is touched, as ADD
    // stops before it asks to close a year.
    TaxYear tables;
    if (payYear == 0 || !readTaxYearFile(a.folder(), payYear, tables, nullptr)) return true;
    std::vector<EarlierYearLedger> earlier;
    std::vector<PayrollRow*> held;
    for (auto& r : rows) {
        if (!r.ckInclude) continue;
        const auto ledger = readOpenLedger(a.folder(), r.name, readWeekly(a.folder(), a, r.name));
        const int year = ledger ? ledgerYear(*ledger) : 0;
        if (year == 0 || year >= payYear) continue;
        earlier.push_back({r.name, year});
        held.push_back(&r);
    }
    if (earlier.empty()) return true;
    const bool close = a.askToCloseYear ? a.ui().askYesNo(runCloseYearsQuestion(earlier, txtDate), kCloseYearTitle)
                                        : closeEarlierYears;
    if (!close) {
        if (!a.askToCloseYear) a.ui().message(runYearsRefusedMessage(earlier, txtDate));
        for (std::size_t i = 0; i < held.size(); ++i)
            held[i]->lbMessage = runYearNotClosedRow(earlier[i].year, txtDate);
        lbStatus = runYearsNotClosedStatus(earlier);
        return false;
    }
    // Each year is closed as the ledger's Close Year closes it; one that
    // cannot be (its closed-year file exists) stops only that employee.
    for (PayrollRow* r : held) {
        std::string why;
        if (!closeEmployeeYear(a, r->name, why)) {
            r->lbMessage = why.empty() ? std::string(kRunCalculationStopped) : messagesOnOneLine({why});
            continue;
        }
        ++yearsClosed_;
        // The emptied ledger's first row, in place of the old year's.
        readRowDefaults(a.folder(), a, *r, txtDate);
    }
    return true;
}

bool PayrollRunForm::calculate() {
    App& a = app();
    changed();
    if (std::none_of(rows.begin(), rows.end(), [](const PayrollRow& r) { return r.ckInclude != 0; })) {
        a.ui().message(kRunNothingIncluded);
        return false;
    }
    const SheetBefore before(a);
    // The run takes the pay sheet's place, as Open does.
    closeAllWindows(a);
    if (!closeEarlierYearsFirst()) {
        before.restore(a);
        return false;
    }
    before.restore(a);
    // Every employee's files are read once and worked out by the pay
    // service, the employees side by side; nothing goes through the pay sheet.
    std::string refusal;
    const std::optional<PayYear> year = loadPayYear(a.folder(), txtDate, &refusal);
    // The pay sheet's "Louisiana- Prior to July 1" counts for the run too.
    const bool louisianaPrior = a.paySheetForm().ckLouisPrior == 1;
    std::vector<PayrollRequest> requests;
    std::vector<PayrollRow*> asked;
    for (auto& r : rows) {
        if (!r.ckInclude || !r.lbMessage.empty()) continue;
        if (!year) {
            r.lbMessage = refusal;
            continue;
        }
        PayrollRequest q{r.name, {r.txtAmount, r.opt2x, txtDate, louisianaPrior}, r.txtRow};
        requests.push_back(std::move(q));
        asked.push_back(&r);
    }
    if (year) {
        std::vector<PayrollPay> paid = payAllForRun(a.folder(), *year, requests, std::thread::hardware_concurrency());
        for (std::size_t i = 0; i < asked.size(); ++i) takeResult(*asked[i], std::move(paid[i]));
    }
    reg = {};
    reg.payDate = txtDate;
    for (const auto& r : rows)
        if (r.ckInclude && r.calculated) reg.lines.push_back(r.line);
    totalRegister(reg);
    calculated_ = true;
    calculatedDate_ = txtDate;
    const std::size_t stopped = stoppedCount();
    lbStatus = (yearsClosed_ ? "Years closed: " + std::to_string(yearsClosed_) + "   " : std::string()) +
               "Calculated: " + std::to_string(reg.lines.size()) + "   Stopped: " + std::to_string(stopped);
    return stopped == 0;
}

void PayrollRunForm::cmdCalculate_Click() { calculate(); }

bool PayrollRunForm::readyToUse() {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return false;
    }
    if (const std::size_t stopped = stoppedCount(); stopped > 0) {
        app().ui().message(runStoppedMessage(stopped));
        return false;
    }
    if (includedCount() == 0) {
        app().ui().message(kRunNothingIncluded);
        return false;
    }
    return true;
}

bool PayrollRunForm::post(bool askBeforeReplacing) {
    App& a = app();
    if (!readyToUse()) return false;
    // A crash of an earlier run is settled before this one writes.
    finishInterruptedRun(a);
    std::vector<FileReplacement> files;
    std::vector<std::string> held;
    for (const auto& r : rows) {
        if (!r.ckInclude || !r.calculated) continue;
        if (readWholeFile(r.ledgerPath) != r.ledgerBefore) {
            a.ui().message(runLedgerChangedMessage(r.name));
            return false;
        }
        if (!r.heldDate.empty()) held.push_back(r.name + ": row " + r.txtRow + " (" + r.heldDate + ")");
        files.push_back({r.ledgerPath, r.ledgerAfter});
    }
    if (askBeforeReplacing && !held.empty() && !a.ui().askYesNo(runReplaceRowsQuestion(held), kCaption)) return false;
    std::string error;
    if (!commitFileBatch(a.folder(), files, &error, onPostStep)) {
        a.ui().message(runNotPostedMessage(error));
        return false;
    }
    for (auto& r : rows) {
        if (!r.ckInclude || !r.calculated) continue;
        r.ledgerBefore = r.ledgerAfter;
        r.heldDate = txtDate;
    }
    // The pay sheet's employee sees its new row at once.
    if (std::any_of(rows.begin(), rows.end(),
                    [&](const PayrollRow& r) { return r.calculated && r.name == a.UserFile; }))
        LoadAnnual(a);
    lbStatus = "Posted: " + std::to_string(files.size());
    a.ui().message(runPostedMessage(files.size()));
    return true;
}

bool PayrollRunForm::cmdPost_Click() { return post(true); }

void finishInterruptedRun(App& app) {
    switch (finishUnfinishedBatch(app.folder())) {
    case UnfinishedBatch::None:
        return;
    case UnfinishedBatch::Finished:
        app.ui().message(kRunInterruptedFinished);
        return;
    case UnfinishedBatch::Discarded:
        app.ui().message(kRunInterruptedDiscarded);
        return;
    }
}

}  // namespace qv
