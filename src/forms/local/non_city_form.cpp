/*
 * Runs the non-resident tax dialog the same way as the city dialog: four box arrays plus the
 * single txtNonPer box stand for app().nonCity. Opening reads the file, gives empty boxes the
 * defaults and copies all boxes into the record; SAVE repeats those steps and writes the file.
 * Conversion is all or nothing, so a non-numeric box leaves the record as it was.
 */
#include "forms/local/non_city_form.h"

#include <optional>

#include "common/format.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "engine/local/local_text.h"
#include "forms/local/non_city_files.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/box_copy.h"

namespace qv {

NonCityForm& App::nonCityForm() { return formIn(nonCityForm_); }

namespace {

// The box columns beside the record columns they carry, row by row in the
// record's order (bi-weekly minimum, bi-weekly subtract, weekly minimum,
// weekly subtract).
template <class Boxes, class Fields, class Fn>
void forEachColumn(Boxes& d, Fields& t, Fn fn) {
    // The order follows the record's rows; txtNonPer has no array and is handled beside each call.
    fn(d.txtNonMinBi, t.NonMinBi);
    fn(d.txtNonExpBi, t.NonExpBi);
    fn(d.txtNonMinWk, t.NonMinWk);
    fn(d.txtNonExpWk, t.NonExpWk);
}

}  // namespace

void NonCityForm::Form_Load() {
    openingReadFile_ = LoadNonCityTable(app());
    ChkFor();
    fillVarib();
}

std::span<const Control> NonCityForm::controls() {
    using D = NonCityForm;
    static constexpr Control kTable[] = {
        control<&D::txtNonMinWk>("txtNonMinWk").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtNonExpWk>("txtNonExpWk").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtNonMinBi>("txtNonMinBi").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtNonExpBi>("txtNonExpBi").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtNonPer>("txtNonPer").onKeyPress<&D::txtKeyPress>().selectsAll(),
        command<&D::OKButton_Click>("OKButton").caption("&SAVE"),
        command<&D::CancelButton_Click>("CancelButton").caption("&CANCEL"),
        command<&D::cmdDefault_Click>("cmdDefault").caption("&DEFAULT"),
    };
    return kTable;
}

void NonCityForm::resetControls() { resetToDesign(*this, app()); }

void NonCityForm::showTable(const NonCityTable& t) {
    ensureLoaded();
    forEachColumn(*this, t, [](auto& boxes, const auto& values) {
        for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = plainNumber(values[i]);
    });
    txtNonPer = plainNumber(t.NonPer);
}

void NonCityForm::ChkFor() {
    ensureLoaded();
    const NonCityTable defaults = DefaultNonCityTable();
    forEachColumn(*this, defaults, [](auto& boxes, const auto& values) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].empty()) boxes[i] = plainNumber(values[i]);
    });
    // The percentage box is not in forEachColumn, so it gets its default separately.
    if (txtNonPer.empty()) txtNonPer = plainNumber(defaults.NonPer);
}

bool NonCityForm::fillVarib() {
    ensureLoaded();
    std::optional<NonCityTable> typed = tableAsTyped();
    if (!typed) return false;
    app().nonCity = *typed;
    return true;
}

std::optional<NonCityTable> NonCityForm::tableAsTyped() const {
    // Copying from the record keeps any field that no box carries; txtNonPer is read last, with
    // the same conversion as the arrays.
    NonCityTable table = app().nonCity;
    const BoxCopy copied = copyBoxesInto(table, [&](NonCityTable& t, BoxReader& read) {
        forEachColumn(*this, t, [&read](const auto& boxes, auto& values) {
            for (std::size_t i = 0; i < boxes.size(); ++i) read(boxes[i], values[i], local::boxSingle);
        });
        read(txtNonPer, t.NonPer, local::boxSingle);
    });
    if (!copied) return std::nullopt;
    return table;
}

void NonCityForm::deFault() {
    ensureLoaded();
    // Replaces every box, filled or not, unlike ChkFor, which touches only empty ones.
    showTable(DefaultNonCityTable());
}

void NonCityForm::OKButton_Click() {
    ensureLoaded();
    ChkFor();
    if (!fillVarib()) {
        app().ui().message(kCheckNumbersMessage);
        return;
    }
    // The dialog unloads even when the write fails; by then the record already holds the boxes.
    SaveNonCityTable(app());
    unload();
}

// Hides the dialog without calling fillVarib, so app().nonCity keeps what the opening or the last
// SAVE gave it.
void NonCityForm::CancelButton_Click() { hide(); }

void NonCityForm::cmdDefault_Click() { deFault(); }

bool NonCityForm::txtKeyPress(char key) { return numericKeyAccepted(key); }

}  // namespace qv
