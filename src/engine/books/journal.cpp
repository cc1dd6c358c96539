/*
 * Turns the employer's per-pay-date taxes into balanced journal entries and loads what they need
 * from the working folder. readBooksYear reads a filing year and passes it to booksOfYear. That
 * function loads the employer and its state accounts, settles the work states, builds the
 * unemployment rates and only then runs employerTaxes. journalEntry sums each column of a pay
 * date's ledger rows into splits, and journalOfRange repeats the whole load for each calendar year
 * the range touches.
 */
#include "engine/books/journal.h"

#include "engine/books/business_days.h"

namespace qv {

// Debits are above zero and credits below, so a balanced entry sums to zero.
Currency JournalEntry::balance() const {
    Currency sum;
    for (const Split& s : splits) sum += s.amount;
    return sum;
}

JournalEntry journalEntry(const PayDateTaxes& t) {
    JournalEntry e;
    e.date = t.payDate;
    const std::size_t n = t.employees.size();
    // The count is of the pay date's periods, so an employee paid on two schedules that day counts
    // twice.
    e.description = "Payroll " + shortDate(t.payDate) + " (" + std::to_string(n) + (n == 1 ? " employee)" : " employees)");
    // Each column of the rows to the cent as the ledger shows it.
    Currency gross, tips, fed, ss, medi, state, local, sdi, suiWithheld, net;
    // One sum per deduction column, in the order of kDeductions and kDeductionAccounts below; the
    // three lists must stay aligned.
    std::array<Currency, 7> deductions{};
    for (const EmployeePeriodTaxes& p : t.employees) {
        const LedgerRow& r = p.period->row;
        gross += centsShown(r.YrGross);
        tips += centsShown(r.YrTips);
        fed += centsShown(r.YrFed);
        ss += centsShown(r.YrSS);
        medi += centsShown(r.YrMedi);
        state += centsShown(r.YrState);
        local += centsShown(r.YrCity);
        sdi += centsShown(r.YrSdi);
        suiWithheld += centsShown(r.YrSui);
        net += centsShown(r.YrNet);
        const float LedgerRow::* kDeductions[] = {&LedgerRow::YrMuni,       &LedgerRow::YrBond,  &LedgerRow::YrDues,
                                                  &LedgerRow::YrPen,        &LedgerRow::YrHealthIns,
                                                  &LedgerRow::YrKplan,      &LedgerRow::YrCafe};
        for (std::size_t k = 0; k < deductions.size(); ++k) deductions[k] += centsShown(r.*kDeductions[k]);
    }
    // Zero amounts get no split, so an entry names only the accounts its pay date touched.
    auto add = [&](Account a, Currency amount) {
        if (amount != Currency()) e.splits.push_back({a, amount});
    };
    // With gross 1000.00 and tips 100.00 the wages debit is 900.00.
    add(Account::Wages, gross - tips);
    add(Account::SocialSecurityExpense, t.ssMatch);
    add(Account::MedicareExpense, t.medicareMatch);
    add(Account::FutaExpense, t.futa + t.futaCreditReduction);
    add(Account::SuiExpense, t.sui);
    add(Account::FederalWithholding, Currency() - fed);
    // The liability holds both shares: 62.00 withheld and a 62.00 match give a credit of -124.00.
    add(Account::SocialSecurity, Currency() - ss - t.ssMatch);
    add(Account::Medicare, Currency() - medi - t.medicareMatch);
    add(Account::StateWithholding, Currency() - state);
    add(Account::LocalWithholding, Currency() - local);
    add(Account::Sdi, Currency() - sdi);
    add(Account::SuiWithheld, Currency() - suiWithheld);
    // The same total as the FUTA expense above, credit reduction included, so the two cancel in
    // the balance.
    add(Account::Futa, Currency() - t.futa - t.futaCreditReduction);
    add(Account::Sui, Currency() - t.sui);
    const Account kDeductionAccounts[] = {Account::Deduction5, Account::Deduction6, Account::Deduction7,
                                          Account::Deduction8, Account::Deduction9, Account::KPlan,
                                          Account::Cafeteria};
    for (std::size_t k = 0; k < deductions.size(); ++k) add(kDeductionAccounts[k], Currency() - deductions[k]);
    add(Account::Bank, Currency() - net);
    // A row typed by hand on the ledger screen need not add up; what it
    // lacks is left on the wages so the books still balance and show it.
    const Currency off = e.balance();
    // E.g. columns leaving 0.03 more debit than credit give off = 0.03, the wages split drops by
    // 0.03 and the entry sums to zero.
    if (off != Currency()) {
        bool found = false;
        for (Split& s : e.splits)
            if (s.account == Account::Wages) {
                s.amount -= off;
                found = true;
            }
        // Without a wages split (gross equal to tips), one is put first carrying the whole
        // difference.
        if (!found) e.splits.insert(e.splits.begin(), Split{Account::Wages, Currency() - off});
    }
    return e;
}

std::vector<JournalEntry> journalEntries(const std::vector<PayDateTaxes>& dates, const Date& from, const Date& to) {
    std::vector<JournalEntry> out;
    for (const PayDateTaxes& d : dates)
        if (!before(d.payDate, from) && !before(to, d.payDate)) out.push_back(journalEntry(d));
    return out;
}

bool readBooksYear(const std::filesystem::path& folder, int year, BooksYear& out, std::string* problem) {
    FilingYear filing;
    if (!readFilingYear(folder, year, filing, problem)) return false;
    return booksOfYear(folder, std::move(filing), out, problem);
}

bool booksOfYear(const std::filesystem::path& folder, FilingYear filing, BooksYear& out, std::string* problem) {
    BooksYear b;
    b.filing = std::move(filing);
    std::string why;
    b.hasEmployer = loadEmployer(folder, b.employer, &why);
    // A missing employer file gives an empty record; one that exists but does not load is refused.
    if (!b.hasEmployer && std::filesystem::exists(folder / kEmployerFileName)) {
        if (problem) *problem = why;
        return false;
    }
    if (!b.hasEmployer) b.employer = EmployerRecord{};
    std::vector<EmployerStateAccount> accounts;
    if (!loadEmployerStates(folder, accounts, problem)) return false;
    // Settled on the stored filing before the rates and the taxes are figured from it.
    settleWorkStates(b.filing, b.employer.state);
    UnemploymentRates rates;
    if (!unemploymentRatesOf(folder, b.filing, b.employer, accounts, rates, problem)) return false;
    b.rates = std::move(rates);
    out = std::move(b);
    // The periods point into the filing year where it now lives.
    out.taxes = employerTaxes(out.filing, out.rates);
    return true;
}

bool journalOfRange(const std::filesystem::path& folder, const Date& from, const Date& to,
                    std::vector<JournalEntry>& out, std::string* problem) {
    std::vector<JournalEntry> all;
    // Every year is read in full and journalEntries drops dates outside the range, so a range
    // across New Year keeps both years' dates in order.
    for (int year = from.year; year <= to.year; ++year) {
        BooksYear b;
        // A year that fails refuses the whole range and leaves `out` untouched.
        if (!readBooksYear(folder, year, b, problem)) return false;
        for (JournalEntry& e : journalEntries(b.taxes, from, to)) all.push_back(std::move(e));
    }
    out = std::move(all);
    return true;
}

}  // namespace qv
