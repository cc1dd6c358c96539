/*
 * Lays out the W-2 employee copies and a W-3 totals page on a platform::Printer as text placed at
 * tab columns. printW2s sets portrait and Arial, then prints one page per employee holding three
 * copies separated by dotted rules. employeeCopy builds each copy from rows of (column, text)
 * cells, with "|" marks at the column edges. The last page, from w3Page, carries the totals from
 * w3Totals, a box 15 worked out from the employees' state lines, contact details and a list of
 * employees. Every amount goes through w2Amount, so zero boxes print blank.
 */
#include "forms/filings/w2_print.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/format.h"

namespace qv {

namespace {

// Tab columns of the layout, in average character widths of Arial 8: the
// Letter page's printable width holds about 160 of them.
constexpr int kLeft = 1;
// kMiddle and kRight are the left edges of the middle and right box columns; values print kIndent
// columns in from their caption's edge.
constexpr int kMiddle = 64;
constexpr int kRight = 112;
constexpr int kIndent = 4;
constexpr int kWidth = 158;
// Where the line saying what the page is for starts on the title line.
constexpr int kTitleAside = 78;

using Cell = std::pair<int, std::string>;

// Prints each non-empty cell at its column, in the order given, then ends the line. A row of empty
// texts still yields a blank line.
void row(platform::Printer& pr, std::initializer_list<Cell> cells) {
    for (const Cell& c : cells)
        if (!c.second.empty()) pr.printAt(c.first, c.second);
    pr.endLine();
}

// A rule across the page: a dash is about three quarters of an average
// character wide.
void rule(platform::Printer& pr, char c = '-') {
    // 158 * 4 / 3 in integer arithmetic gives 210 characters.
    pr.printAt(kLeft, std::string(static_cast<std::size_t>(kWidth * 4 / 3), c));
    pr.endLine();
}

// Indexes kW2Boxes by the box's enum value, so that table must follow the W2Box order; the result
// is the box number, three spaces, then its words.
std::string caption(W2Box b) {
    const W2BoxInfo& info = kW2Boxes[static_cast<std::size_t>(b)];
    return std::string(info.number) + "   " + std::string(info.words);
}

std::string amountOf(const W2Amounts& a, W2Box b) { return w2Amount(a[static_cast<std::size_t>(b)]); }

// Two boxes side by side in the middle and right columns, with whatever the
// left column shows on the same two lines.
void boxPair(platform::Printer& pr, const W2Amounts& a, W2Box middle, W2Box right, std::string leftCaption,
             std::string leftValue) {
    // The first row holds captions, with a "|" before the middle and right ones. The second row
    // holds the left value and both amounts, each indented under its caption.
    row(pr, {{kLeft, std::move(leftCaption)}, {kMiddle, "|  " + caption(middle)}, {kRight, "|  " + caption(right)}});
    row(pr, {{kLeft + kIndent, std::move(leftValue)},
             {kMiddle, "|"},
             {kMiddle + kIndent, amountOf(a, middle)},
             {kRight, "|"},
             {kRight + kIndent, amountOf(a, right)}});
}

// The form's name in a larger type, what the page is for beside it.
void titleLine(platform::Printer& pr, const char* form, const char* name, int year, std::string_view purpose) {
    // Only the form name is 10 point; the size goes back to 8 before the purpose, and the rest of
    // the page stays at 8.
    pr.setFontSize(10);
    pr.printAt(kLeft, std::string("Form ") + form + "    " + name + "    " + std::to_string(year));
    pr.setFontSize(8);
    pr.printAt(kTitleAside, purpose);
    pr.endLine();
}

// One line of boxes 15 to 20: texts and amounts as they are printed.
struct StateLocalLine {
    std::string state, stateId, stateWages, stateTax, localWages, localTax, locality;
};

// Boxes 15 to 20 across the page, each caption on two lines, then a line of
// figures for each state.
void stateAndLocalRows(platform::Printer& pr, const std::vector<StateLocalLine>& lines) {
    // Column stops of their own for the six boxes; the second caption line prints 8 columns in
    // from each stop.
    constexpr int c15 = kLeft, cId = 12, c16 = 42, c17 = 68, c18 = 92, c19 = 118, c20 = 140;
    row(pr, {{c15, "15   State"},
             {cId, "|  Employer's state ID number"},
             {c16, "|  16   State wages,"},
             {c17, "|  17   State income"},
             {c18, "|  18   Local wages,"},
             {c19, "|  19   Local income"},
             {c20, "|  20   Locality"}});
    row(pr, {{cId, "|"},
             {c16, "|"},
             {c16 + 8, "tips, etc."},
             {c17, "|"},
             {c17 + 8, "tax"},
             {c18, "|"},
             {c18 + 8, "tips, etc."},
             {c19, "|"},
             {c19 + 8, "tax"},
             {c20, "|"},
             {c20 + 8, "name"}});
    // One row of figures for each line; an empty vector prints the captions alone.
    for (const StateLocalLine& l : lines)
        row(pr, {{c15 + kIndent, l.state},
                 {cId, "|"},
                 {cId + kIndent, l.stateId},
                 {c16, "|"},
                 {c16 + kIndent, l.stateWages},
                 {c17, "|"},
                 {c17 + kIndent, l.stateTax},
                 {c18, "|"},
                 {c18 + kIndent, l.localWages},
                 {c19, "|"},
                 {c19 + kIndent, l.localTax},
                 {c20, "|"},
                 {c20 + kIndent, l.locality}});
}

// An employee's lines: one a state, the local boxes on the first; one line
// of the local boxes alone when no state tax was withheld.
// The employer's state takes the printed record's account where the year's
// figures found none.
std::vector<StateLocalLine> employeeLines(const EmployerRecord& er, const W2Figures& f) {
    // A state line with no state takes the employer's. Its account number falls back to the
    // employer's only when that state is the employer's. Example: a line with an empty state and
    // empty ID prints er.state and er.stateId.
    const W2Amounts& a = f.amounts;
    std::vector<StateLocalLine> lines;
    for (const W2StateLine& s : f.states) {
        const std::string& state = s.state.empty() ? er.state : s.state;
        const std::string& id = s.stateId.empty() && state == er.state ? er.stateId : s.stateId;
        lines.push_back({state, id, w2Amount(s.wages), w2Amount(s.tax), "", "", ""});
    }
    // Without state lines, one line carries boxes 16 and 17 from the year's amounts with box 15
    // blank. The front() calls below rely on there being at least one line.
    if (lines.empty())
        lines.push_back({"", "", amountOf(a, W2Box::StateWages), amountOf(a, W2Box::StateTax), "", "", ""});
    lines.front().localWages = amountOf(a, W2Box::LocalWages);
    lines.front().localTax = amountOf(a, W2Box::LocalTax);
    lines.front().locality = f.locality;
    return lines;
}

// Prints boxes a and b, then boxes 1 to 6 beside the employer's name and address lines, then e, f,
// 7, 12a and 13, then boxes 15 to 20.
void employeeCopy(platform::Printer& pr, const EmployerRecord& er, const W2Figures& f, int year, const char* copy) {
    titleLine(pr, "W-2", "Wage and Tax Statement", year, copy);
    rule(pr);
    row(pr,
        {{kLeft, "a   Employee's social security number"}, {kMiddle, "|  b   Employer identification number (EIN)"}});
    row(pr, {{kLeft + kIndent, f.ssn}, {kMiddle, "|"}, {kMiddle + kIndent, formatEin(er.ein)}});
    rule(pr);
    const W2Amounts& a = f.amounts;
    boxPair(pr, a, W2Box::Wages, W2Box::FederalTax, "c   Employer's name, address, and ZIP code", er.name);
    boxPair(pr, a, W2Box::SsWages, W2Box::SsTax, "", er.address);
    boxPair(pr, a, W2Box::MedicareWages, W2Box::MedicareTax, "", er.cityStateZip);
    rule(pr);
    row(pr, {{kLeft, "e   Employee's name"},
             {kMiddle, "|  " + caption(W2Box::SsTips)},
             {kRight, "|  12a   See instructions for box 12"}});
    row(pr, {{kLeft + kIndent, f.name},
             {kMiddle, "|"},
             {kMiddle + kIndent, amountOf(a, W2Box::SsTips)},
             {kRight, "|"},
             {kRight + kIndent, f[W2Box::CodeD] != 0 ? "D    " + amountOf(a, W2Box::CodeD) : ""}});
    row(pr, {{kLeft, "f   Employee's address and ZIP code"}, {kMiddle, "|  13   Retirement plan"}, {kRight, "|"}});
    row(pr, {{kLeft + kIndent, f.address},
             {kMiddle, "|"},
             {kMiddle + kIndent, f[W2Box::CodeD] != 0 ? "[X]" : "[  ]"},
             {kRight, "|"}});
    row(pr, {{kLeft + kIndent, f.cityStateZip}, {kMiddle, "|"}, {kRight, "|"}});
    rule(pr);
    stateAndLocalRows(pr, employeeLines(er, f));
    rule(pr);
}

void w3Page(platform::Printer& pr, const EmployerRecord& er, const W2Year& year) {
    // Totals of every employee's boxes, used for all amounts on this page.
    const W2Amounts a = w3Totals(year.employees);
    titleLine(pr, "W-3", "Transmittal of Wage and Tax Statements", year.year,
              "The totals of the W-2s, for the employer's records");
    rule(pr);
    row(pr, {{kLeft, "b   Kind of Payer: 941    Kind of Employer: None apply"},
             {kMiddle, "|  " + caption(W2Box::Wages)},
             {kRight, "|  " + caption(W2Box::FederalTax)}});
    row(pr, {{kMiddle, "|"},
             {kMiddle + kIndent, amountOf(a, W2Box::Wages)},
             {kRight, "|"},
             {kRight + kIndent, amountOf(a, W2Box::FederalTax)}});
    // Box c is the count of W-2s in the year.
    boxPair(pr, a, W2Box::SsWages, W2Box::SsTax, "c   Total number of Forms W-2",
            std::to_string(year.employees.size()));
    boxPair(pr, a, W2Box::MedicareWages, W2Box::MedicareTax, "e   Employer identification number (EIN)",
            formatEin(er.ein));
    row(pr, {{kLeft, "f   Employer's name"},
             {kMiddle, "|  " + caption(W2Box::SsTips)},
             {kRight, "|  12a   Deferred compensation"}});
    row(pr, {{kLeft + kIndent, er.name},
             {kMiddle, "|"},
             {kMiddle + kIndent, amountOf(a, W2Box::SsTips)},
             {kRight, "|"},
             {kRight + kIndent, amountOf(a, W2Box::CodeD)}});
    row(pr, {{kLeft, "g   Employer's address and ZIP code"}, {kMiddle, "|"}, {kRight, "|"}});
    row(pr, {{kLeft + kIndent, er.address}, {kMiddle, "|"}, {kRight, "|"}});
    row(pr, {{kLeft + kIndent, er.cityStateZip}, {kMiddle, "|"}, {kRight, "|"}});
    rule(pr);
    // The W-3's box 15: the one state of every W-2 with its account, or X
    // without an account when the W-2s name more than one state.
    std::vector<std::string> states;
    std::string stateId = er.stateId;
    // `states` gathers the distinct state names in first-seen order, and stateId ends as the ID of
    // the last new state found.
    for (const W2Figures& f : year.employees)
        for (const W2StateLine& s : f.states)
            if (std::find(states.begin(), states.end(), s.state) == states.end()) {
                states.push_back(s.state);
                stateId = s.stateId;
            }
    // More than one state gives "X" with no ID (example: W-2s naming OH and KY). Exactly one gives
    // that state with its ID, or with the employer's ID when the ID is empty and the state is the
    // employer's. None gives the employer's state and ID.
    const std::string box15 = states.size() > 1 ? "X" : states.size() == 1 ? states.front() : er.state;
    if (states.size() > 1) stateId.clear();
    if (states.empty() || (states.size() == 1 && stateId.empty() && states.front() == er.state)) stateId = er.stateId;
    // The W-3 line leaves the locality blank.
    stateAndLocalRows(pr, {{box15, stateId, amountOf(a, W2Box::StateWages), amountOf(a, W2Box::StateTax),
                            amountOf(a, W2Box::LocalWages), amountOf(a, W2Box::LocalTax), ""}});
    rule(pr);
    row(pr, {{kLeft, "Contact person: " + er.contact},
             {kMiddle, "Telephone: " + er.phone},
             {kRight, "E-mail: " + er.email}});
    pr.endLine();
    row(pr, {{kLeft, "Employees:"}});
    // Each employee is listed by name, or by `base` when the name is empty, with boxes 1 and 2.
    for (const W2Figures& f : year.employees)
        row(pr, {{kLeft + kIndent, f.name.empty() ? f.base : f.name},
                 {kMiddle, "box 1  " + amountOf(f.amounts, W2Box::Wages)},
                 {kRight, "box 2  " + amountOf(f.amounts, W2Box::FederalTax)}});
}

}  // namespace

// A zero amount returns an empty string so the box prints blank. Any other amount in cents is
// scaled by 100 into Currency units and formatted with kFmtAmount.
std::string w2Amount(std::int64_t cents) {
    if (cents == 0) return {};
    return formatNumber(Currency::fromUnits(cents * 100), kFmtAmount);
}

void printW2s(platform::Printer& pr, const EmployerRecord& employer, const W2Year& year) {
    // Each call sets the page and font, so nothing depends on the printer's earlier state.
    pr.setLandscape(false);
    pr.setFontName("Arial");
    static constexpr const char* kCopies[] = {
        "Copy B -- To Be Filed With Employee's FEDERAL Tax Return",
        "Copy C -- For EMPLOYEE'S RECORDS",
        "Copy 2 -- To Be Filed With Employee's State, City, or Local Income Tax Return",
    };
    bool first = true;
    for (const W2Figures& f : year.employees) {
        // A new page comes before every employee except the first.
        if (!first) pr.newPage();
        first = false;
        for (std::size_t i = 0; i < std::size(kCopies); ++i) {
            // Copies after the first get a blank line, a dotted cut line in 8 point and another
            // blank line above them.
            if (i > 0) {
                pr.endLine();
                pr.setFontSize(8);
                rule(pr, '.');
                pr.endLine();
            }
            employeeCopy(pr, employer, f, year.year, kCopies[i]);
        }
    }
    // A new page comes before the W-3 only after at least one employee; with no employees the
    // document is the W-3 page alone.
    if (!first) pr.newPage();
    w3Page(pr, employer, year);
    pr.endDocument();
}

}  // namespace qv
