// The Tax Years window (Options, "Tax Years"): the years the working folder
// has figures for, each year's figures by name with where they are
// published, a later year added from the latest ("New Year"), every figure
// checked as it is typed, and the year saved as its tax year file.
//
// A view binds lblStatus, lblSources and the buttons, shows `years` as a list
// (the one at `shownYear` chosen) and `typed` as a table of the shown
// figures (`rowNames`, value, `problems` beside it, `rowAbout`), and calls
// lstYears_Click(year), figure_Change(row, text) and the buttons. The list
// `cboFigures` picks the year's federal figures or one state's file, whose
// figures are shown, checked and saved the same way. Beside the pay sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/federal/tax_year_draft.h"
#include "engine/statetax/state_year_draft.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class TaxYearsForm : public Form {
public:
    explicit TaxYearsForm(App& app) : Form(app) {}

    static constexpr std::string_view kTitle = "Tax Years";
    static constexpr std::string_view kNewYearCaption = "&New Year";
    static constexpr std::string_view kSaveCaption = "&Save";
    static constexpr std::string_view kCloseCaption = "&Close";
    static constexpr std::string_view kFederalItem = "Federal";

    static std::span<const Control> controls();

    std::string Caption{kTitle};
    // The years with a file in the working folder, and a new one not saved yet.
    std::vector<int> years;
    int shownYear = 0;
    int unsavedYear = 0;  // added with New Year and not saved yet
    // The shown year's figures; `typed` holds what each box shows, which is
    // the draft's value unless it was refused (then `problems` says why).
    TaxYearDraft draft;
    std::vector<std::string> typed;
    std::vector<std::string> problems;
    bool editable = false;  // a year of the annual percentage method
    bool changed = false;   // typed since it was read or saved
    std::string lblSources;  // the year's notes: where its figures come from
    std::string lblStatus;
    // Each shown row's name and what its source notes say of it.
    std::vector<std::string> rowNames, rowAbout;
    // "Federal", then each state file of the shown year ("OR  Oregon").
    std::string cboFigures{kFederalItem};
    std::vector<std::string> figuresItems;
    std::string shownState;  // the state file shown; empty for the federal figures
    statetax::StateFileDraft stateDraft;

    // The menu entry: the window on the latest year.
    void open();
    void lstYears_Click(int year);
    void figure_Change(std::size_t row, const std::string& text);
    // Shows the federal figures or the chosen state's file of the year.
    void cboFigures_Click();
    void cmdNewYear_Click();
    // False when nothing was saved (a refused figure, a failed write).
    bool cmdSave_Click();
    void cmdClose_Click();

protected:
    void resetControls() override;

private:
    // Asks to save a changed year before it is left; false when the user
    // keeps it open (a save that failed).
    bool leaveChangedYear();
    void showYear(int year);
    void showState(const std::string& code);
    void showRows();
    void stateFigure_Change(std::size_t row, const std::string& text);
    bool saveState();
};

}  // namespace qv
