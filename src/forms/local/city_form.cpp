/*
 * Runs the city tax dialog, whose boxes hold the edited text that feeds the record app().city.
 * forEachColumn pairs each box array with its record array, so showing, defaulting and reading all
 * visit the same eight columns. Opening reads the file, fills empty boxes with the New York
 * defaults, then copies the boxes into the record; SAVE repeats the last two steps and writes the
 * file. The check box clears or restores the boxes but reaches the record only through
 * tablesAsTyped.
 */
#include "forms/local/city_form.h"

#include <optional>

#include "common/format.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/local/local_text.h"
#include "forms/local/city_files.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/box_copy.h"

namespace qv {

CityForm& App::cityForm() { return formIn(cityForm_); }

namespace {

// The eight box columns beside the record columns they carry, in the order
// the boxes are visited.
template <class Boxes, class Fields, class Fn>
void forEachColumn(Boxes& d, Fields& t, Fn fn) {
    // Each call gets one box array with its record array; callers index both up to the box array's
    // size.
    fn(d.txtCityMinBS, t.CityMinBS);
    fn(d.txtCityAmtBS, t.CityAmtBS);
    fn(d.txtCityPerBS, t.CityPerBS);
    fn(d.txtCityMinBM, t.CityMinBM);
    fn(d.txtCityAmtBM, t.CityAmtBM);
    fn(d.txtCityPerBM, t.CityPerBM);
    fn(d.txtCitySgExp, t.CitySgExp);
    fn(d.txtCityMarExp, t.CityMarExp);
}

}  // namespace

void CityForm::Form_Load() {
    // The result is kept for openingReadFile. CheckFor and fillVar still run after a failed read,
    // so the record ends with whatever the boxes then hold.
    openingReadFile_ = LoadCityTables(app());
    CheckFor();
    fillVar();
}

std::span<const Control> CityForm::controls() {
    using D = CityForm;
    static constexpr Control kTable[] = {
        control<&D::txtCityMinBS>("txtCityMinBS").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtCityAmtBS>("txtCityAmtBS").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtCityPerBS>("txtCityPerBS").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtCityMinBM>("txtCityMinBM").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtCityAmtBM>("txtCityAmtBM").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtCityPerBM>("txtCityPerBM").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtCitySgExp>("txtCitySgExp").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::txtCityMarExp>("txtCityMarExp").onKeyPress<&D::txtKeyPress>().selectsAll(),
        control<&D::ckNoLocalTax>("ckNoLocalTax").caption("NO LOCAL TAX").onClick<&D::ckNoLocalTax_Click>(),
        command<&D::OKButton_Click>("OKButton").caption("&SAVE"),
        command<&D::CancelButton_Click>("CancelButton").caption("&CANCEL"),
        command<&D::cmdDefault_Click>("cmdDefault").caption("&New York"),
        command<&D::cmdClearMe_Click>("cmdClearMe").caption("CLEAR ALL"),
    };
    return kTable;
}

void CityForm::resetControls() { resetToDesign(*this, app()); }

void CityForm::showTables(const CityTaxTables& t) {
    ensureLoaded();
    forEachColumn(*this, t, [](auto& boxes, const auto& values) {
        for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = plainNumber(values[i]);
    });
}

void CityForm::CheckFor() {
    ensureLoaded();
    const CityTaxTables defaults = NewYorkCityTables();
    forEachColumn(*this, defaults, [](auto& boxes, const auto& values) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].empty()) boxes[i] = plainNumber(values[i]);
    });
}

bool CityForm::fillVar() {
    ensureLoaded();
    std::optional<CityTaxTables> typed = tablesAsTyped();
    if (!typed) return false;
    app().city = *typed;
    return true;
}

std::optional<CityTaxTables> CityForm::tablesAsTyped() const {
    // Starting from the record means any field the boxes do not carry keeps its value; the copy is
    // returned only when every box converted.
    CityTaxTables tables = app().city;
    const BoxCopy copied = copyBoxesInto(tables, [&](CityTaxTables& t, BoxReader& read) {
        forEachColumn(*this, t, [&read](const auto& boxes, auto& values) {
            for (std::size_t i = 0; i < boxes.size(); ++i) read(boxes[i], values[i], local::boxSingle);
        });
        // The check value is stored as it stands; setNoLocalTax keeps it at 0 or 1.
        t.NoLocalTax = static_cast<std::int16_t>(ckNoLocalTax);
    });
    if (!copied) return std::nullopt;
    return tables;
}

void CityForm::OKButton_Click() {
    ensureLoaded();
    CheckFor();
    if (!fillVar()) {
        // Nothing half-copied and nothing written: the user fixes the box.
        app().ui().message(kCheckNumbersMessage);
        return;
    }
    SaveCityTables(app());
    unload();
}

void CityForm::CancelButton_Click() { unload(); }

void CityForm::cmdDefault_Click() {
    ensureLoaded();
    // The check box must be cleared first: if it was checked, the click refills the boxes from the
    // record, and the New York tables written next replace that.
    setNoLocalTax(0);
    showTables(NewYorkCityTables());
}

void CityForm::cmdClearMe_Click() {
    ensureLoaded();
    showTables(ClearedCityTables());
}

void CityForm::ckNoLocalTax_Click() {
    ensureLoaded();
    // The record follows the check box only at SAVE, like every other box:
    // a cancelled check must not clear the employee's tables at the next save.
    if (ckNoLocalTax != 0)
        showTables(ClearedCityTables());
    else
        showTables(app().city);
}

void CityForm::setNoLocalTax(int value) {
    ensureLoaded();
    // Normalizing lets callers pass NoLocalTax as read, so 2 becomes 1. An unchanged value
    // triggers no click, and the boxes keep what they hold.
    value = value != 0 ? 1 : 0;
    if (value == ckNoLocalTax) return;
    ckNoLocalTax = value;
    ckNoLocalTax_Click();
}

// It is static because it reads only the key; true keeps the key.
bool CityForm::txtKeyPress(char key) { return numericKeyAccepted(key); }

}  // namespace qv
