/*
 * Sends the print commands' output to a file or a printer and runs the pay-sheet print sequence.
 * OpenedPrinter::open picks a TextFilePrinter for a ".txt" --out and, only in a desktop build, a
 * Qt printer for a PDF or a system printer. It points session.app->printer at the printer it owns,
 * so the print code draws into it until finish() writes the text file or reports the Qt error.
 * calculateAndPrint opens the target before calculating, prints only after a whole calculation and
 * finishes last. periodPrintData rebuilds the stub's data from the employee's files rather than
 * from screen state.
 */
#include "cli/print_target.h"

#include "cli/ledger_record.h"
#include "cli/report.h"
#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "common/output_target.h"
#include "engine/employee/profile_files.h"
#include "engine/ledger/ledger_years.h"
#include "engine/paysheet/pay_sheet_snapshot.h"
#include "engine/printing/print_heading.h"
#include "platform/headless/text_printer.h"

#ifdef QUORVANE_HAS_DESKTOP
#include "gui/platform/qt_printer.h"
#endif

namespace qv::cli {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Collects the pages in memory and writes nothing until finish(), so a failed or empty print
// leaves any existing file untouched.
class TextFilePrinter : public OpenedPrinter {
public:
    explicit TextFilePrinter(std::filesystem::path file) : file_(std::move(file)) {}
    platform::TextPrinter printer;

    int finish() override {
        // No document means nothing reached the printer: the run fails and the file is not created
        // or replaced.
        if (!printed()) return kFailed;
        std::string error;
        if (!replaceFile(file_, printer.text(), &error)) {
            reportError(cannotWriteOutputMessage(file_.string(), error));
            return kFailed;
        }
        return kOk;
    }
    bool printed() const override { return !printer.documents().empty(); }

private:
    std::filesystem::path file_;
};

#ifdef QUORVANE_HAS_DESKTOP
// A PDF goes to its file only once whole (the printer writes it under a
// temporary name and renames it): a failed print leaves what was there.
class QtOutput : public OpenedPrinter {
public:
    explicit QtOutput(std::unique_ptr<gui::QtPrinter> p) : printer(std::move(p)) {}
    std::unique_ptr<gui::QtPrinter> printer;

    // A printer error is reported first. Without one, a print that produced no pages still fails.
    int finish() override {
        if (!printer->error().empty()) {
            reportError(printer->error());
            return kFailed;
        }
        return printed() ? kOk : kFailed;
    }
    bool printed() const override { return printer->pagesPrinted() > 0; }
};
#endif

}  // namespace

void addPrintTargetOptions(CLI::App& sub, PrintTarget& target) {
    sub.add_option("--out", target.out, "Print to this file: a PDF (.pdf) or the character grid (.txt)");
    sub.add_option("--printer", target.printerName, "Print on this system printer");
    // PrintTarget::force defaults to true for targets built in code, so a command that declares
    // --force must start it false here for the flag to mean anything.
    target.force = false;
    sub.add_flag("--force", target.force, "Replace an existing --out file");
}

bool outputAllowed(const Session& session, const std::string& out, bool force) {
    const std::string problem = outputTargetProblem(session.options.folder, out, force);
    if (problem.empty()) return true;
    reportError(problem);
    return false;
}

std::string printTargetProblem(const PrintTarget& target) {
    // Both empty and both given are refused alike: "--printer P" alone passes, and "--out a.pdf
    // --printer P" does not.
    if (target.out.empty() == target.printerName.empty()) return "give either --out FILE or --printer NAME.";
    if (!target.out.empty() && !endsWith(target.out, ".pdf") && !endsWith(target.out, ".txt"))
        return "--out must name a \".pdf\" or a \".txt\" file.";
    return {};
}

// Without the desktop, only a ".txt" --out can be printed; a PDF or a system printer gets
// kNoDesktopPrinting.
std::string printTargetUnavailable(const PrintTarget& target) {
#ifdef QUORVANE_HAS_DESKTOP
    (void)target;
    return {};
#else
    if (!target.out.empty() && endsWith(target.out, ".txt")) return {};
    return std::string(kNoDesktopPrinting);
#endif
}

