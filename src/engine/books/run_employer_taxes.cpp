/*
 * Figures one pay date's employer taxes for a run by putting the run's ledger texts into the year
 * read from the folder. It then runs the whole books computation, so each share follows every
 * earlier pay date of the year. Each pay-date result is copied back to its ledger's position.
 */
#include "engine/books/run_employer_taxes.h"

#include <algorithm>
#include <unordered_map>

#include "common/record_line.h"
#include "engine/books/journal.h"
#include "engine/ledger/opening_balances.h"

namespace qv {

bool runEmployerTaxes(const std::filesystem::path& folder, const Date& payDate, const std::vector<RunLedger>& ledgers,
                      std::vector<EmployeePeriodTaxes>& out, std::string* problem) {
    FilingYear filing;
    if (!readFilingYear(folder, payDate.year, filing, problem)) return false;
    // A run pays a thousand employees: each is found by its name, not by a
    // walk through all of them (the first of a name, as before).
    std::unordered_map<std::string, FiledEmployee*> filed;
    for (FiledEmployee& f : filing.employees) filed.try_emplace(f.base, &f);
    for (const RunLedger& l : ledgers) {
        const auto found = filed.find(l.employee);
        // A ledger whose employee is not in the filing year is skipped and keeps zero taxes.
        if (found == filed.end()) continue;
        FiledEmployee* e = found->second;
        YearLedger ledger;
        try {
            readYearLedgerText(l.text, l.employee + std::string(ledgerExtension(l.schedule)), l.schedule, ledger);
        } catch (const RecordReadError& err) {
            if (problem) *problem = err.fileName() + ": " + err.what();
            return false;
        }
        OpeningBalances opening;
        if (!loadOpeningBalances(folder, l.employee, payDate.year, opening, problem)) return false;
        PeriodStates recorded;
        if (!periodStatesOfYear(folder, l.employee, payDate.year, recorded, problem)) return false;
        // Only the periods of this ledger's schedule are swapped; the employee's other schedules
        // stay as filed.
        std::erase_if(e->periods, [&](const FiledPeriod& p) { return p.schedule == l.schedule; });
        addLedgerPeriods(*e, ledger, l.schedule, payDate.year, filing.payroll, opening, recorded);
    }
    BooksYear books;
    if (!booksOfYear(folder, std::move(filing), books, problem)) return false;
    std::unordered_map<std::string, std::vector<std::size_t>> lineOf;
    for (std::size_t i = 0; i < ledgers.size(); ++i) lineOf[ledgers[i].employee].push_back(i);
    // Indexed like `ledgers` and default-built, so a ledger with no period on `payDate` keeps zero
    // taxes.
    std::vector<EmployeePeriodTaxes> taxes(ledgers.size());
    for (const PayDateTaxes& d : books.taxes) {
        if (!(d.payDate == payDate)) continue;
        for (const EmployeePeriodTaxes& t : d.employees) {
            const auto lines = lineOf.find(t.employee);
            if (lines == lineOf.end()) continue;
            for (std::size_t i : lines->second)
                if (ledgers[i].schedule == t.period->schedule) {
                    taxes[i] = t;
                    // Cleared because it points into `books`, which is gone once this returns.
                    taxes[i].period = nullptr;
                }
        }
    }
    out = std::move(taxes);
    return true;
}

}  // namespace qv
