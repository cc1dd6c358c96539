/*
 * Turns a requested filing kind and period into a Filing: the employer's record, its other states'
 * accounts and the year's pay are read, the figures and report are built, and deposit lines are
 * added. The first failure stops it with a message in *message when one is wanted, leaving the
 * caller's Filing as it was. Also parses the typed quarter, either loosely or as a strict
 * six-character code.
 */
#include "forms/filings/filings.h"

#include <algorithm>
#include <cctype>

#include "common/messages.h"
#include "engine/books/futa_credit.h"
#include "forms/books/filing_deposits.h"

namespace qv {

namespace {

// The credit reduction, in percent, of each state the year's wages were paid
// in that has one in the year's file; `problem` set when the line is damaged.
std::map<std::string, double> creditReductions(const std::filesystem::path& folder, const FilingYear& year,
                                               std::string* problem) {
    std::map<std::string, double> percents;
    for (const FiledEmployee& e : year.employees)
        for (const FiledPeriod& p : e.periods) {
            // Each state is looked up once, however many periods it appears in.
            if (percents.count(p.state)) continue;
            Rate rate;
            if (!futaCreditReduction(folder, year.year, p.state, rate, problem)) return {};
            // Billionths over 1e7 give percent: 6,000,000 billionths is 0.6 %.
            percents[p.state] = static_cast<double>(rate.billionths()) / 1e7;
        }
    return percents;
}

}  // namespace

// Accepts "2026Q3", "2026 q3", "2026-Q3" and "Q3 2026" (gathered as "Q32026"); the year and
// quarter are written only when the text is accepted.
bool parseQuarter(std::string_view text, int& year, int& quarter) {
    // Spaces are the typist's; a dash only as the one between the year and
    // the quarter ("2026-Q2"): "2026Q-1" or "-2026Q1" is no quarter.
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        // A dash is kept only when exactly four characters precede it and a Q follows straight
        // after, so "2026- Q3" is refused.
        if (c == '-' && !(s.size() == 4 && i + 1 < text.size() && (text[i + 1] == 'Q' || text[i + 1] == 'q')))
            return false;
        if (c != '-') s.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    auto digits = [](std::string_view d) {
        if (d.size() != 4) return -1;
        int v = 0;
        for (char c : d) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    int y = -1, q = -1;
    if (s.size() == 6 && s[4] == 'Q') {
        y = digits(std::string_view(s).substr(0, 4));
        // A letter in place of the quarter digit gives a number outside 1 to 4, which the range
        // check refuses.
        q = s[5] - '0';
    } else if (s.size() == 6 && s[0] == 'Q') {
        q = s[1] - '0';
        y = digits(std::string_view(s).substr(2));
    }
    if (y < 1900 || y > 9999 || q < 1 || q > 4) return false;
    year = y;
    quarter = q;
    return true;
}

// Only the plain form: four digits, Q or q, one digit, with no spaces, dash or leading Q;
// parseQuarter then checks the ranges.
bool parseQuarterCode(std::string_view text, int& year, int& quarter) {
    if (text.size() != 6 || (text[4] != 'Q' && text[4] != 'q')) return false;
    for (std::size_t i : {0, 1, 2, 3, 5})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return parseQuarter(text, year, quarter);
}

bool makeFiling(const std::filesystem::path& folder, const FilingRequest& request, Filing& out, std::string* message) {
    Filing f;
    std::string problem;
    if (!loadEmployer(folder, f.employer, &problem)) {
        if (message) *message = noEmployerMessage(problem);
        return false;
    }
    std::vector<EmployerStateAccount> accounts;
    if (!loadEmployerStates(folder, accounts, &problem)) {
        if (message) *message = problem;
        return false;
    }
    FilingYear year;
    if (!readFilingYear(folder, request.year, year, &problem)) {
        if (message) *message = filingNotReadMessage(problem);
        return false;
    }
    settleWorkStates(year, f.employer.state);
    switch (request.kind) {
    case FilingKind::Form941:
        // The employer's schedule decides between the monthly lines and Schedule B.
        f.f941 = form941(year, request.quarter, f.employer.schedule == kScheduleSemiweekly);
        f.report = report941(f.employer, f.f941);
        f.periods = f.f941.periods;
        break;
    case FilingKind::Form940:
        f.f940 = form940(year, creditReductions(folder, year, &problem));
        // On a damaged credit reduction line creditReductions returns an empty map with `problem`
        // set; the figures already made are then dropped.
        if (!problem.empty()) {
            if (message) *message = filingNotReadMessage(problem);
            return false;
        }
        f.report = report940(f.employer, f.f940);
        f.periods = f.f940.periods;
        break;
    case FilingKind::Sui:
        f.sui = suiReport(year, request.quarter, f.employer.suiRate, f.employer.suiBase);
        f.periods = f.sui.periods;
        // Taken when more than one state was paid, or the only one is not the employer's own.
        if (const auto states = statesPaid(year, request.quarter, f.employer.state);
            states.size() > 1 || (states.size() == 1 && states.front() != f.employer.state)) {
            // Each state's wages at that state's rate and base, with its account.
            for (const std::string& state : states) {
                const auto account = accountOfState(f.employer, accounts, state);
                SuiFigures one = suiReport(year, request.quarter, account ? account->suiRate : 0,
                                           account ? account->suiBase : 0, state);
                one.account = account ? account->suiId : std::string();
                f.suiStates.push_back(std::move(one));
            }
            // A single other state's figures also become f.sui.
            if (f.suiStates.size() == 1) f.sui = f.suiStates.front();
            f.report = reportSuiStates(f.employer, f.suiStates);
            // Each state without an account line gets a note, since its figures used a rate and
            // base of 0.
            for (const SuiFigures& one : f.suiStates)
                if (!accountOfState(f.employer, accounts, one.state))
                    f.report.notes.push_back(one.state +
                                             " has no account in the \"Employer\" window: its rate and base are 0.");
        } else {
            // A line of the employer's own state in EmployerStates.sav takes Employer.sav's place.
            const auto own = std::find_if(accounts.begin(), accounts.end(),
                                          [&](const EmployerStateAccount& a) { return a.state == f.employer.state; });
            if (own != accounts.end()) {
                f.sui = suiReport(year, request.quarter, own->suiRate, own->suiBase);
                f.sui.state = own->state;
                f.sui.account = own->suiId;
            }
            f.report = reportSui(f.employer, f.sui);
        }
        break;
    }
    // Runs for every kind; a failure here discards the whole filing.
    if (!addDepositLines(folder, f, &problem)) {
        if (message) *message = filingNotReadMessage(problem);
        return false;
    }
    // Replaces the caller's Filing only after every step succeeded.
    out = std::move(f);
    return true;
}

}  // namespace qv
