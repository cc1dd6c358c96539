/*
 * Backs the leave window for three kinds, vacation, holiday and sick. Each kind has a start box,
 * kLeaveRows rows of date and days boxes, and a balance label showing the start minus the days
 * taken. showFields copies app().leave into the boxes; boxesIntoRecord copies them back before
 * saveLeaveFile writes them. fieldsOf maps a kind to its four record fields, and the box accessors
 * map it to its controls. Key and change handlers recompute the kind's label; a date box click
 * opens the date picker for that row.
 */
#include "forms/leave/leave_form.h"

#include "common/date.h"
#include "common/format.h"
#include "common/key_filter.h"
#include "common/numbers.h"
#include "forms/leave/leave_files.h"
#include "forms/paysheet/app.h"
#include "forms/shell/date_picker_form.h"
#include "forms/shell/help.h"

namespace qv {

LeaveForm& App::leaveForm() { return formIn(leaveForm_); }

namespace {

constexpr LeaveForm::Kind kKinds[] = {LeaveForm::Kind::Vacation, LeaveForm::Kind::Holiday, LeaveForm::Kind::Sick};

// Text that yields no single-precision value counts as 0, so an empty box adds nothing.
float boxValue(const std::string& text) { return singleOf(valueOf(text)).value_or(0.0f); }

struct KindFields {
    float* bal;
    float* start;
    std::array<float, kLeaveRows>* taken;
    std::array<std::string, kLeaveRows>* date;
};

// Sick is also what is returned after the switch for any value outside the three cases.
KindFields fieldsOf(LeaveBalances& lv, LeaveForm::Kind k) {
    switch (k) {
    case LeaveForm::Kind::Vacation:
        return {&lv.VacBal, &lv.VacStart, &lv.VacTaken, &lv.VacDate};
    case LeaveForm::Kind::Holiday:
        return {&lv.HolBal, &lv.HolStart, &lv.HolTaken, &lv.HolDate};
    case LeaveForm::Kind::Sick:
        break;
    }
    return {&lv.SickBal, &lv.SickStart, &lv.SickTaken, &lv.SickDate};
}

// Applies one key to a box's text as the text box would: backspace drops the
// last character, anything else is appended.
void typeKey(std::string& box, char key) {
    if (key == kBackspace) {
        if (!box.empty()) box.pop_back();
    } else {
        box.push_back(key);
    }
}

}  // namespace

LeaveForm::LeaveForm(App& app) : Form(app) {}

std::string& LeaveForm::startBox(Kind k) {
    return k == Kind::Vacation ? txtVacBal : k == Kind::Holiday ? txtHolBal : txtSickBal;
}
std::string& LeaveForm::balanceLabel(Kind k) {
    return k == Kind::Vacation ? lbVacBal : k == Kind::Holiday ? lbHolBal : lbSickBal;
}
std::array<std::string, kLeaveRows>& LeaveForm::dateBoxes(Kind k) {
    return k == Kind::Vacation ? txtVdate : k == Kind::Holiday ? txtHdate : txtSdate;
}
std::array<std::string, kLeaveRows>& LeaveForm::daysBoxes(Kind k) {
    return k == Kind::Vacation ? txtVcnt : k == Kind::Holiday ? txtHcnt : txtScnt;
}

// Start and days boxes accept only keys that pass numericKeyAccepted and recompute their kind's
// balance on change; a date box click opens the picker.
std::span<const Control> LeaveForm::controls() {
    using D = LeaveForm;
    static constexpr Control kTable[] = {
        control<&D::txtVacBal>("txtVacBal")
            .onKeyPress<&numericKeyAccepted>()
            .onChange<&D::vacation_Change>()
            .selectsAll(),
        control<&D::txtHolBal>("txtHolBal")
            .onKeyPress<&numericKeyAccepted>()
            .onChange<&D::holiday_Change>()
            .selectsAll(),
        control<&D::txtSickBal>("txtSickBal")
            .onKeyPress<&numericKeyAccepted>()
            .onChange<&D::sick_Change>()
            .selectsAll(),
        control<&D::lbVacBal>("lbVacBal"),
        control<&D::lbHolBal>("lbHolBal"),
        control<&D::lbSickBal>("lbSickBal"),
        control<&D::txtVdate>("txtVdate").onClick<&D::txtVdate_Click>().selectsAll(),
        control<&D::txtHdate>("txtHdate").onClick<&D::txtHdate_Click>().selectsAll(),
        control<&D::txtSdate>("txtSdate").onClick<&D::txtSdate_Click>().selectsAll(),
        control<&D::txtVcnt>("txtVcnt").onKeyPress<&numericKeyAccepted>().onChange<&D::vacation_Change>().selectsAll(),
        control<&D::txtHcnt>("txtHcnt").onKeyPress<&numericKeyAccepted>().onChange<&D::holiday_Change>().selectsAll(),
        control<&D::txtScnt>("txtScnt").onKeyPress<&numericKeyAccepted>().onChange<&D::sick_Change>().selectsAll(),
        command<&D::OKButton_Click>("OKButton").caption("Save"),
        command<&D::cmdClear_Click>("cmdClear").caption("Clear All"),
        command<&D::mnuHelp_Click>("mnuHelp").caption("&Help"),
    };
    return kTable;
}

void LeaveForm::resetControls() { resetToDesign(*this, app()); }

void LeaveForm::Form_Load() { openingSequence(); }

// An already loaded form reads the file again here; otherwise loading goes through ensureLoaded.
void LeaveForm::open() {
    if (loaded)
        openingSequence();
    else
        ensureLoaded();
    visible = true;
}

void LeaveForm::openingSequence() {
    // Stored so GetVac can report this read without reading the file again.
    lastReadOk_ = readAndShow();
    for (Kind k : kKinds) {
        // An empty start box becomes "0" before its label is recomputed.
        if (startBox(k).empty()) startBox(k) = "0";
        recompute(k);
    }
}

bool LeaveForm::readAndShow() {
    const bool ok = loadLeaveFile(app());
    // The boxes are refreshed even when the load fails, and then show app.leave as it was.
    showFields();
    return ok;
}

void LeaveForm::showFields() {
    LeaveBalances& lv = app().leave;
    for (Kind k : kKinds) {
        KindFields f = fieldsOf(lv, k);
        balanceLabel(k) = plainNumber(*f.bal);
        startBox(k) = plainNumber(*f.start);
        for (std::size_t i = 0; i < kLeaveRows; ++i) {
            daysBoxes(k)[i] = plainNumber((*f.taken)[i]);
            dateBoxes(k)[i] = (*f.date)[i];
        }
    }
}

// Before the form is loaded it returns lastReadOk_, the result openingSequence stores; once loaded
// it reads and shows the file again.
bool LeaveForm::GetVac() {
    if (!loaded) {
        ensureLoaded();
        return lastReadOk_;
    }
    return readAndShow();
}

float LeaveForm::balanceOf(Kind k) {
    // The days are added in single precision, one box at a time.
    float taken = 0;
    // Example: days "1.5", "2" and "0.25" with start "10" give taken 3.75 and balance 6.25.
    for (const auto& box : daysBoxes(k)) taken = sgl(ext(taken) + ext(boxValue(box)));
    return sgl(ext(boxValue(startBox(k))) - ext(taken));
}

void LeaveForm::recompute(Kind k) { balanceLabel(k) = plainNumber(balanceOf(k)); }

// The boxes reach app.leave first, so the record holds the entries even when the write fails.
bool LeaveForm::SaveVac() {
    boxesIntoRecord();
    return saveLeaveFile(app());
}

void LeaveForm::boxesIntoRecord() {
    ensureLoaded();
    LeaveBalances& lv = app().leave;
    for (Kind k : kKinds) {
        KindFields f = fieldsOf(lv, k);
        for (std::size_t i = 0; i < kLeaveRows; ++i) {
            (*f.taken)[i] = boxValue(daysBoxes(k)[i]);
            (*f.date)[i] = dateBoxes(k)[i];
        }
        // The balance is what its label shows; the label follows the boxes.
        recompute(k);
        *f.bal = convertSingle(balanceLabel(k)).value_or(0.0f);
        *f.start = boxValue(startBox(k));
    }
}

// Resets the record and every box but writes nothing; the file changes only on Save.
void LeaveForm::clearVac() {
    ensureLoaded();
    app().leave = LeaveBalances{};
    for (Kind k : kKinds) {
        startBox(k) = "0";
        for (auto& s : dateBoxes(k)) s.clear();
        for (auto& s : daysBoxes(k)) s = "0";
        recompute(k);
    }
}

void LeaveForm::OKButton_Click() {
    // A failed write keeps the window open with the user's entries.
    if (SaveVac()) hide();
}

void LeaveForm::cmdClear_Click() { clearVac(); }

void LeaveForm::mnuHelp_Click() { showHelp(app(), platform::HelpTopic::Contents); }

// A rejected key returns false and changes nothing; an accepted key is applied and the balance
// recomputed.
bool LeaveForm::startBox_KeyPress(Kind k, char key) {
    if (!numericKeyAccepted(key)) return false;
    typeKey(startBox(k), key);
    recompute(k);
    return true;
}

bool LeaveForm::daysBox_KeyPress(Kind k, std::size_t row, char key) {
    // A row past kLeaveRows is rejected like a refused key.
    if (row >= kLeaveRows || !numericKeyAccepted(key)) return false;
    typeKey(daysBoxes(k)[row], key);
    recompute(k);
    return true;
}

void LeaveForm::dateBox_Click(Kind k, std::size_t row) {
    if (row >= kLeaveRows) return;
    // The row is left in app().datePickerRow for the picker opened for kind `k`; rows past
    // kLeaveRows are ignored.
    app().datePickerRow = static_cast<int>(row);
    app().datePickerForm().openForLeave(k);
}

}  // namespace qv
