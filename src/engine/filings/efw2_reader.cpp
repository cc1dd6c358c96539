// The EFW2 reader: a file's records read back and checked for shape, then
// against the year's figures.
#include <algorithm>
#include <tuple>

#include "engine/filings/efw2.h"
#include "engine/filings/efw2_fields.h"

namespace qv {

using efw2::kMoneyFields;
using efw2::kRfCountLength;
using efw2::kRfCountStart;
using efw2::kRtCountLength;
using efw2::kRtCountStart;
using efw2::kRtMoneyLength;
using efw2::kRwMoneyLength;
using efw2::MoneyField;

namespace {

// One record as read: its 1-based line number and a view into the caller's text without the line
// end, so the view is valid only while that text lives.
struct RecordRef {
    std::size_t line;
    std::string_view text;
};

std::string at(std::size_t line) { return "line " + std::to_string(line); }

// Reads a 1-based field as an unsigned number; any non-digit, blank included, gives nullopt, so a
// blank-filled amount fails. Fifteen digits fit in uint64_t, and callers use it only on
// 512-character records, so the field lies within the text.
std::optional<std::uint64_t> digitsField(std::string_view rec, std::size_t start, std::size_t length) {
    std::string_view f = rec.substr(start - 1, length);
    std::uint64_t v = 0;
    for (char c : f) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

// positions(188, 11) gives "positions 188-198".
std::string positions(std::size_t start, std::size_t length) {
    return "positions " + std::to_string(start) + "-" + std::to_string(start + length - 1);
}

// Upper-case printable ASCII only; an e-mail address may hold lower case.
void checkCharacters(const RecordRef& r, std::vector<std::string>& problems) {
    // The first two characters pick the record type for the e-mail exemption; a line shorter than
    // two uses what it has.
    const std::string_view code = r.text.substr(0, std::min<std::size_t>(2, r.text.size()));
    for (std::size_t i = 0; i < r.text.size(); ++i) {
        const auto c = static_cast<unsigned char>(r.text[i]);
        const std::size_t pos = i + 1;
        bool inEmail = false;
        // Lower case is allowed only inside the e-mail span of an RA (446-485) or an RE (279-318).
        for (const auto& [id, field] : efw2::kEmailFields)
            if (code == id && pos >= field.first && pos < field.first + field.second) inEmail = true;
        if (c < 0x20 || c > 0x7e) {
            problems.push_back(at(r.line) + ", position " + std::to_string(pos) +
                               ": a character outside the file's set (upper-case ASCII letters, digits, blanks "
                               "and punctuation).");
            // Only the first bad character of a record is reported, so one line adds at most one
            // problem here.
            return;
        }
        if (c >= 'a' && c <= 'z' && !inEmail) {
            problems.push_back(at(r.line) + ", position " + std::to_string(pos) + ": \"" +
                               std::string(1, static_cast<char>(c)) + "\" is lower case; the file takes upper case.");
            return;
        }
    }
}

// Every money field the program leaves without a figure must still be zeros.
void checkUnusedMoney(const RecordRef& r, const std::size_t* starts, std::size_t count, std::size_t length,
                      std::vector<std::string>& problems) {
    // starts are 1-based positions; the check accepts any digits in a field, not only zeros.
    for (std::size_t i = 0; i < count; ++i)
        if (!digitsField(r.text, starts[i], length))
            problems.push_back(at(r.line) + ": the money field at " + positions(starts[i], length) +
                               " is not digits; an amount field is zero-filled.");
}

// An RS record: the state named twice by one known code, the SSN its RW's,
// the amounts digits and every unused money field zeros.
void readRS(const RecordRef& r, Efw2Contents::Employee* employee, std::vector<std::string>& problems) {
    // A record of the wrong length is skipped here; its length was reported when the lines were
    // split.
    if (r.text.size() != kEfw2RecordLength) return;
    const std::string_view code = r.text.substr(efw2::kRsStateCode - 1, 2);
    // The code is looked up in the numeric table, so only the states and DC are known.
    const std::string_view postal = efw2::statePostalCode(code);
    if (postal.empty())
        problems.push_back(at(r.line) + ": the state code (" + positions(efw2::kRsStateCode, 2) + ") \"" +
                           std::string(code) + "\" is no state's.");
    else if (r.text.substr(efw2::kRsStateCodeAgain - 1, 2) != code)
        problems.push_back(at(r.line) + ": the state code at " + positions(efw2::kRsStateCodeAgain, 2) + " is \"" +
                           std::string(r.text.substr(efw2::kRsStateCodeAgain - 1, 2)) + "\", not \"" +
                           std::string(code) + "\" as at " + positions(efw2::kRsStateCode, 2) + ".");
    // An RS with no RW before it has only its state codes checked and is stored nowhere.
    if (!employee) return;
    const std::string_view ssn = r.text.substr(efw2::kRsSsn - 1, 9);
    // employee->ssn is empty when its RW was not 512 characters, so the comparison then fails.
    if (ssn != employee->ssn)
        problems.push_back(at(r.line) + ": the state record's SSN (" + positions(efw2::kRsSsn, 9) + ") \"" +
                           std::string(ssn) + "\" is not that of the RW record before it.");
    if (!digitsField(r.text, efw2::kRsPeriod, 6))
        problems.push_back(at(r.line) + ": the reporting period (" + positions(efw2::kRsPeriod, 6) +
                           ") is not MMYYYY.");
    checkUnusedMoney(r, efw2::kUnusedRsMoney.data(), efw2::kUnusedRsMoney.size(), kRwMoneyLength, problems);
    W2StateLine line;
    line.state = std::string(postal);
    line.stateRecord = true;
    // Trailing blanks are cut from the 20-character account so it can match checkStates's trimmed,
    // upper-cased and cut W-2 ID.
    std::string account(r.text.substr(efw2::kRsAccount - 1, efw2::kRsAccountLength));
    while (!account.empty() && account.back() == ' ') account.pop_back();
    line.stateId = account;
    // Wages and tax are read with their box numbers for the messages; a non-digit amount keeps its
    // default value and is reported.
    for (const auto& [start, box, amount] :
         {std::tuple{efw2::kRsStateWages, "16", &line.wages}, std::tuple{efw2::kRsStateTax, "17", &line.tax}}) {
        if (auto v = digitsField(r.text, start, kRwMoneyLength))
            *amount = static_cast<std::int64_t>(*v);
        else
            problems.push_back(at(r.line) + ": box " + box + " of the state record (" +
                               positions(start, kRwMoneyLength) + ") is not digits.");
    }
    // The line is appended even when fields failed, so checkStates can pair state records with the
    // W-2's lines by position.
    employee->states.push_back(std::move(line));
}

}  // namespace

// Clears out, splits the text into records, checks each record's characters, then walks the record
// order while reading fields into out; it returns the problems as messages, empty when none were
// found.
std::vector<std::string> readEfw2(std::string_view text, Efw2Contents& out) {
    std::vector<std::string> problems;
    out = {};
    std::vector<RecordRef> records;
    std::size_t pos = 0, line = 1;
    while (pos < text.size()) {
        // Each record must end in CR LF: a last piece with no LF is kept and reported, and an LF
        // with no CR keeps the record unshortened.
        const std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            problems.push_back(at(line) + " has no line end (CR LF).");
            records.push_back({line, text.substr(pos)});
            break;
        }
        std::string_view rec = text.substr(pos, end - pos);
        if (rec.empty() || rec.back() != '\r')
            problems.push_back(at(line) + " ends without a carriage return (CR LF).");
        else
            rec.remove_suffix(1);
        // A record of the wrong length is reported but kept; later steps read its fields only when
        // it is exactly 512 long.
        if (rec.size() != kEfw2RecordLength)
            problems.push_back(at(line) + " is " + std::to_string(rec.size()) + " characters long, not 512.");
        records.push_back({line, rec});
        pos = end + 1;
        ++line;
    }
    // Empty text gives just "The file is empty." and no further checks.
    if (records.empty()) {
        problems.push_back("The file is empty.");
        return problems;
    }

