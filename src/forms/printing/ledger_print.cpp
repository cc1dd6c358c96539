#include "forms/printing/ledger_print.h"

#include "forms/printing/print_heading.h"

#include <array>

#include "common/date.h"
#include "common/format.h"
#include "common/messages.h"
#include "engine/ledger/year_ledger.h"
#include "forms/ledger/year_close.h"
#include "forms/paysheet/app.h"
#include "forms/printing/print_sources.h"

namespace qv {

namespace {

// The columns of the heading line, the period lines and the totals line.
constexpr std::array<int, 16> kColumns = {5, 17, 30, 43, 56, 69, 82, 95, 108, 121, 134, 145, 156, 172, 182, 197};

}  // namespace

std::string openingRowCaption(const YearLedger& ledger, int slots) {
    for (int i = 0; i < slots; ++i)
        if (const std::string& date = ledger.rows[static_cast<std::size_t>(i)].YrDate; !date.empty())
            return "Before " + date;
    return "Before";
}

std::string ledgerPrintAmount(Currency v) {
    const std::string text = fileNumber(v);
    return (v < Currency() ? "" : " ") + text + " ";
}

std::string ledgerPrintNumber(float v) {
    const std::string text = fileNumber(v);
    return (v < 0 ? "" : " ") + text + " ";
}

void printLandscapeHeading(platform::Printer& pr, const PrintHeading& h) {
    pr.setLandscape(true);
    pr.setFontName("Arial");
    pr.setFontSize(10);
    pr.print(h.HeadCompany);
    pr.endLine();
    pr.print(h.HeadAddress);
    pr.endLine();
    pr.print(h.HeadZip);
    pr.printAt(134, h.HeadIdNumber);
    pr.endLine();
    pr.setFontSize(9);
}

void PrintYr(App& app) {
    if (app.printer == nullptr) {
        app.ui().message(kNoPrinterMessage);
        return;
    }
    // The heading as the stub reads it: straight after a start, before any
    // stub or the heading dialog, memory holds none yet.
    LoadHeading(app);
    printLedger(*app.printer, LedgerPrintSources{app.heading, app.UserFile, shortDate(app.clock().today()), app.profile,
                                                 app.ledger, openingBalancesOf(app, shownLedgerYear(app), false)});
}

void printLedger(platform::Printer& pr, const LedgerPrintSources& s) {
    const OpeningBalances& opening = s.opening;
    const YearLedger l = withOpening(s.ledger, opening);
    const EmployeeProfile& p = s.profile;
    const PrintHeading& h = s.heading;

    // Columns up to 197 and a 291-character rule in an 8-point font need the
    // paper across.
    printLandscapeHeading(pr, h);
    pr.print("Employee:");
    pr.printAt(17, s.userFile);
    pr.printAt(145, s.today);
    pr.endLine();

    pr.setFontSize(8);
    // The first column holds the rows' pay dates; a calendar schedule's rows
    // are periods, not weeks.
    const std::string first = scheduleOf(p).byCalendar() ? "Pay Date" : "Week";
    const std::array<std::string, 16> headings = {first,      "Federal",  "SS",       "MediCare", "State",    "City",
                                                  p.DedName5, p.DedName6, p.DedName7, p.DedName8, p.DedName9, "KPlan",
                                                  "Tips",     "OT",       "Net",      "Gross"};
    for (std::size_t i = 0; i < headings.size(); ++i) pr.printAt(kColumns[i], headings[i]);
    pr.endLine();

    const int slots = activeSlots(scheduleOf(p));
    // What was paid before the first period kept stands above it.
    if (!opening.empty()) {
        const std::array<Currency, 15> amounts = openingInColumnOrder(opening);
        // The caption is wider than the date column: it has a line of its
        // own, the amounts stand under the headings on the next.
        pr.printAt(kColumns[0], openingRowCaption(l, slots));
        pr.endLine();
        for (std::size_t c = 0; c < amounts.size(); ++c) pr.printAt(kColumns[c + 1], ledgerPrintAmount(amounts[c]));
        pr.endLine();
    }
    for (int i = 0; i < slots; ++i) {
        const LedgerRow& r = l.rows[static_cast<std::size_t>(i)];
        const std::array<float, 15> amounts = {r.YrFed,   r.YrSS,   r.YrMedi, r.YrState, r.YrCity,
                                               r.YrMuni,  r.YrBond, r.YrDues, r.YrPen,   r.YrHealthIns,
                                               r.YrKplan, r.YrTips, r.YrOT,   r.YrNet,   r.YrGross};
        pr.printAt(kColumns[0], r.YrDate);
        for (std::size_t c = 0; c < amounts.size(); ++c) pr.printAt(kColumns[c + 1], ledgerPrintNumber(amounts[c]));
        pr.endLine();
    }
    pr.printAt(5, std::string(291, '-'));
    pr.endLine();

    auto sum = [](auto v) { return formatNumber(v, kFmtLedger); };
    const std::array<std::string, 15> totals = {sum(l.TotFed),  sum(l.TotSS),        sum(l.TotMedi),  sum(l.TotState),
                                                sum(l.TotCity), sum(l.TotMuni),      sum(l.TotBond),  sum(l.TotDues),
                                                sum(l.TotPen),  sum(l.TotHealthIns), sum(l.TotKplan), sum(l.TotTips),
                                                sum(l.TotOT),   sum(l.TotNet),       sum(l.TotGross)};
    pr.printAt(5, "TOTALS");
    for (std::size_t c = 0; c < totals.size(); ++c) pr.printAt(kColumns[c + 1], totals[c]);
    pr.endLine();
    pr.printAt(56, "Total Tips: " + sum(l.TotTips));
    pr.printAt(95, "Total SDI: " + sum(l.TotSdi));
    pr.printAt(121, "Total SUI: " + sum(l.TotSui));
    pr.printAt(145, "Total Cafeteria: " + sum(l.TotCafe));
    pr.endLine();
    pr.endLine();
    pr.endDocument();
}

}  // namespace qv