std::unique_ptr<OpenedPrinter> OpenedPrinter::open(Session& session, const PrintTarget& target) {
    // Only a file target goes through outputAllowed; a printer name is passed to the printer as
    // given.
    if (!target.out.empty() && !outputAllowed(session, target.out, target.force)) return nullptr;
    if (!target.out.empty() && endsWith(target.out, ".txt")) {
        auto p = std::make_unique<TextFilePrinter>(target.out);
        // session.app->printer points into the returned object and is valid only while that object
        // lives; callers clear it after finish().
        session.app->printer = &p->printer;
        return p;
    }
#ifdef QUORVANE_HAS_DESKTOP
    // An empty --out means the printer name is used, since printTargetProblem allowed exactly one
    // of the two.
    auto qt = target.out.empty() ? gui::QtPrinter::toSystemPrinter(target.printerName) : gui::QtPrinter::toPdf(target.out);
    if (!qt->error().empty()) {
        reportError(qt->error());
        return nullptr;
    }
    auto p = std::make_unique<QtOutput>(std::move(qt));
    session.app->printer = p->printer.get();
    return p;
#else
    reportError(printTargetUnavailable(target));
    return nullptr;
#endif
}

int calculateAndPrint(Session& session, const SheetAmounts& amounts, const PrintTarget& target,
                      const std::function<void(Session&)>& print) {
    auto printer = OpenedPrinter::open(session, target);
    if (!printer) return kFailed;
    // The target is opened before payPeriod, so an unusable output fails before any calculation is
    // done.
    const PaidPeriod paid = payPeriod(session, amounts);
    const int status = paid.status;
    // The prints read the period from the program's records.
    if (status == kOk) {
        // The period and profile just calculated are copied into the app, because the print
        // callback reads them from there.
        session.app->period = paid.result.period;
        session.app->profile = paid.result.profile;
        print(session);
    }
    // Messages are reported whether or not the calculation succeeded. On failure finish() is
    // skipped, so a ".txt" file is never written.
    reportMessages(session.ui);
    if (status != kOk) return status;
    return printer->finish();
}

std::optional<StubData> periodPrintData(Session& session, const SheetAmounts& amounts) {
    App& app = *session.app;
    // The profile and the year ledger as their files hold them.
    EmployeeRecords rec;
    if (!readEmployeeFiles(session, app.UserFile, rec)) return std::nullopt;
    app.profile = rec.profile;
    const auto ledger = openLedgerOfFile(session);
    if (!ledger) return std::nullopt;
    app.heading = printHeadingOf(app.folder(), app.heading, nullptr);
    StubData d;
    d.heading = app.heading;
    d.userFile = app.UserFile;
    d.today = shortDate(app.clock().today());
    d.profile = app.profile;
    d.ssnBox = app.profile.EmpSsn;
    d.period = app.period;
    const std::string payDate = session.options.date.value_or(d.today);
    d.sheet = sheetOfPeriod(app.period, app.profile, printedAmountBoxes(amounts.boxes), payDate, !amounts.ot2x);
    // A ledger year of 0 falls back to the session's pay year. The opening balances of that year
    // are merged in before the year-to-date totals are taken.
    const int year = ledgerYear(*ledger) != 0 ? ledgerYear(*ledger) : payYear(session);
    d.ytd = yearToDateOf(withOpening(*ledger, openingOf(session, year)));
    if (!completeStubData(d, app.DefaultRate)) {
        app.ui().message(kStubAmountTooLarge);
        return std::nullopt;
    }
    // Only the tips amount is copied back to the app's period, as completeStubData may have
    // changed it in d.period.
    app.period.MyTips = d.period.MyTips;
    return d;
}

// The amounts are checked first, and only the first problem found is returned.
std::string calculateAndPrintProblem(SheetAmounts& amounts, const PrintTarget& target) {
    std::string problem = sheetAmountsProblem(amounts);
    return problem.empty() ? printTargetProblem(target) : problem;
}

}  // namespace qv::cli
