/*
 * Fills the year totals strip under the ledger grid from the record's sums plus the opening
 * balances of the shown year. Form_Load places the window under the grid, writes unformatted
 * numbers and takes the deduction headings from the profile. showSums, called at the end of a
 * recomputation, rewrites every box in the ledger format. Both pass each sum through Shown, which
 * blanks zero sums while an emptied later-year ledger is displayed.
 */
#include "forms/ledger/year_totals_form.h"

#include "common/format.h"
#include "common/key_filter.h"
#include "engine/ledger/ledger_years.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_close.h"
#include "forms/paysheet/app.h"

namespace qv {

YearTotalsForm& App::yearTotalsForm() { return formIn(yearTotalsForm_); }

namespace {

// These are the headings the constructor puts in lbDedName; Form_Load replaces them with the
// profile's DedName5 to DedName9.
constexpr std::array<const char*, 5> kDedHeadings = {"MCU", "Bond", "Dues", "Pension", "H.I."};

std::string plainCurrency(Currency c) { return totalsBoxText(c); }

}  // namespace

YearTotalsForm::YearTotalsForm(App& app) : Form(app) {
    for (std::size_t k = 0; k < kDedHeadings.size(); ++k) lbDedName[k] = kDedHeadings[k];
}

std::span<const Control> YearTotalsForm::controls() {
    using D = YearTotalsForm;
    // Binds each member to its control name; only the net and gross entries attach a key-press
    // handler.
    static constexpr Control kTable[] = {
        control<&D::txtTotFed>("txtTotFed"),
        control<&D::txtTotSS>("txtTotSS"),
        control<&D::txtTotMedi>("txtTotMedi"),
        control<&D::txtTotState>("txtTotState"),
        control<&D::txtTotCity>("txtTotCity"),
        control<&D::txtTotMuni>("txtTotMuni"),
        control<&D::txtTotBond>("txtTotBond"),
        control<&D::txtTotDues>("txtTotDues"),
        control<&D::txtTotPen>("txtTotPen"),
        control<&D::txtTotMisc>("txtTotMisc"),
        control<&D::txtTotKplan>("txtTotKplan"),
        control<&D::txtTotOT>("txtTotOT"),
        control<&D::txtTotNet>("txtTotNet").onKeyPress<&D::txtTotNet_KeyPress>(),
        control<&D::txtTotGross>("txtTotGross").onKeyPress<&D::txtTotGross_KeyPress>(),
        control<&D::txtTotCafe>("txtTotCafe"),
        control<&D::txtTotSdi>("txtTotSdi"),
        control<&D::txtTotSui>("txtTotSui"),
        control<&D::txtTotTips>("txtTotTips"),
        control<&D::lbDedName>("lbDedName"),
    };
    return kTable;
}

namespace {

// How a sum is shown: an emptied ledger of a later year reads as empty, as
// its grid does, so its sums of nothing are blank, not "0".
struct Shown {
    bool blankZeros = false;
    template <class Sum>
    std::string operator()(const Sum& sum, std::string text) const {
        // With blankZeros set, a sum equal to its default-constructed value gives an empty box and
        // any other value gives its text; with it clear, every sum keeps its text.
        return blankZeros && sum == Sum{} ? std::string() : text;
    }
};

Shown shownAs(LedgerGridForm& grid, const YearLedger& ledger) {
    // Blanking needs both conditions: the grid shows empty cells as empty text and the ledger
    // reports year 0. Either one alone keeps every sum visible.
    return Shown{grid.emptyCellText().empty() && ledgerYear(ledger) == 0};
}

}  // namespace

void YearTotalsForm::resetControls() {
    resetToDesign(*this, app());
    // A reset puts the window back at the origin; Form_Load moves it under the grid again.
    Top = 0;
    Left = 0;
}

void YearTotalsForm::Form_Load() {
    Left = 0;
    LedgerGridForm& grid = app().ledgerGridForm();
    // The grid must be loaded before its Top and Height are read, so that the strip sits directly
    // under it.
    grid.ensureLoaded();
    Top = grid.Top + grid.Height;
    // The sums shown include the opening balances of the year the ledger displays.
    const YearLedger l = withOpening(app().ledger, openingBalancesOf(app(), shownLedgerYear(app()), false));
    const Shown shown = shownAs(grid, app().ledger);
    txtTotFed = shown(l.TotFed, plainNumber(l.TotFed));
    txtTotSS = shown(l.TotSS, plainNumber(l.TotSS));
    txtTotMedi = shown(l.TotMedi, plainNumber(l.TotMedi));
    txtTotState = shown(l.TotState, plainNumber(l.TotState));
    txtTotCity = shown(l.TotCity, plainNumber(l.TotCity));
    txtTotMuni = shown(l.TotMuni, plainNumber(l.TotMuni));
    txtTotBond = shown(l.TotBond, plainNumber(l.TotBond));
    txtTotDues = shown(l.TotDues, plainNumber(l.TotDues));
    txtTotPen = shown(l.TotPen, plainNumber(l.TotPen));
    // The box named Misc carries the health insurance sum, here and in showSums.
    txtTotMisc = shown(l.TotHealthIns, plainNumber(l.TotHealthIns));
    txtTotKplan = shown(l.TotKplan, plainNumber(l.TotKplan));
    // OT, net, gross and tips use the currency text; the other sums use plain numbers.
    txtTotOT = shown(l.TotOT, plainCurrency(l.TotOT));
    txtTotNet = shown(l.TotNet, plainCurrency(l.TotNet));
    txtTotGross = shown(l.TotGross, plainCurrency(l.TotGross));
    txtTotTips = shown(l.TotTips, plainCurrency(l.TotTips));
    txtTotCafe = shown(l.TotCafe, plainNumber(l.TotCafe));
    txtTotSdi = shown(l.TotSdi, plainNumber(l.TotSdi));
    txtTotSui = shown(l.TotSui, plainNumber(l.TotSui));
    const EmployeeProfile& p = app().profile;
    lbDedName = {p.DedName5, p.DedName6, p.DedName7, p.DedName8, p.DedName9};
}

void YearTotalsForm::showSums() {
    // Loading first means a first call still ends with the formatted text below, written after the
    // unformatted text from Form_Load.
    ensureLoaded();
    // The year's totals count what was paid before the first period kept.
    const YearLedger l = withOpening(app().ledger, openingBalancesOf(app(), shownLedgerYear(app()), false));
    const Shown shown = shownAs(app().ledgerGridForm(), app().ledger);
    // Every box gets the same ledger format, including OT, net, gross and tips, which Form_Load
    // writes as currency text.
    txtTotFed = shown(l.TotFed, formatNumber(l.TotFed, kFmtLedger));
    txtTotSS = shown(l.TotSS, formatNumber(l.TotSS, kFmtLedger));
    txtTotMedi = shown(l.TotMedi, formatNumber(l.TotMedi, kFmtLedger));
    txtTotState = shown(l.TotState, formatNumber(l.TotState, kFmtLedger));
    txtTotCity = shown(l.TotCity, formatNumber(l.TotCity, kFmtLedger));
    txtTotMuni = shown(l.TotMuni, formatNumber(l.TotMuni, kFmtLedger));
    txtTotBond = shown(l.TotBond, formatNumber(l.TotBond, kFmtLedger));
    txtTotDues = shown(l.TotDues, formatNumber(l.TotDues, kFmtLedger));
    txtTotPen = shown(l.TotPen, formatNumber(l.TotPen, kFmtLedger));
    txtTotMisc = shown(l.TotHealthIns, formatNumber(l.TotHealthIns, kFmtLedger));
    txtTotKplan = shown(l.TotKplan, formatNumber(l.TotKplan, kFmtLedger));
    txtTotOT = shown(l.TotOT, formatNumber(l.TotOT, kFmtLedger));
    txtTotGross = shown(l.TotGross, formatNumber(l.TotGross, kFmtLedger));
    txtTotNet = shown(l.TotNet, formatNumber(l.TotNet, kFmtLedger));
    txtTotTips = shown(l.TotTips, formatNumber(l.TotTips, kFmtLedger));
    txtTotSdi = shown(l.TotSdi, formatNumber(l.TotSdi, kFmtLedger));
    txtTotSui = shown(l.TotSui, formatNumber(l.TotSui, kFmtLedger));
    txtTotCafe = shown(l.TotCafe, formatNumber(l.TotCafe, kFmtLedger));
}

void YearTotalsForm::txtTotGross_KeyPress(char& KeyAscii) {
    // Setting KeyAscii to zero discards the key; an accepted key passes through unchanged.
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

void YearTotalsForm::txtTotNet_KeyPress(char& KeyAscii) {
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

}  // namespace qv
