// The EFW2 writer: one function per record, in the order the file holds them.
#include <algorithm>
#include <map>
#include <tuple>

#include "common/file_io.h"
#include "engine/filings/efw2.h"
#include "engine/filings/efw2_fields.h"

namespace qv {

namespace {

using namespace efw2;

// The employer's fields, each refused once however many records carry it.
struct Submitter {
    std::string ein, userId, company;
    Address address;
    Contact contact;
};

// Every employer field is checked here once. Both the RA and RE records then reuse this result, so
// a bad field is refused once and not twice. A refused field is still returned, possibly empty,
// and the whole text is later dropped by efw2Text.
Submitter submitterOf(Refusal& r, const EmployerRecord& employer) {
    Submitter s;
    s.ein = einOf(r, employer.ein);
    s.userId = bsoUserIdOf(r, employer.bsoUserId);
    s.company = textField(r, "the employer", "name", employer.name, 57, true);
    s.address = splitAddress(r, "the employer", employer.address, employer.cityStateZip);
    s.contact = contactOf(r, employer);
    return s;
}

// Each record becomes its fixed-width text followed by CR LF, so records in the output are
// separated by "\r\n".
std::string line(const Record& rec) { return rec.text() + "\r\n"; }

// Submitter: the employer files for itself (preparer code L), with a program
// of its own (software code 98).
std::string recordRA(const Submitter& s) {
    // The company name and the address are written twice, at two different offsets, from the same
    // Submitter values.
    Record ra("RA");
    ra.put(3, 9, s.ein);
    ra.put(12, 8, s.userId);
    ra.put(29, 1, "0");
    ra.put(36, 2, "98");
    ra.put(38, 57, s.company);
    putAddress(ra, 117, 139, 161, 163, s.address);
    ra.put(217, 57, s.company);
    putAddress(ra, 296, 318, 340, 342, s.address);
    ra.put(396, 27, s.contact.name);
    ra.put(423, 15, s.contact.phone);
    ra.put(446, 40, s.contact.email);
    ra.put(500, 1, "L");
    return line(ra);
}

// Employer: none of the special kinds (N), regular Form 941 employment (R),
// still in business (0), no third-party sick pay (0).
std::string recordRE(const Submitter& s, int year) {
    Record re("RE");
    // The year is clamped to 0..9999 so that the unsigned cast never sees a negative and the value
    // fits four digits. For example, -5 becomes 0. An out-of-range year is refused separately by
    // efw2Text.
    re.number(3, 4, static_cast<std::uint64_t>(std::clamp(year, 0, 9999)));
    re.put(8, 9, s.ein);
    re.put(26, 1, "0");
    re.put(40, 57, s.company);
    putAddress(re, 119, 141, 163, 165, s.address);
    re.put(174, 1, "N");
    re.put(219, 1, "R");
    re.put(221, 1, "0");
    re.put(222, 27, s.contact.name);
    re.put(249, 15, s.contact.phone);
    re.put(279, 40, s.contact.email);
    return line(re);
}

// One employee's wages; adds the amounts to `totals`. `seenSsn` maps each SSN
// written so far to its employee, so a second W-2 for one SSN is refused.
std::string recordRW(Refusal& r, const W2Figures& f, std::map<std::string, std::string>& seenSsn, W2Amounts& totals) {
    const std::string who = employeeWho(f);
    Record rw("RW");
    const std::string ssn = ssnDigits(f.ssn);
    // ssnDigits gives an empty string for anything that is not an SSN. A blank entry and a
    // malformed one get different messages. An empty SSN never enters seenSsn, so two blank SSNs
    // give two "missing" refusals and no duplicate refusal.
    if (ssn.empty())
        r.fail(who, "SSN",
               trimmed(f.ssn).empty() ? "it is missing."
                                      : "\"" + f.ssn + "\" is not a Social Security number (NNN-NN-NNNN).");
    else if (auto [it, fresh] = seenSsn.emplace(ssn, f.base); !fresh)
        r.fail(who, "SSN", "\"" + f.ssn + "\" is also the SSN of employee " + it->second + ".");
    rw.put(3, 9, ssn);
    const PersonName n = splitName(r, who, f.name);
    rw.put(12, 15, n.first);
    rw.put(27, 15, n.middle);
    rw.put(42, 20, n.last);
    rw.put(62, 4, n.suffix);
    putAddress(rw, 88, 110, 132, 134, splitAddress(r, who, f.address, f.cityStateZip));
    for (const MoneyField& m : kMoneyFields) {
        const std::int64_t cents = f[m.box];
        const std::string box = std::string("box ") + std::string(kW2Boxes[static_cast<std::size_t>(m.box)].number);
        // The field holds 11 digits, so the largest amount is 99,999,999,999 cents. A refused
        // amount leaves its field unwritten.
        if (cents < 0)
            r.fail(who, box, centsText(cents) + " is negative; the file carries no negative amounts.");
        else if (cents > 99999999999LL)
            r.fail(who, box, centsText(cents) + " does not fit the file's 11 digits.");
        else
            rw.number(m.rw, kRwMoneyLength, static_cast<std::uint64_t>(cents));
        // A negative amount adds 0, so totals never go negative. An over-large amount still adds
        // in, but any refusal discards the whole text.
        totals[static_cast<std::size_t>(m.box)] += std::max<std::int64_t>(cents, 0);
    }
    // Money fields this writer never fills are written as explicit zeros.
    for (std::size_t start : kUnusedRwMoney) rw.number(start, kRwMoneyLength, 0);
    rw.put(486, 1, "0");
    // Elective deferrals make the employee an active plan participant (box 13).
    rw.put(488, 1, f[W2Box::CodeD] > 0 ? "1" : "0");
    rw.put(489, 1, "0");
    return line(rw);
}

// One state's line of an employee's W-2, after its RW.
std::string recordRS(Refusal& r, const W2Figures& f, const W2StateLine& st, int year) {
    const std::string who = employeeWho(f);
    Record rs("RS");
    const std::string_view code = stateNumericCode(st.state);
    // An unknown state is refused, but its empty code is still placed so the record keeps its
    // shape.
    if (code.empty()) r.fail(who, "box 15", "\"" + st.state + "\" is not a state's two-letter code.");
    rs.put(kRsStateCode, 2, code);
    rs.put(kRsStateCodeAgain, 2, code);
    // The SSN is not re-checked here; the employee's RW has already refused a bad one.
    rs.put(kRsSsn, 9, ssnDigits(f.ssn));
    const PersonName n = splitName(r, who, f.name);
    rs.put(19, 15, n.first);
    rs.put(34, 15, n.middle);
    rs.put(49, 20, n.last);
    rs.put(69, 4, n.suffix);
    putAddress(rs, 95, 117, 139, 141, splitAddress(r, who, f.address, f.cityStateZip));
    rs.put(kRsPeriod, 2, "12");
    rs.number(kRsPeriod + 2, 4, static_cast<std::uint64_t>(std::clamp(year, 0, 9999)));
    rs.put(kRsAccount, kRsAccountLength,
           textField(r, who, st.state + " state ID number", st.stateId, kRsAccountLength, false));
    // Wages (box 16) and tax (box 17) share one check, where negative and over-long amounts get
    // the same message naming the box and state.
    for (const auto& [start, cents, box] :
         {std::tuple{kRsStateWages, st.wages, "box 16"}, std::tuple{kRsStateTax, st.tax, "box 17"}}) {
        if (cents < 0 || cents > 99999999999LL)
            r.fail(who, std::string(box) + " (" + st.state + ")",
                   centsText(cents) + " does not fit the file's 11 digits of an amount of 0 or more.");
        else
            rs.number(start, kRwMoneyLength, static_cast<std::uint64_t>(cents));
    }
    for (std::size_t start : kUnusedRsMoney) rs.number(start, kRwMoneyLength, 0);
    return line(rs);
}

// The employer's totals of its RW records.
std::string recordRT(std::size_t employees, const W2Amounts& totals) {
    Record rt("RT");
    // The count is the number of RW records, the same figure RF carries.
    rt.number(kRtCountStart, kRtCountLength, employees);
    for (const MoneyField& m : kMoneyFields)
        rt.number(m.rt, kRtMoneyLength, static_cast<std::uint64_t>(totals[static_cast<std::size_t>(m.box)]));
    for (std::size_t start : kUnusedRtMoney) rt.number(start, kRtMoneyLength, 0);
    return line(rt);
}

// The final record: the number of RW records in the file.
std::string recordRF(std::size_t employees) {
    Record rf("RF");
    rf.number(kRfCountStart, kRfCountLength, employees);
    return line(rf);
}

}  // namespace

std::optional<std::string> efw2Text(const EmployerRecord& employer, int year, const std::vector<W2Figures>& employees,
                                    std::string* problem) {
    // Refusals are collected as the records are built, not at the first fault, so one run reports
    // every bad field. The order is RA, RE, then each employee's RW followed by its RS records for
    // states marked stateRecord, then RT and RF.
    Refusal r;
    const Submitter s = submitterOf(r, employer);
    if (year < 1000 || year > 9999) r.fail("the employer", "tax year", std::to_string(year) + " is not a year.");
    if (employees.empty()) r.fail("the employer", "employees", "there is no W-2 to file.");

    std::string out = recordRA(s) + recordRE(s, year);
    W2Amounts totals{};
    std::map<std::string, std::string> seenSsn;
    for (const W2Figures& f : employees) {
        out += recordRW(r, f, seenSsn, totals);
        for (const W2StateLine& l : f.states)
            if (l.stateRecord) out += recordRS(r, f, l, year);
    }
    out += recordRT(employees.size(), totals);
    out += recordRF(employees.size());

    // If anything was refused, no text is returned, even though `out` is complete.
    if (r.failed()) {
        if (problem) *problem = r.message();
        return std::nullopt;
    }
    return out;
}

bool writeEfw2(const std::filesystem::path& file, const EmployerRecord& employer, int year,
               const std::vector<W2Figures>& employees, std::string* problem) {
    std::optional<std::string> text = efw2Text(employer, year, employees, problem);
    // efw2Text has already filled `problem`.
    if (!text) return false;
    std::string error;
    // Only a failed write reaches this message, which names the file.
    if (!replaceFile(file, *text, &error)) {
        if (problem) *problem = "The W-2 file \"" + file.string() + "\" was not written: " + error;
        return false;
    }
    return true;
}

}  // namespace qv
