#include "engine/filings/w2.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/employee_list.h"
#include "engine/employee/profile_files.h"
#include "engine/federal/tax_year.h"
#include "engine/filings/employer.h"
#include "engine/filings/employer_states.h"
#include "engine/filings/filing_year.h"
#include "engine/ledger/ledger_years.h"
#include "engine/statetax/period_state.h"

namespace qv {

namespace {

// Currency to whole cents, half a cent away from zero.
std::int64_t cents(Currency c) { return static_cast<std::int64_t>(divideHalfAway(c.units(), 100)); }

// The profile's texts that only stand in for what was never typed.
std::string typedOrEmpty(const std::string& text, std::string_view placeholder) {
    return text == placeholder ? std::string() : text;
}

// "Springfield, IL 62701" -> "Springfield".
std::string cityOf(std::string_view cityStateZip) {
    std::string_view s = cityStateZip;
    if (auto comma = s.find(','); comma != std::string_view::npos)
        s = s.substr(0, comma);
    else {
        // "Springfield IL 62701": everything before the state and ZIP.
        for (int i = 0; i < 2; ++i) {
            while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
            if (auto blank = s.rfind(' '); blank != std::string_view::npos) s = s.substr(0, blank);
        }
    }
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// What the boxes add up, exactly.
struct Sums {
    Currency federalWages, ssWages, ssTips, medicareWages, stateWages, localWages;
    Currency fed, ss, medicare, kplan, state, city;

    // One period: its wages as periodWages found them, its withholdings as
    // the ledger holds them.
    void add(const PeriodWages& w, Currency stateTax, Currency cityTax, const RowAmounts& paid) {
        federalWages += w.federal;
        ssWages += w.socialSecurity;
        ssTips += w.ssTips;
        medicareWages += w.medicare;
        stateWages += w.state;
        localWages += w.local;
        fed += paid.fedTax;
        ss += paid.socSec;
        medicare += paid.medicare;
        kplan += paid.kPlan;
        state += stateTax;
        city += cityTax;
    }
};

// The state wages and tax of each state, in the order of each state's first
// pay date.
struct StateSums {
    struct One {
        std::string state;
        Date first;
        Currency wages, tax;
    };
    std::vector<One> states;

    One& of(const std::string& state, const Date& date) {
        auto it = std::find_if(states.begin(), states.end(), [&](const One& o) { return o.state == state; });
        if (it == states.end()) return states.emplace_back(One{state, date, {}, {}});
        if (before(date, it->first)) it->first = date;
        return *it;
    }
    void add(const std::string& state, const Date& date, Currency wages, Currency tax) {
        One& one = of(state, date);
        one.wages += wages;
        one.tax += tax;
    }
    // Into the state paid first (`state` when none was paid).
    void addFirst(const std::string& state, Currency wages, Currency tax) {
        std::sort(states.begin(), states.end(), [](const One& a, const One& b) { return before(a.first, b.first); });
        One& one = states.empty() ? states.emplace_back(One{state, Date{}, {}, {}}) : states.front();
        one.wages += wages;
        one.tax += tax;
    }
};

bool blankRow(const LedgerRow& r) {
    LedgerRow empty;
    empty.YrDate = r.YrDate;
    return r == empty;
}

}  // namespace

W2Figures w2FiguresOf(const W2Sources& s, const PayrollFigures& figures, std::vector<std::string>* skipped) {
    const EmployeeProfile& e = s.profile;
    const int year = figures.year;
    Sums sum;
    StateSums byState;
    const OpeningBalances& o = s.opening;
    const PeriodWages opening = openingWages(o, e, figures);
    sum.add(opening, o.State, o.City, openingAmounts(o));
    std::optional<Date> first;
    std::string locality;

    for (const W2Sources::Ledger& l : s.ledgers) {
        // The calculation's wage-base tests read the year's gross so far,
        // opening balances included.
        YearSoFar soFar{o.Gross, o.SS};
        for (int i = 0; i < activeSlots(l.weekly); ++i) {
            const LedgerRow& row = l.ledger.rows[static_cast<std::size_t>(i)];
            if (blankRow(row)) continue;
            if (payDateYear(row.YrDate) != year) {
                if (skipped)
                    skipped->push_back(s.base + ": period " + std::to_string(i + 1) + " (\"" + row.YrDate +
                                       "\") is not dated in " + std::to_string(year) + " and is left out.");
                continue;
            }
            const RowAmounts paid = rowAmounts(row);
            const PeriodWages w = periodWages(row, e, figures, soFar);
            sum.add(w, centsShown(row.YrState), centsShown(row.YrCity), paid);
            const std::optional<Date> date = parseShortDate(row.YrDate);
            const PeriodState* recorded = date ? periodStateOn(s.periodStates, *date) : nullptr;
            byState.add(recorded ? recorded->state : s.state, *date, w.state, centsShown(row.YrState));
            if (recorded && !recorded->locality.empty() && (!first || !before(*date, *first))) {
                first = date;
                locality = recorded->locality;
            }
        }
    }
    // The opening balances were paid before the first period kept here.
    byState.addFirst(s.state, opening.state, o.State);

    W2Figures f;
    f.base = s.base;
    f.name = typedOrEmpty(e.EmpName, "Employee's Name");
    f.address = typedOrEmpty(e.EmpAddress, "Employee's Address for Check");
    f.cityStateZip = typedOrEmpty(e.EmpCityStateZip, "City, State Zip Code");
    f.ssn = typedOrEmpty(e.EmpSsn, "Soc Sec #");

    f[W2Box::Wages] = cents(sum.federalWages);
    f[W2Box::FederalTax] = cents(sum.fed);
    f[W2Box::SsTips] = cents(sum.ssTips);
    f[W2Box::SsWages] = cents(sum.ssWages) - f[W2Box::SsTips];
    f[W2Box::SsTax] = cents(sum.ss);
    f[W2Box::MedicareWages] = cents(sum.medicareWages);
    f[W2Box::MedicareTax] = cents(sum.medicare);
    f[W2Box::CodeD] = cents(sum.kplan);
    for (const StateSums::One& one : byState.states) {
        W2StateLine line;
        line.state = one.state;
        line.tax = cents(one.tax);
        if (line.tax != 0) line.wages = cents(one.wages);
        f[W2Box::StateTax] += line.tax;
        f[W2Box::StateWages] += line.wages;
        f.states.push_back(std::move(line));
    }
    f[W2Box::LocalTax] = cents(sum.city);
    if (f[W2Box::LocalTax] != 0) {
        f[W2Box::LocalWages] = cents(sum.localWages);
        f.locality = !locality.empty()              ? locality
                     : e.NonCity == 1 ? s.employerCity
                                      : cityOf(f.cityStateZip);
    }
    return f;
}

bool w2Year(const std::filesystem::path& folder, int year, const std::optional<std::string>& only, W2Year& out,
            std::string* problem) {
    out = {};
    out.year = year;
    PayrollFigures figures;
    if (!payrollFiguresFor(folder, year, figures, problem)) return false;
    std::vector<std::string> bases = employeesOfFolder(folder);
    if (only) {
        if (std::find(bases.begin(), bases.end(), *only) == bases.end()) {
            if (problem) *problem = "There is no employee \"" + *only + "\" in " + folder.string() + ".";
            return false;
        }
        bases = {*only};
    }
    // The employer's city names the locality of non-resident city tax; the
    // W-2s are worked out without an employer record too.
    EmployerRecord employer;
    std::string ignored;
    if (!loadEmployer(folder, employer, &ignored)) employer = EmployerRecord{};
    const std::string employerCity = cityOf(employer.cityStateZip);
    // Box 15's account number is the employer's with the employee's state.
    std::vector<EmployerStateAccount> accounts;
    if (!loadEmployerStates(folder, accounts, problem)) return false;

    for (const std::string& base : bases) {
        W2Sources s;
        s.base = base;
        s.employerCity = employerCity;
        if (!readEmployeeProfile(folder, base, s.profile, problem)) return false;
        if (s.profile.SelfEmp == 1) {
            out.notes.push_back(base + " is self-employed: no W-2.");
            continue;
        }
        // Every schedule: an employee may have changed in the year.
        for (const PaySchedule weekly : kPaySchedules) {
            W2Sources::Ledger l;
            l.weekly = weekly;
            if (!readLedgerOfYear(folder, base, weekly, year, l.ledger, nullptr, problem)) return false;
            s.ledgers.push_back(std::move(l));
        }
        if (!loadOpeningBalances(folder, base, year, s.opening, problem)) return false;
        // The employee's own state, and the county, locality or transit tax
        // the state's rules withheld, from the certificate.
        std::optional<statetax::EmployeeStateCertificate> certificate;
        if (year > kFirstTaxYear) {
            if (!statetax::readCertificateFile(folder, base, certificate, problem)) return false;
            if (!periodStatesOfYear(folder, base, year, s.periodStates, problem)) return false;
        }
        s.state = certificate ? certificate->state : employer.state;
        W2Figures f = w2FiguresOf(s, figures, &out.notes);
        if (certificate) {
            f.state = certificate->state;
            const bool recordedLocality = std::any_of(s.periodStates.begin(), s.periodStates.end(),
                                                      [](const PeriodState& p) { return !p.locality.empty(); });
            if (f[W2Box::LocalTax] != 0 && certificate->useStateRules && !recordedLocality)
                if (std::string name = statetax::localityNameOf(folder, year, *certificate); !name.empty())
                    f.locality = name;
        }
        // Boxes 15 to 17: each state whose tax was withheld, or the
        // certificate's state where it withholds none (Texas), with the
        // employer's account. Each line with figures goes to the EFW2 file as
        // a state record, from the second tax year on, where its state is
        // known (a folder without an employer record has none to name).
        std::erase_if(f.states, [](const W2StateLine& l) { return l.wages == 0 && l.tax == 0; });
        if (f.states.empty() && certificate) f.states.push_back({certificate->state, {}, 0, 0, false});
        for (W2StateLine& line : f.states) {
            const auto account = accountOfState(employer, accounts, line.state);
            line.stateId = account ? account->withholdingId : std::string();
            line.stateRecord = year > kFirstTaxYear && !line.state.empty() && (line.wages != 0 || line.tax != 0);
        }
        const bool paid = std::any_of(f.amounts.begin(), f.amounts.end(), [](std::int64_t v) { return v != 0; });
        if (!paid) {
            out.notes.push_back(base + ": nothing was paid in " + std::to_string(year) + "; no W-2.");
            continue;
        }
        out.employees.push_back(std::move(f));
    }
    return true;
}

}  // namespace qv
