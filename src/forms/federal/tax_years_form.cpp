/*
 * Drives the Tax Years window. Its members carry state between calls: shownYear with draft, or
 * shownState with stateDraft, say what is shown, and typed and problems run parallel to the rows.
 * Opening, choosing another year, New Year, Close and the figures list all pass through
 * leaveChangedYear first, which saves or drops pending changes. showYear rereads one year's file
 * and rebuilds every parallel list. cmdNewYear_Click reuses it, then swaps in a draft carried
 * forward. The first save of such a year also copies the latest earlier state files into it.
 */
#include "forms/federal/tax_years_form.h"

#include <algorithm>

#include "engine/federal/tax_year_file.h"
#include "engine/statetax/state_year_draft.h"
#include "forms/paysheet/app.h"

namespace qv {

TaxYearsForm& App::taxYearsForm() { return formIn(taxYearsForm_); }

std::span<const Control> TaxYearsForm::controls() {
    // The Caption member is bound as the window title, and each button as a command calling its
    // handler.
    static constexpr Control kTable[] = {
        control<&TaxYearsForm::Caption>("Caption").title(),
        control<&TaxYearsForm::lblSources>("lblSources"),
        control<&TaxYearsForm::lblStatus>("lblStatus"),
        control<&TaxYearsForm::cboFigures>("cboFigures"),
        command<&TaxYearsForm::cmdNewYear_Click>("cmdNewYear").caption(kNewYearCaption),
        command<&TaxYearsForm::cmdSave_Click>("cmdSave").caption(kSaveCaption),
        command<&TaxYearsForm::cmdClose_Click>("cmdClose").caption(kCloseCaption),
    };
    return kTable;
}

// Besides the controls, every list, flag and draft is emptied, so a reopened window starts with
// nothing shown and no pending change.
void TaxYearsForm::resetControls() {
    resetToDesign(*this, app());
    years.clear();
    shownYear = unsavedYear = 0;
    draft = {};
    typed.clear();
    problems.clear();
    editable = changed = false;
    rowNames.clear();
    rowAbout.clear();
    figuresItems.clear();
    shownState.clear();
    stateDraft = {};
}

void TaxYearsForm::open() {
    ensureLoaded();
    // When the user asks to save and the save fails, opening stops and the changed year stays on
    // screen.
    if (!leaveChangedYear()) return;
    // The list is read from the folder again, and its last entry is shown. With no year files,
    // only the status line is set.
    years = taxYearsInFolder(app().folder());
    Form::show();
    if (years.empty()) {
        lblStatus = "The working folder holds no tax year files.";
        return;
    }
    showYear(years.back());
}

void TaxYearsForm::showRows() {
    rowNames.clear();
    rowAbout.clear();
    for (const DraftFigure& f : draft.figures) {
        rowNames.push_back(f.name);
        rowAbout.push_back(f.about);
    }
}

void TaxYearsForm::showYear(int year) {
    // Showing a year always shows its federal figures and drops any pending change. The figures
    // list is rebuilt from the state codes the folder holds for that year.
    shownYear = year;
    changed = false;
    shownState.clear();
    cboFigures = kFederalItem;
    figuresItems = {std::string(kFederalItem)};
    for (const std::string& code : statetax::stateCodesOfYear(app().folder(), year)) figuresItems.push_back(code);
    std::string problem;
    // A year that cannot be read as a draft stays visible but not editable. Its draft has no
    // figures, and the reason read from the file goes into lblStatus.
    std::optional<TaxYearDraft> d = readTaxYearDraft(app().folder(), year, &problem);
    editable = d.has_value();
    draft = d.value_or(TaxYearDraft{year, {}, {}});
    typed.clear();
    for (const DraftFigure& f : draft.figures) typed.push_back(f.value);
    problems.assign(typed.size(), std::string());
    lblSources.clear();
    // The notes are joined with newlines and no leading one: notes "A" and "B" give "A\nB".
    for (const std::string& line : draft.sources) lblSources += (lblSources.empty() ? "" : "\n") + line;
    lblStatus = editable ? "\"" + taxYearFileName(year) + "\": the annual tables are built from these figures."
                         : problem;
    showRows();
}

bool TaxYearsForm::leaveChangedYear() {
    if (!changed) return true;
    // A state prefix gives, for example, "Save the OR figures of " followed by the year. It is
    // empty for the federal figures.
    const std::string which = shownState.empty() ? "" : shownState + " ";
    if (!app().ui().askYesNo("Save the " + which + "figures of " + std::to_string(shownYear) + "?", kTitle)) {
        // A new year never saved leaves the list with its figures.
        if (unsavedYear != 0) years.erase(std::remove(years.begin(), years.end(), unsavedYear), years.end());
        unsavedYear = 0;
        changed = false;
        return true;
    }
    // Answering Yes leaves the decision to the save: a refused or failed save returns false, and
    // the caller stays on the changed year.
    return cmdSave_Click();
}

void TaxYearsForm::lstYears_Click(int year) {
    // Clicking the shown year, or a year not in the list, does nothing.
    if (year == shownYear || std::find(years.begin(), years.end(), year) == years.end()) return;
    if (!leaveChangedYear()) return;
    showYear(year);
}

void TaxYearsForm::figure_Change(std::size_t row, const std::string& text) {
    // Nothing is typed into a year that could not be read, and a row past the table is ignored.
    if (!editable || row >= typed.size()) return;
    if (!shownState.empty()) {
        stateFigure_Change(row, text);
        return;
    }
    typed[row] = text;
    const std::string name = draft.figures[row].name;
    // An empty problem means the text is accepted. Only then is it written into the draft; a
    // refused text lives only in typed, so the draft keeps its last good value.
    problems[row] = figureProblem(draft, name, text);
    if (problems[row].empty()) {
        setFigure(draft, name, text, nullptr);
        changed = true;
        // A bracket start checked against its neighbours may now be sound.
        for (std::size_t i = 0; i < typed.size(); ++i)
            if (i != row && !problems[i].empty() && figureProblem(draft, draft.figures[i].name, typed[i]).empty()) {
                setFigure(draft, draft.figures[i].name, typed[i], nullptr);
                problems[i].clear();
            }
    }
    // The status shows this row's problem, or clears once the row is accepted.
    lblStatus = problems[row].empty() ? std::string() : problems[row];
}

void TaxYearsForm::cmdNewYear_Click() {
    if (!leaveChangedYear()) return;
    // The years are read from the folder again, so both the starting draft and the new year come
    // from the files on disk rather than from the list.
    const std::vector<int> onFile = taxYearsInFolder(app().folder());
    std::string problem;
    std::optional<TaxYearDraft> latest;
    // The latest year of the annual percentage method is carried forward.
    for (auto it = onFile.rbegin(); it != onFile.rend() && !latest; ++it)
        latest = readTaxYearDraft(app().folder(), *it, &problem);
    if (!latest) {
        app().ui().message("No year to start from: " + problem, kTitle);
        return;
    }
    // The new year is one past the last file in the folder, even when that file could not be read.
    // If the last year is Y and only Y-1 reads, Y+1 starts from Y-1's figures.
    const int year = onFile.back() + 1;
    // The read year is shown first to rebuild the rows and status. Its draft is then replaced, and
    // the list is cut back to "Federal", since the new year has no state files yet.
    showYear(latest->year);
    draft = nextYearDraft(*latest, year);
    shownYear = unsavedYear = year;
    figuresItems = {std::string(kFederalItem)};
    years = onFile;
    years.push_back(year);
    typed.clear();
    for (const DraftFigure& f : draft.figures) typed.push_back(f.value);
    problems.assign(typed.size(), std::string());
    showRows();
    lblSources.clear();
    for (const std::string& line : draft.sources) lblSources += (lblSources.empty() ? "" : "\n") + line;
    // A new year counts as changed at once, so leaving it asks whether to save it.
    changed = true;
    lblStatus = std::to_string(year) + ": the figures of " + std::to_string(latest->year) +
                " to be replaced by those published for " + std::to_string(year) + ", then Save.";
}

bool TaxYearsForm::cmdSave_Click() {
    // A year that could not be read is never saved, and no message is shown.
    if (!editable) return false;
    if (!shownState.empty()) return saveState();
    // One refused row blocks the whole save; the first problem in row order is shown.
    for (std::size_t i = 0; i < problems.size(); ++i)
        if (!problems[i].empty()) {
            app().ui().message("Nothing was saved. " + problems[i], kTitle);
            return false;
        }
    std::string problem;
    if (!saveTaxYearDraft(app().folder(), draft, &problem)) {
        app().ui().message("Nothing was saved. " + problem, kTitle);
        return false;
    }
    lblStatus = "Saved \"" + taxYearFileName(draft.year) + "\": pay dates in " + std::to_string(draft.year) +
                " are worked out with these figures.";
    // State files are carried forward only on the first save of a year added with New Year.
    if (unsavedYear != 0) {
        // The state files go along with a new year: the latest year's, to be
        // replaced where the states publish new figures.
        const int from = statetax::latestStateYearBefore(app().folder(), unsavedYear);
        int copied = 0;
        // A failed copy is reported, but the save still returns true, because the federal file has
        // already been written.
        if (from != 0 && !statetax::copyStateYear(app().folder(), from, unsavedYear, &copied, &problem))
            app().ui().message("The state files of " + std::to_string(from) + " were not carried to " +
                                   std::to_string(unsavedYear) + ": " + problem,
                               kTitle);
        if (copied > 0)
            lblStatus += " The " + std::to_string(copied) + " state files of " + std::to_string(from) +
                         " were carried to " + std::to_string(unsavedYear) + ": choose a state to check its figures.";
        // The list gains each state code of the new year that it lacks, so no item appears twice.
        for (const std::string& code : statetax::stateCodesOfYear(app().folder(), unsavedYear))
            if (std::find(figuresItems.begin(), figuresItems.end(), code) == figuresItems.end())
                figuresItems.push_back(code);
    }
    changed = false;
    // Once saved, the new year is an ordinary year, so a later No no longer removes it from the
    // list.
    unsavedYear = 0;
    return true;
}

void TaxYearsForm::cmdClose_Click() {
    // The window closes only when any pending change was saved or dropped.
    if (!leaveChangedYear()) return;
    unload();
}

}  // namespace qv
