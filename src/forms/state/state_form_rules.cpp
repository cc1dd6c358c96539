// The state settings window's list of states for the years with state
// files: which state's own rules work the state line out, its figures shown
// read only, and the way to its certificate window.
#include <algorithm>
#include <cctype>

#include "common/file_io.h"
#include "common/record_line.h"

#include "forms/paysheet/app.h"
#include "forms/state/certificate_file.h"
#include "forms/state/state_certificate_form.h"
#include "forms/state/state_form.h"
#include "forms/state/state_rules_choice.h"

namespace qv {

namespace {

// The year the list serves: the newest year of state files up to the pay
// date's (the clock's while the sheet has none), so a December sheet dated in
// January lists the next year's states.
int listYear(App& app) { return stateFilesYear(app.folder(), sheetPayYear(app)); }

}  // namespace

void StateForm::showStateRules() {
    App& a = app();
    stateRulesItems.clear();
    stateRulesCodes_.clear();
    const int year = listYear(a);
    stateRulesVisible = year != 0;
    if (!stateRulesVisible) return;
    stateRulesItems.emplace_back(kTableRulesItem);
    stateRulesCodes_.emplace_back();
    for (const StateChoice& s : statesOfYear(a.folder(), year)) {
        stateRulesItems.push_back(s.item());
        stateRulesCodes_.push_back(s.code);
    }
    // Read quietly: opening the employee says when the certificate is
    // damaged, and SAVE reads it again before it writes.
    std::optional<statetax::EmployeeStateCertificate> saved;
    const std::filesystem::path path = a.userPath(statetax::kStateCertificateExt);
    try {
        if (auto content = readWholeFile(path))
            saved = statetax::readStateCertificateFileText(*content, path.filename().string());
    } catch (const RecordReadError&) {
        saved.reset();
    }
    cboStateRules = stateRulesItems.front();
    if (saved && saved->useStateRules)
        for (std::size_t i = 1; i < stateRulesCodes_.size(); ++i)
            if (stateRulesCodes_[i] == saved->state) cboStateRules = stateRulesItems[i];
    shownChoice_ = cboStateRules;
    cboStateRules_Click();
}

std::string StateForm::chosenState() const {
    auto it = std::find(stateRulesItems.begin(), stateRulesItems.end(), cboStateRules);
    if (it != stateRulesItems.end()) return stateRulesCodes_[static_cast<std::size_t>(it - stateRulesItems.begin())];
    // Typed into the box: a state's code, in either case.
    std::string typed;
    for (char ch : cboStateRules)
        if (ch != ' ') typed += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const std::string& code : stateRulesCodes_)
        if (!code.empty() && code == typed) return code;
    return {};
}

bool StateForm::stateRulesChoiceKnown() const {
    return std::find(stateRulesItems.begin(), stateRulesItems.end(), cboStateRules) != stateRulesItems.end() ||
           !chosenState().empty();
}

void StateForm::cboStateRules_Click() {
    const std::string code = chosenState();
    stateCertificateEnabled = !code.empty();
    lbStateFigures = code.empty() ? std::string("The bracket table and the boxes below work the state line out.")
                                  : stateFiguresText(app().folder(), listYear(app()), code);
}

void StateForm::cmdStateCertificate_Click() {
    const std::string code = chosenState();
    if (code.empty()) return;
    app().stateCertificateForm().open(code);
}

bool StateForm::saveStateRulesChoice() {
    // Only a choice the user made is saved: a state whose file is missing
    // this year shows as the table, and must not turn its own rules off.
    if (!stateRulesVisible || cboStateRules == shownChoice_) return true;
    App& a = app();
    if (!stateRulesChoiceKnown()) {
        a.ui().message("\"" + cboStateRules + "\" is no state of the list: choose one, or the bracket table.");
        return false;
    }
    std::optional<statetax::EmployeeStateCertificate> saved;
    if (!loadStateCertificate(a, saved)) return false;
    const std::string code = chosenState();
    if (code.empty() && (!saved || !saved->useStateRules)) return true;
    statetax::EmployeeStateCertificate c = saved.value_or(statetax::EmployeeStateCertificate{});
    if (!code.empty() && code != c.state) {
        // Another state's form: none of the old fields carry over.
        c.state = code;
        c.certificate.fields.clear();
        c.locality.clear();
    }
    c.useStateRules = !code.empty();
    if (c == saved) return true;
    return saveStateCertificate(a, c);
}

}  // namespace qv