    // Characters of every record are checked before the walk, so their problems come first in the
    // list.
    for (const RecordRef& r : records) checkCharacters(r, problems);

    auto id = [](const RecordRef& r) { return std::string(r.text.substr(0, std::min<std::size_t>(2, r.text.size()))); };
    // RA, then for each employer RE, its RW (each followed by its optional
    // RO and RS), RT (then the optional RU and RV); RF last.
    enum class Expect { RA, RE, RW, AfterRW, AfterRT, Done } expect = Expect::RA;
    // rwSinceRe counts the current employer's RW records for its RT, rwAll counts every RW for the
    // RF, and sinceRe sums the employer's amounts for the RT totals.
    std::size_t rwSinceRe = 0, rwAll = 0;
    W2Amounts sinceRe{};
    for (const RecordRef& r : records) {
        const std::string code = id(r);
        const bool whole = r.text.size() == kEfw2RecordLength;
        auto wrongOrder = [&](std::string_view wanted) {
            problems.push_back(at(r.line) + " is a \"" + code + "\" record where " + std::string(wanted) + " belongs.");
        };
        switch (expect) {
        // The first record always fills the submitter slot: even if it is not an RA, the walk
        // moves on to expect an RE, and only the EIN is read from an RA.
        case Expect::RA:
            if (code != "RA") wrongOrder("the submitter record RA");
            // substr(2, 9) is positions 3-11.
            if (code == "RA" && whole && !einAssignable(r.text.substr(2, 9)))
                problems.push_back(at(r.line) + ": the submitter's EIN (" + positions(3, 9) + ") \"" +
                                   std::string(r.text.substr(2, 9)) + "\" is not one the IRS assigns.");
            expect = Expect::RE;
            continue;
        // In this and the later states a record of the wrong type is reported and skipped, leaving
        // the state as it was; an accepted one goes on to the handling below.
        case Expect::RE:
            if (code != "RE") {
                wrongOrder("an employer record RE");
                continue;
            }
            break;
        case Expect::RW:
            if (code != "RW") {
                wrongOrder("an employee record RW");
                continue;
            }
            break;
        case Expect::AfterRW:
            if (code != "RW" && code != "RO" && code != "RS" && code != "RT") {
                wrongOrder("an RW, RO, RS or RT record");
                continue;
            }
            break;
        case Expect::AfterRT:
            // RU and RV pass this check and are otherwise ignored, as RO is after an RW, so the
            // state stays as it was.
            if (code != "RU" && code != "RV" && code != "RE" && code != "RF") {
                wrongOrder("an RE or the final RF record");
                continue;
            }
            break;
        case Expect::Done:
            problems.push_back(at(r.line) + " follows the final record RF.");
            continue;
        }
        if (code == "RE") {
            if (whole) {
                // Tax year at positions 3-6, EIN at 8-16 (substr(7, 9)); when there are several RE
                // records, the last one's year and EIN are kept.
                if (auto y = digitsField(r.text, 3, 4))
                    out.year = static_cast<int>(*y);
                else
                    problems.push_back(at(r.line) + ": the tax year (positions 3-6) is not four digits.");
                out.ein = std::string(r.text.substr(7, 9));
                if (!einAssignable(out.ein))
                    problems.push_back(at(r.line) + ": the employer's EIN (" + positions(8, 9) + ") \"" + out.ein +
                                       "\" is not one the IRS assigns.");
            }
            // Each RE starts a new employer: its RW count and sums start again from zero.
            rwSinceRe = 0;
            sinceRe = {};
            expect = Expect::RW;
        } else if (code == "RW") {
            ++rwSinceRe;
            ++rwAll;
            // An RW that is not 512 long still adds an employee, with an empty SSN and zero
            // amounts, so the counts stay true.
            Efw2Contents::Employee e;
            if (whole) {
                e.ssn = std::string(r.text.substr(2, 9));
                // ssnDigits returns its input only for nine valid digits, so any difference means
                // the field holds no SSN.
                if (ssnDigits(e.ssn) != e.ssn)
                    problems.push_back(at(r.line) + ": the SSN (" + positions(3, 9) + ") \"" + e.ssn +
                                       "\" is not a Social Security number.");
                checkUnusedMoney(r, efw2::kUnusedRwMoney.data(), efw2::kUnusedRwMoney.size(), kRwMoneyLength, problems);
                for (const MoneyField& m : kMoneyFields) {
                    auto v = digitsField(r.text, m.rw, kRwMoneyLength);
                    if (!v) {
                        problems.push_back(at(r.line) + ": box " +
                                           std::string(kW2Boxes[static_cast<std::size_t>(m.box)].number) +
                                           " (positions " + std::to_string(m.rw) + "-" +
                                           std::to_string(m.rw + kRwMoneyLength - 1) + ") is not digits.");
                        continue;
                    }
                    // Each readable amount is stored on the employee and added to the employer's
                    // running sum for its RT.
                    e.amounts[static_cast<std::size_t>(m.box)] = static_cast<std::int64_t>(*v);
                    sinceRe[static_cast<std::size_t>(m.box)] += static_cast<std::int64_t>(*v);
                }
            }
            out.employees.push_back(e);
            expect = Expect::AfterRW;
        } else if (code == "RT") {
            if (whole) {
                auto count = digitsField(r.text, kRtCountStart, kRtCountLength);
                // The count at positions 3-9 must equal the RW records since the last RE.
                if (!count || *count != rwSinceRe)
                    problems.push_back(at(r.line) + ": the RT record counts " +
                                       (count ? std::to_string(*count) : std::string("no number of")) +
                                       " RW records; " + std::to_string(rwSinceRe) + " precede it.");
                checkUnusedMoney(r, efw2::kUnusedRtMoney.data(), efw2::kUnusedRtMoney.size(), kRtMoneyLength, problems);
                for (const MoneyField& m : kMoneyFields) {
                    const auto box = std::string(kW2Boxes[static_cast<std::size_t>(m.box)].number);
                    auto v = digitsField(r.text, m.rt, kRtMoneyLength);
                    const std::int64_t sum = sinceRe[static_cast<std::size_t>(m.box)];
                    if (!v)
                        problems.push_back(at(r.line) + ": the total of box " + box + " is not digits.");
                    else if (static_cast<std::int64_t>(*v) != sum)
                        problems.push_back(at(r.line) + ": the total of box " + box + " is " +
                                           centsText(static_cast<std::int64_t>(*v)) + "; the RW records add up to " +
                                           centsText(sum) + ".");
                    // Every RT's readable totals are added into out.totals, so a file with several
                    // employers yields grand totals.
                    if (v) out.totals[static_cast<std::size_t>(m.box)] += static_cast<std::int64_t>(*v);
                }
            }
            expect = Expect::AfterRT;
        } else if (code == "RS") {
            // An RS belongs to the latest RW; the walk admits an RS only right after an RW or its
            // RO and RS records.
            readRS(r, out.employees.empty() ? nullptr : &out.employees.back(), problems);
        } else if (code == "RF") {
            if (whole) {
                auto count = digitsField(r.text, kRfCountStart, kRfCountLength);
                // The count at positions 8-16 must equal all RW records in the file.
                if (!count || *count != rwAll)
                    problems.push_back(at(r.line) + ": the RF record counts " +
                                       (count ? std::to_string(*count) : std::string("no number of")) +
                                       " RW records; the file has " + std::to_string(rwAll) + ".");
            }
            expect = Expect::Done;
        }
    }
    if (expect != Expect::Done) problems.push_back("The file ends before its final record RF.");
    return problems;
}

namespace {

// The state records read for an employee against the W-2's lines marked for the file.
void checkStates(const W2Figures& f, const std::vector<W2StateLine>& got, std::vector<std::string>& problems) {
    std::vector<W2StateLine> want;
    for (const W2StateLine& l : f.states)
        if (l.stateRecord) want.push_back(l);
    // A count mismatch is reported once and the per-line checks are skipped, since lines are
    // paired by position.
    if (got.size() != want.size()) {
        problems.push_back("Employee " + f.base + ": the file holds " + std::to_string(got.size()) +
                           " state records; the W-2 has " + std::to_string(want.size()) + " state lines.");
        return;
    }
    for (std::size_t i = 0; i < want.size(); ++i) {
        const W2StateLine& w = want[i];
        const W2StateLine& g = got[i];
        const std::string who = "Employee " + f.base + ", state " + w.state;
        if (g.state != w.state) problems.push_back(who + ": the file's state record is for " + g.state + ".");
        // The W-2's ID is trimmed, upper-cased and cut to 20 characters first, the form the RS
        // field holds.
        if (g.stateId != upper(trimmed(w.stateId)).substr(0, efw2::kRsAccountLength))
            problems.push_back(who + ": the file's account number is \"" + g.stateId + "\", the W-2's \"" + w.stateId +
                               "\".");
        if (g.wages != w.wages)
            problems.push_back(who + ", box 16: the file says " + centsText(g.wages) + ", the W-2 " +
                               centsText(w.wages) + ".");
        if (g.tax != w.tax)
            problems.push_back(who + ", box 17: the file says " + centsText(g.tax) + ", the W-2 " + centsText(w.tax) +
                               ".");
    }
}

}  // namespace

// Reads the file, then compares it with the employer, the year and the W-2 figures; read problems
// come first in the list, then comparison problems.
std::vector<std::string> checkEfw2(std::string_view text, const EmployerRecord& employer, int year,
                                   const std::vector<W2Figures>& employees) {
    Efw2Contents got;
    std::vector<std::string> problems = readEfw2(text, got);
    // got.year and got.ein hold what the last RE carried.
    if (got.year != year)
        problems.push_back("The file is for the tax year " + std::to_string(got.year) + ", not " +
                           std::to_string(year) + ".");
    // The employer's EIN is reduced by einDigits, as einOf does, before the comparison.
    const std::string ein = einDigits(employer.ein);
    if (got.ein != ein) problems.push_back("The file's EIN is " + got.ein + "; the employer's is " + ein + ".");
    if (got.employees.size() != employees.size())
        problems.push_back("The file holds " + std::to_string(got.employees.size()) + " W-2s; the year has " +
                           std::to_string(employees.size()) + ".");
    // Employees are matched by SSN, not by position; an employee whose SSN ssnDigits rejects never
    // matches, so it cannot pair with the empty SSN of a short RW.
    for (const W2Figures& f : employees) {
        const std::string ssn = ssnDigits(f.ssn);
        auto it = std::find_if(got.employees.begin(), got.employees.end(),
                               [&](const Efw2Contents::Employee& e) { return !ssn.empty() && e.ssn == ssn; });
        if (it == got.employees.end()) {
            problems.push_back("The file has no W-2 for employee " + f.base + " (SSN \"" + f.ssn + "\").");
            continue;
        }
        for (const MoneyField& m : kMoneyFields) {
            const std::size_t i = static_cast<std::size_t>(m.box);
            if (it->amounts[i] != f.amounts[i])
                problems.push_back("Employee " + f.base + ", box " + std::string(kW2Boxes[i].number) +
                                   ": the file says " + centsText(it->amounts[i]) + ", the W-2 " +
                                   centsText(f.amounts[i]) + ".");
        }
        checkStates(f, it->states, problems);
    }
    // The file's totals are compared with w3Totals over all the year's employees, not only with
    // the RW sums that readEfw2 checked.
    const W2Amounts w3 = w3Totals(employees);
    for (const MoneyField& m : kMoneyFields) {
        const std::size_t i = static_cast<std::size_t>(m.box);
        if (got.totals[i] != w3[i])
            problems.push_back("The total of box " + std::string(kW2Boxes[i].number) + " is " +
                               centsText(got.totals[i]) + "; the W-3 says " + centsText(w3[i]) + ".");
    }
    return problems;
}

}  // namespace qv
