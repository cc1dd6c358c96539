/*
 * Turns a year's taxes by pay date into dated deposit liabilities, then measures recorded deposits
 * against them. depositLiabilities sums each pay date's 941 and state amounts and groups the 941
 * sums into deposit periods under the schedule and the next-day rule. It then folds small quarters
 * into one payment, figures FUTA, state withholding and SUI apart, and sorts everything by due
 * date and kind. applyDeposits fills in paid and late on that list, which periodForDeposit reads
 * to choose a new deposit's period. Grouping only joins neighbouring entries, so pay dates are
 * taken in date order.
 */
#include "engine/books/deposit_calendar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <tuple>

#include "engine/books/business_days.h"

namespace qv {

namespace {

Currency dollars(long long d) { return Currency::fromUnits(d * 10000); }

Date lastOfMonth(int year, int month) { return Date{year, month, daysInMonth(year, month)}; }

// The month after (year, month), as a date's year and month.
std::pair<int, int> monthAfter(int year, int month) {
    return month == 12 ? std::pair{year + 1, 1} : std::pair{year, month + 1};
}

// The day `day` of a month, or its last day when the month is shorter.
Date dayOfMonth(int year, int month, int day) { return Date{year, month, std::min(day, daysInMonth(year, month))}; }

// The last day of a semiweekly period: the Friday of a Wednesday-to-Friday
// period, the Tuesday of a Saturday-to-Tuesday one.
Date semiweeklyEnd(const Date& payDate) {
    const int w = weekday(payDate);
    const int toFriday = (5 - w + 7) % 7;
    const int toTuesday = (2 - w + 7) % 7;
    // Weekdays count from Sunday as 0: a Wednesday, Thursday or Friday pay date runs to that
    // Friday, any other to the next Tuesday; a Saturday (6) goes (2 - 6 + 7) % 7 = 3 days on.
    return addDays(payDate, w >= 3 && w <= 5 ? toFriday : toTuesday);
}

// The third business day after `d`.
Date thirdBusinessDayAfter(const Date& d) {
    Date day = d;
    // Each step skips weekends and holidays, so a period ending on a Friday is due the Wednesday
    // after unless a holiday falls between.
    for (int i = 0; i < 3; ++i) day = nextBusinessDay(day);
    return day;
}

Liability started(DepositKind kind, const Date& payDate, const Date& due, const char* rule) {
    Liability l;
    l.kind = kind;
    l.from = l.to = payDate;
    l.due = due;
    l.rule = rule;
    l.period = periodOf(kind, payDate);
    return l;
}

}  // namespace

std::vector<PayDateLiability> payDateLiabilities(const std::vector<PayDateTaxes>& taxes) {
    std::vector<PayDateLiability> out;
    for (const PayDateTaxes& t : taxes) {
        PayDateLiability d;
        d.payDate = t.payDate;
        for (const EmployeePeriodTaxes& p : t.employees) {
            const RowAmounts& paid = p.period->paid;
            // As the 941's record of liability counts it, period by period.
            d.federal941 += paid.fedTax + paid.socSec + paid.medicare + p.ssMatch + p.medicareMatch;
            d.state += centsShown(p.period->row.YrState);
        }
        out.push_back(d);
    }
    return out;
}

std::vector<Liability> withTheReturn(std::vector<Liability> deposits) {
    std::vector<Liability> out;
    for (std::size_t i = 0; i < deposits.size();) {
        std::size_t end = i;
        Currency quarter;
        bool nextDay = false;
        // Adjacent deposits of one period form a quarter; if any of them came under the next-day
        // rule (matched by its rule text), or the total is 2,500 or more, the quarter's deposits
        // stay as they are.
        for (; end < deposits.size() && deposits[end].period == deposits[i].period; ++end) {
            quarter += deposits[end].amount;
            nextDay = nextDay || deposits[end].rule == "next day";
        }
        if (nextDay || quarter >= dollars(kWithTheReturnDollars)) {
            out.insert(out.end(), deposits.begin() + static_cast<std::ptrdiff_t>(i),
                       deposits.begin() + static_cast<std::ptrdiff_t>(end));
        } else {
            Liability l = deposits[i];
            // Otherwise they become one liability: Q1 deposits of 800 and 900 make 1,700, spanning
            // the first to the last pay date and due with the Q1 return.
            l.to = deposits[end - 1].to;
            l.amount = quarter;
            l.due = returnDue(l.from);
            l.rule = "with the return";
            out.push_back(l);
        }
        i = end;
    }
    return out;
}

Date returnDue(const Date& payDate) {
    // quarterOf times 3 is the quarter's last month: a February pay date gives March, so the
    // return is due April 30, moved past a weekend or holiday; the fourth quarter's falls in
    // January of the next year.
    const auto [y, m] = monthAfter(payDate.year, quarterOf(payDate) * 3);
    return onOrNextBusinessDay(lastOfMonth(y, m));
}

Date semiweeklyDue(const Date& payDate) { return thirdBusinessDayAfter(semiweeklyEnd(payDate)); }

Date monthlyDue(int year, int month) {
    const auto [y, m] = monthAfter(year, month);
    return onOrNextBusinessDay(Date{y, m, 15});
}

std::vector<Liability> federalDeposits(const std::vector<PayDateLiability>& dates, bool semiweekly) {
    std::vector<Liability> out;
    // Kept as a copy because crossing the next-day threshold switches the rest of the year to
    // semiweekly.
    bool semi = semiweekly;
    std::optional<Liability> open;
    std::tuple<int, int, int, int> openKey{};
    for (const PayDateLiability& d : dates) {
        if (d.federal941 == Currency()) continue;
        const Date& p = d.payDate;
        const Date end = semiweeklyEnd(p);
        // A deposit period never spans two quarters.
        const auto key = semi ? std::tuple{end.year, end.month, end.day, (p.month - 1) / 3}
                              : std::tuple{p.year, p.month, 0, 0};
        if (open && key != openKey) {
            out.push_back(*open);
            open.reset();
        }
        if (!open) {
            // The due date comes from the first pay date of the period; later pay dates only widen
            // it.
            open = semi ? started(DepositKind::Federal941, p, semiweeklyDue(p), "semiweekly")
                        : started(DepositKind::Federal941, p, monthlyDue(p.year, p.month), "monthly");
            openKey = key;
        }
        open->to = p;
        open->amount += d.federal941;
        // The sum includes earlier pay dates of the same open period. Once it reaches 100,000,
        // that deposit closes and is due the next business day. The next pay date then opens a new
        // one, even within the same period.
        if (open->amount >= dollars(kNextDayThresholdDollars)) {
            open->due = nextBusinessDay(p);
            open->rule = "next day";
            out.push_back(*open);
            open.reset();
            semi = true;
        }
    }
    if (open) out.push_back(*open);
    return out;
}

namespace {

std::vector<Liability> futaDeposits(const std::vector<PayDateTaxes>& taxes) {
    std::vector<Liability> out;
    if (taxes.empty()) return out;
    const int year = taxes.front().payDate.year;
    std::array<Currency, 4> quarters{};
    std::array<std::optional<std::pair<Date, Date>>, 4> spans{};
    Currency reduction;
    for (const PayDateTaxes& t : taxes) {
        const std::size_t q = static_cast<std::size_t>(quarterOf(t.payDate) - 1);
        quarters[q] += t.futa;
        reduction += t.futaCreditReduction;
        if (!spans[q]) spans[q] = std::pair{t.payDate, t.payDate};
        spans[q]->second = t.payDate;
    }
    // The credit reduction is figured for the year and paid with the last quarter.
    quarters[3] += reduction;
    Currency carried;
    std::optional<Date> carriedFrom;
    for (std::size_t q = 0; q < 4; ++q) {
        // Amounts carried from earlier quarters count with this one, and the span starts at the
        // earliest of them: 300 in Q1 and 250 in Q2 make 550, above 500, so one deposit from Q1's
        // first pay date is due July 31.
        const Currency owed = carried + quarters[q];
        if (spans[q] && !carriedFrom) carriedFrom = spans[q]->first;
        if (owed == Currency()) continue;
        // Only the first three quarters carry; whatever is owed in the fourth becomes a liability,
        // labelled with the return when it is 500 or less.
        if (q < 3 && owed <= dollars(kFutaCarryDollars)) {
            carried = owed;
            continue;
        }
        const int lastMonth = static_cast<int>(q) * 3 + 3;
        const auto [y, m] = monthAfter(year, lastMonth);
        Liability l;
        l.kind = DepositKind::Futa940;
        l.from = carriedFrom ? *carriedFrom : Date{year, 1, 1};
        l.to = spans[q] ? spans[q]->second : l.from;
        // When this quarter had no pay dates, the span ends at the last pay date of the latest
        // earlier quarter that had some.
        for (std::size_t k = q; !spans[q] && k-- > 0;)
            if (spans[k]) {
                l.to = spans[k]->second;
                break;
            }
        l.due = onOrNextBusinessDay(lastOfMonth(y, m));
        l.rule = owed > dollars(kFutaCarryDollars) ? "quarterly" : "with the return";
        l.period = std::to_string(year);
        l.amount = owed;
        out.push_back(l);
        carried = Currency();
        carriedFrom.reset();
    }
    return out;
}

Date stateDue(const StateSchedule& s, const Date& p) {
    const int lastMonth = ((p.month - 1) / 3) * 3 + 3;
    switch (s.frequency) {
    case StateFrequency::Monthly: {
        const auto [y, m] = monthAfter(p.year, p.month);
        return onOrNextBusinessDay(dayOfMonth(y, m, s.dueDay));
    }
    case StateFrequency::Quarterly: {
        const auto [y, m] = monthAfter(p.year, lastMonth);
        return onOrNextBusinessDay(dayOfMonth(y, m, s.dueDay));
    }
    case StateFrequency::Semiweekly:
        return semiweeklyDue(p);
    case StateFrequency::Annual:
        return onOrNextBusinessDay(dayOfMonth(p.year + 1, 1, s.dueDay));
    }
    // Reached only by a frequency outside the four cases, which then falls due on the pay date
    // itself.
    return p;
}

std::vector<Liability> stateDeposits(const std::vector<PayDateLiability>& dates, const StateSchedule& s) {
    std::vector<Liability> out;
    for (const PayDateLiability& d : dates) {
        if (d.state == Currency()) continue;
        const Date due = stateDue(s, d.payDate);
        // Pay dates due the same day in the same quarter are one deposit.
        if (!out.empty() && out.back().due == due && out.back().period == periodOf(DepositKind::State, d.payDate)) {
            out.back().to = d.payDate;
            out.back().amount += d.state;
            continue;
        }
        Liability l = started(DepositKind::State, d.payDate, due, "");
        l.rule = std::string(stateFrequencyName(s.frequency));
        for (char& c : l.rule) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        l.amount = d.state;
        out.push_back(l);
    }
    return out;
}

std::vector<Liability> suiDeposits(const std::vector<PayDateTaxes>& taxes) {
    std::vector<Liability> out;
    for (const PayDateTaxes& t : taxes) {
        if (t.sui == Currency()) continue;
        const int lastMonth = (quarterOf(t.payDate) - 1) * 3 + 3;
        const auto [y, m] = monthAfter(t.payDate.year, lastMonth);
        const Date due = onOrNextBusinessDay(lastOfMonth(y, m));
        // Every pay date of a quarter shares one due date, so this makes one SUI liability per
        // quarter.
        if (out.empty() || !(out.back().due == due)) out.push_back(started(DepositKind::Sui, t.payDate, due, "quarterly"));
        out.back().to = t.payDate;
        out.back().amount += t.sui;
    }
    return out;
}

}  // namespace

std::vector<Liability> depositLiabilities(const CalendarInput& in) {
    const std::vector<PayDateLiability> dates = payDateLiabilities(in.taxes);
    // Only the 941 deposits go through withTheReturn; FUTA and SUI are figured from the raw taxes
    // rather than the per-pay-date sums.
    std::vector<Liability> all = withTheReturn(federalDeposits(dates, in.semiweekly));
    for (auto* part : {&futaDeposits}) {
        auto more = part(in.taxes);
        all.insert(all.end(), more.begin(), more.end());
    }
    auto state = stateDeposits(dates, in.state);
    all.insert(all.end(), state.begin(), state.end());
    auto sui = suiDeposits(in.taxes);
    all.insert(all.end(), sui.begin(), sui.end());
    // Ties on due date go by the kind's enum order; stable sorting keeps each part's own order
    // beyond that.
    std::stable_sort(all.begin(), all.end(), [](const Liability& a, const Liability& b) {
        if (!(a.due == b.due)) return before(a.due, b.due);
        return static_cast<int>(a.kind) < static_cast<int>(b.kind);
    });
    return all;
}

void applyDeposits(std::vector<Liability>& liabilities, const std::vector<DepositMade>& deposits) {
    std::vector<const DepositMade*> ordered;
    for (const DepositMade& d : deposits) ordered.push_back(&d);
    // Deposits are applied in date order; those on one date keep their order in the file.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DepositMade* a, const DepositMade* b) { return before(a->date, b->date); });
    for (Liability& l : liabilities) {
        l.paid = Currency();
        l.late = false;
    }
    for (const DepositMade* d : ordered) {
        Currency left = d->amount;
        Liability* last = nullptr;
        for (Liability& l : liabilities) {
            if (l.kind != d->kind || l.period != d->period) continue;
            last = &l;
            const Currency open = l.amount - l.paid;
            if (open <= Currency() || left == Currency()) continue;
            const Currency part = std::min(open, left);
            l.paid += part;
            left -= part;
            // Late only when the due date is strictly before the deposit's date.
            if (before(l.due, d->date)) l.late = true;
        }
        // An excess stays on the last matching liability, leaving its paid above its amount: 3,000
        // against 1,000 and 1,500 of 2026Q1 leaves the second at 2,000 paid. A deposit matching no
        // liability counts nowhere.
        if (last && left > Currency()) last->paid += left;
    }
}

std::string periodForDeposit(const std::vector<Liability>& liabilities, DepositKind kind, const Date& date) {
    for (const Liability& l : liabilities)
        if (l.kind == kind && l.paid < l.amount) return l.period;
    return periodOf(kind, date);
}

}  // namespace qv
