// The Tax Years window's state files: one state's figures of the shown year
// in the same table, each change checked by reading the file again as the
// calculation reads it, saved in the shipped format.
#include <algorithm>

#include "engine/statetax/state_rules.h"
#include "forms/federal/tax_years_form.h"
#include "forms/paysheet/app.h"

namespace qv {

void TaxYearsForm::cboFigures_Click() {
    // The choice is copied first, because every refusal below sets cboFigures back to what is
    // shown.
    const std::string chosen = cboFigures;
    const std::string shown = shownState.empty() ? std::string(kFederalItem) : shownState;
    if (chosen == shown) return;
    // An item not in the list, or a refused leave, restores the list to the figures still on
    // screen.
    if (std::find(figuresItems.begin(), figuresItems.end(), chosen) == figuresItems.end() || !leaveChangedYear()) {
        cboFigures = shown;
        return;
    }
    if (unsavedYear != 0 && chosen != kFederalItem) {
        // A new year has no state files until it is saved.
        cboFigures = shown;
        return;
    }
    if (chosen == kFederalItem) {
        // showYear rebuilds the list from the folder, so the list as it stood here is kept and put
        // back.
        const std::vector<std::string> items = figuresItems;
        showYear(shownYear);
        figuresItems = items;
        return;
    }
    showState(chosen);
}

void TaxYearsForm::showState(const std::string& code) {
    shownState = code;
    cboFigures = code;
    changed = false;
    std::string problem;
    // A state file that cannot be read is shown without rows and cannot be edited; its reason goes
    // into lblStatus.
    std::optional<statetax::StateFileDraft> d = statetax::readStateFileDraft(app().folder(), shownYear, code, &problem);
    editable = d.has_value();
    stateDraft = d.value_or(statetax::StateFileDraft{});
    typed.clear();
    rowNames.clear();
    rowAbout.clear();
    // figureRows gives the indices of the lines that hold figures. Table row i is
    // lines[figureRows()[i]], which keeps typed, rowNames and rowAbout parallel.
    for (std::size_t line : stateDraft.figureRows()) {
        const statetax::StateDraftLine& l = stateDraft.lines[line];
        rowNames.push_back(l.name);
        typed.push_back(l.values);
        rowAbout.push_back(l.about);
    }
    problems.assign(typed.size(), std::string());
    lblSources.clear();
    for (const std::string& note : stateDraft.notes()) lblSources += (lblSources.empty() ? "" : "\n") + note;
    const std::string file = statetax::stateRulesPath(shownYear, code).generic_string();
    lblStatus = editable ? "\"" + file + "\": each figure is checked as the calculation reads the file." : problem;
}

void TaxYearsForm::stateFigure_Change(std::size_t row, const std::string& text) {
    // The row-to-line mapping is recomputed from the draft on each change; a row past it is
    // ignored.
    const std::vector<std::size_t> lines = stateDraft.figureRows();
    if (row >= lines.size()) return;
    typed[row] = text;
    problems[row] = statetax::stateFigureProblem(stateDraft, lines[row], text);
    // Only an accepted text enters the draft. Afterwards, each other refused row is retried by
    // writing it, and any that now reads is cleared.
    if (problems[row].empty()) {
        statetax::setStateFigure(stateDraft, lines[row], text, nullptr);
        changed = true;
        // A figure refused beside this one may read now.
        for (std::size_t i = 0; i < typed.size(); ++i)
            if (i != row && !problems[i].empty() && statetax::setStateFigure(stateDraft, lines[i], typed[i], nullptr))
                problems[i].clear();
    }
    // The status shows this row's problem, or empties when the row is accepted.
    lblStatus = problems[row];
}

bool TaxYearsForm::saveState() {
    // Any refused row blocks the save, and its problem is shown first.
    for (const std::string& p : problems)
        if (!p.empty()) {
            app().ui().message("Nothing was saved. " + p, kTitle);
            return false;
        }
    std::string problem;
    if (!statetax::saveStateFileDraft(app().folder(), stateDraft, &problem)) {
        app().ui().message("Nothing was saved. " + problem, kTitle);
        return false;
    }
    changed = false;
    // The saved path and state code are read from shownYear and shownState, which stay as they
    // were after the save.
    lblStatus = "Saved \"" + statetax::stateRulesPath(shownYear, shownState).generic_string() + "\": pay dates in " +
                std::to_string(shownYear) + " withhold " + shownState + " tax with these figures.";
    return true;
}

}  // namespace qv
