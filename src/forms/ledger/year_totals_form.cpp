#include "forms/ledger/year_totals_form.h"

#include "common/format.h"
#include "common/key_filter.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_close.h"
#include "forms/paysheet/app.h"

namespace qv {

YearTotalsForm& App::yearTotalsForm() { return formIn(yearTotalsForm_); }

namespace {

constexpr std::array<const char*, 5> kDedHeadings = {"MCU", "Bond", "Dues", "Pension", "H.I."};

std::string plainCurrency(Currency c) { return totalsBoxText(c); }

}  // namespace

YearTotalsForm::YearTotalsForm(App& app) : Form(app) {
    for (std::size_t k = 0; k < kDedHeadings.size(); ++k) lbDedName[k] = kDedHeadings[k];
}

std::span<const Control> YearTotalsForm::controls() {
    using D = YearTotalsForm;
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

void YearTotalsForm::resetControls() {
    resetToDesign(*this, app());
    Top = 0;
    Left = 0;
}

void YearTotalsForm::Form_Load() {
    Left = 0;
    LedgerGridForm& grid = app().ledgerGridForm();
    grid.ensureLoaded();
    Top = grid.Top + grid.Height;
    const YearLedger l = withOpening(app().ledger, openingBalancesOf(app(), shownLedgerYear(app()), false));
    txtTotFed = plainNumber(l.TotFed);
    txtTotSS = plainNumber(l.TotSS);
    txtTotMedi = plainNumber(l.TotMedi);
    txtTotState = plainNumber(l.TotState);
    txtTotCity = plainNumber(l.TotCity);
    txtTotMuni = plainNumber(l.TotMuni);
    txtTotBond = plainNumber(l.TotBond);
    txtTotDues = plainNumber(l.TotDues);
    txtTotPen = plainNumber(l.TotPen);
    txtTotMisc = plainNumber(l.TotHealthIns);
    txtTotKplan = plainNumber(l.TotKplan);
    txtTotOT = plainCurrency(l.TotOT);
    txtTotNet = plainCurrency(l.TotNet);
    txtTotGross = plainCurrency(l.TotGross);
    txtTotTips = plainCurrency(l.TotTips);
    txtTotCafe = plainNumber(l.TotCafe);
    txtTotSdi = plainNumber(l.TotSdi);
    txtTotSui = plainNumber(l.TotSui);
    const EmployeeProfile& p = app().profile;
    lbDedName = {p.DedName5, p.DedName6, p.DedName7, p.DedName8, p.DedName9};
}

void YearTotalsForm::showSums() {
    ensureLoaded();
    // The year's totals count what was paid before the first period kept.
    const YearLedger l = withOpening(app().ledger, openingBalancesOf(app(), shownLedgerYear(app()), false));
    txtTotFed = formatNumber(l.TotFed, kFmtLedger);
    txtTotSS = formatNumber(l.TotSS, kFmtLedger);
    txtTotMedi = formatNumber(l.TotMedi, kFmtLedger);
    txtTotState = formatNumber(l.TotState, kFmtLedger);
    txtTotCity = formatNumber(l.TotCity, kFmtLedger);
    txtTotMuni = formatNumber(l.TotMuni, kFmtLedger);
    txtTotBond = formatNumber(l.TotBond, kFmtLedger);
    txtTotDues = formatNumber(l.TotDues, kFmtLedger);
    txtTotPen = formatNumber(l.TotPen, kFmtLedger);
    txtTotMisc = formatNumber(l.TotHealthIns, kFmtLedger);
    txtTotKplan = formatNumber(l.TotKplan, kFmtLedger);
    txtTotOT = formatNumber(l.TotOT, kFmtLedger);
    txtTotGross = formatNumber(l.TotGross, kFmtLedger);
    txtTotNet = formatNumber(l.TotNet, kFmtLedger);
    txtTotTips = formatNumber(l.TotTips, kFmtLedger);
    txtTotSdi = formatNumber(l.TotSdi, kFmtLedger);
    txtTotSui = formatNumber(l.TotSui, kFmtLedger);
    txtTotCafe = formatNumber(l.TotCafe, kFmtLedger);
}

void YearTotalsForm::txtTotGross_KeyPress(char& KeyAscii) {
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

void YearTotalsForm::txtTotNet_KeyPress(char& KeyAscii) {
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

}  // namespace qv
