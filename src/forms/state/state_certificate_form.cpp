/*
 * Drives the state certificate window. open loads the saved certificate, switches to a blank form
 * when another state is asked for, and fills the window from the state's description. showRows
 * rebuilds every row from the state's fields plus any a chosen locality adds. certificateAsTyped
 * reads the rows back into a certificate; OK canonicalizes it by the state's rules and saves only
 * when it differs from what was loaded. open sets opened_ and saved_, which the later calls build
 * on, so it must run first.
 */
#include "forms/state/state_certificate_form.h"

#include <algorithm>

#include "engine/statetax/state_rules.h"
#include "engine/statetax/state_withholding.h"
#include "forms/paysheet/app.h"
#include "forms/state/certificate_file.h"
#include "forms/state/state_rules_choice.h"
#include "common/text.h"

namespace qv {

using statetax::EmployeeStateCertificate;
using statetax::FieldDescription;
using statetax::StateCertificate;
using statetax::StateDescription;

StateCertificateForm& App::stateCertificateForm() { return formIn(stateCertificateForm_); }

namespace {

// The localities that withhold beside a state, each with a form of its own.
std::vector<std::string> localitiesOf(std::string_view state) {
    // Only New York has localities; every other state hides the locality list.
    if (state == "NY") return {"NYC", "YONKERS"};
    return {};
}

std::optional<StateDescription> described(App& app, const std::string& code) {
    const int year = certificateYear(app, code);
    statetax::StateRules rules;
    // A year of 0 is treated like a failed read: no description.
    if (year == 0 || !statetax::readStateRules(app.folder(), year, code, rules, nullptr)) return std::nullopt;
    return statetax::describe(rules);
}

}  // namespace

std::span<const Control> StateCertificateForm::controls() {
    using F = StateCertificateForm;
    static constexpr Control kTable[] = {
        control<&F::Caption>("Caption").title(),
        control<&F::lbEmployee>("lbEmployee"),
        control<&F::lbDefault>("lbDefault"),
        control<&F::lbLocality>("lbLocality").visibleBy<&F::localityVisible>(),
        control<&F::cboLocality>("cboLocality").visibleBy<&F::localityVisible>(),
        control<&F::lbField>("lbField").visibleBy<&F::rowVisible>(),
        control<&F::cboField>("cboField").visibleBy<&F::cboFieldVisible>(),
        control<&F::txtField>("txtField").visibleBy<&F::txtFieldVisible>().selectsAll(),
        control<&F::ckField>("ckField").visibleBy<&F::ckFieldVisible>(),
        control<&F::lbFieldDefault>("lbFieldDefault").visibleBy<&F::rowVisible>(),
        command<&F::cmdOk_Click>("cmdOk").caption("OK"),
        command<&F::cmdCancel_Click>("cmdCancel").caption("Cancel"),
    };
    return kTable;
}

void StateCertificateForm::resetControls() { resetToDesign(*this, app()); }

bool StateCertificateForm::open(const std::string& state) {
    App& a = app();
    std::optional<EmployeeStateCertificate> saved;
    // A damaged file stops the open. A missing one leaves saved empty, and the form starts blank
    // and worked by state rules.
    if (!loadStateCertificate(a, saved)) return false;
    EmployeeStateCertificate c = saved.value_or(EmployeeStateCertificate{});
    if (!saved) c.useStateRules = true;
    if (!state.empty() && state != c.state) {
        // Another state's form: none of the old fields carry over.
        c.state = state;
        c.certificate.fields.clear();
        c.locality.clear();
        c.useStateRules = true;
    }
    if (c.state.empty()) {
        a.ui().message("Choose the employee's state in the state tax settings first.");
        return false;
    }
    const std::optional<StateDescription> d = described(a, c.state);
    if (!d) {
        a.ui().message("No state withholding figures for " + c.state + " in the working folder.");
        return false;
    }
    ensureLoaded();
    // saved_ keeps the certificate as loaded (empty without a file) for OK's comparison; opened_
    // holds the one shown, including any change of state.
    saved_ = saved;
    opened_ = c;
    Caption = d->name + " Form " + d->form;
    lbEmployee = a.UserFile.empty() ? std::string("(no employee open: the default files)") : a.UserFile;
    lbDefault = d->defaultText;
    localityItems.clear();
    const std::vector<std::string> localities = localitiesOf(c.state);
    // The list is the none item followed by the state's localities, so for NY it reads (none),
    // NYC, YONKERS.
    localityVisible = !localities.empty();
    if (localityVisible) {
        localityItems.emplace_back(kNoLocality);
        localityItems.insert(localityItems.end(), localities.begin(), localities.end());
    }
    // A saved locality goes into the box as it is, even when the list does not hold it.
    cboLocality = c.locality.empty() ? std::string(kNoLocality) : c.locality;
    showRows(c.certificate);
    visible = true;
    return true;
}

void StateCertificateForm::showRows(const StateCertificate& values) {
    std::vector<FieldDescription> fields;
    std::string defaultStatus;
    // Unreadable rules leave fields empty, so every row ends up hidden.
    if (auto d = described(app(), opened_.state)) fields = d->fields;
    statetax::StateRules rules;
    const int year = certificateYear(app(), opened_.state);
    // When the rules name no default status, the first listed status stands in for it.
    if (year != 0 && statetax::readStateRules(app().folder(), year, opened_.state, rules, nullptr))
        defaultStatus =
            rules.defaultStatus.empty() && !rules.statuses.empty() ? rules.statuses.front().code : rules.defaultStatus;
    // The locality's form asks what the state's does not (Yonkers: resident).
    if (cboLocality != kNoLocality && !cboLocality.empty())
        if (auto local = described(app(), cboLocality))
            for (const FieldDescription& f : local->fields)
                if (std::none_of(fields.begin(), fields.end(), [&f](const auto& g) { return g.name == f.name; }))
                    fields.push_back(f);

    // Every row is cleared first, so rows past the field count stay hidden and nothing from an
    // earlier call survives.
    for (std::size_t i = 0; i < kRows; ++i) {
        rows_[i] = Row{};
        rowVisible[i] = cboFieldVisible[i] = txtFieldVisible[i] = ckFieldVisible[i] = false;
        lbField[i].clear();
        lbFieldDefault[i].clear();
        cboField[i].clear();
        txtField[i].clear();
        ckField[i] = 0;
        cboFieldItems[i].clear();
        if (i >= fields.size()) continue;
        const FieldDescription& f = fields[i];
        Row& row = rows_[i];
        row.field = f.name;
        row.type = f.type;
        rowVisible[i] = true;
        lbField[i] = fieldCaption(f.name);
        auto given = values.fields.find(f.name);
        const bool has = given != values.fields.end();
        // A field without a type is a list. Item 0 is the default item and item k+1 pairs with
        // code k, which certificateAsTyped relies on.
        if (f.type.empty()) {
            cboFieldVisible[i] = true;
            cboFieldItems[i].emplace_back(kDefaultItem);
            row.codes = f.values;
            std::string defaultItem;
            for (std::size_t k = 0; k < f.values.size(); ++k) {
                // An item reads as code, two spaces, label; code M with label Married becomes "M
                // Married".
                const std::string item = f.values[k] + "  " + f.labels[k];
                cboFieldItems[i].push_back(item);
                if (has && given->second == f.values[k]) cboField[i] = item;
                if (f.name == "status" && f.values[k] == defaultStatus) defaultItem = item;
            }
            // A saved value that matches no code shows the default item, so it is dropped when the
            // certificate is read back.
            if (!has || cboField[i].empty()) cboField[i] = std::string(kDefaultItem);
            lbFieldDefault[i] = defaultItem.empty() ? "Default: none" : "Default: " + defaultItem;
        } else if (f.type == "flag") {
            ckFieldVisible[i] = true;
            // Only the text "1" ticks the box; any other saved value reads as unticked.
            ckField[i] = has && given->second == "1" ? 1 : 0;
            lbFieldDefault[i] = "Default: not checked";
        } else {
            txtFieldVisible[i] = true;
            txtField[i] = has ? given->second : std::string();
            // Dollars and counts are both kept as typed text; only the default caption differs.
            lbFieldDefault[i] = f.type == "dollars" ? "Default: 0.00" : "Default: 0";
        }
        // Whether this row is blank on the employee's form.
        if (!has) lbFieldDefault[i] += " (the employee gave none)";
    }
}

void StateCertificateForm::cboLocality_Click() {
    // The rows keep what was typed; a field only the old locality asked for goes.
    const StateCertificate typed = certificateAsTyped().certificate;
    showRows(typed);
}

EmployeeStateCertificate StateCertificateForm::certificateAsTyped() const {
    EmployeeStateCertificate c = opened_;
    // The locality is kept only while the list is shown and not set to the none item.
    c.locality = localityVisible && cboLocality != kNoLocality ? cboLocality : std::string();
    c.certificate.fields.clear();
    for (std::size_t i = 0; i < kRows; ++i) {
        const Row& row = rows_[i];
        if (row.field.empty()) continue;
        if (row.type.empty()) {
            const auto& items = cboFieldItems[i];
            auto it = std::find(items.begin(), items.end(), cboField[i]);
            // The default item, or text matching no item, sets nothing and leaves the field blank;
            // item k maps to code k-1.
            if (it != items.end() && it != items.begin())
                c.certificate.fields[row.field] = row.codes[static_cast<std::size_t>(it - items.begin()) - 1];
        } else if (row.type == "flag") {
            // A box left unticked stays blank, unless the employee's form said no.
            if (ckField[i] || opened_.certificate.fields.count(row.field))
                c.certificate.fields[row.field] = ckField[i] ? "1" : "0";
        } else if (std::string value = trimmed(txtField[i]); !value.empty()) {
            // A box that is empty after trimming leaves the field blank.
            c.certificate.fields[row.field] = value;
        }
    }
    return c;
}

bool StateCertificateForm::cmdOk_Click() {
    App& a = app();
    EmployeeStateCertificate c = certificateAsTyped();
    const int year = certificateYear(a, c.state);
    statetax::StateRules rules;
    if (year != 0 && statetax::readStateRules(a.folder(), year, c.state, rules, nullptr))
        c.certificate = statetax::canonicalFields(rules, c.certificate);
    // An unchanged certificate is not written. A refused save returns false and keeps the window
    // open.
    if (c != saved_ && !saveStateCertificate(a, c)) return false;
    unload();
    return true;
}

void StateCertificateForm::cmdCancel_Click() { unload(); }

}  // namespace qv
