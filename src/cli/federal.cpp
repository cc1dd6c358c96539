// quorvane-cli federal: the federal withholding of one pay period's wages,
// without an employee: by the allowance tables of "Federal18.dtt" (as
// always, and for a tax year of that method), or by the annual tables of a
// tax year file for a Form W-4 from 2020 on or from 2019 or earlier.
#include <cmath>
#include <iostream>
#include <string>

#include "cli/command.h"
#include "cli/report.h"
#include "cli/w4_options.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/federal/annual_withholding.h"
#include "engine/federal/federal_tables.h"
#include "engine/federal/federal_withholding.h"
#include "engine/federal/tax_year_file.h"
#include "engine/paysheet/pay_schedule.h"
#include "forms/federal/federal_files.h"

namespace qv::cli {
namespace {

// CLI11 fills these from the subcommand's options. validate also stores the parsed amount in
// wageAmount, which run and allowanceTax read, so validate must succeed before they run.
struct FederalOptions {
    std::string status;
    bool weekly = false;
    bool biWeekly = false;
    bool semiMonthly = false;
    bool monthly = false;
    std::string exemptions;
    std::string wages;
    float wageAmount = 0;
    int year = 0;  // 0: the allowance tables of Federal18.dtt, as without tax years
    W4Options w4;
};

FederalOptions& opts() {
    static FederalOptions o;
    return o;
}

// Wages as large as this are no pay period's.
constexpr double kMaxWages = 99999999.99;

// Only the exact text 2020 selects the newer form; an empty --w4 follows the 2019-and-earlier
// rules.
bool from2020() { return opts().w4.which == "2020"; }

std::string validate() {
    FederalOptions& o = opts();
    if (!o.w4.which.empty() && o.w4.which != "2019" && o.w4.which != "2020") return "--w4 must be 2019 or 2020.";
    if (from2020()) {
        if (!statusOfName(o.status))
            return "--status must be \"Single or Married filing separately\", \"Married filing jointly\" or "
                   "\"Head of household\" for a Form W-4 from 2020 on.";
        if (o.year == 0) return "--w4 2020 needs --year: the tax year whose annual tables apply.";
        if (!o.exemptions.empty()) return "--exemptions belongs to a Form W-4 from 2019 or earlier.";
    } else {
        if (o.status != "Single" && o.status != "Married") return "--status must be Single or Married.";
        // The allowance count must be a single digit, so "10" and "" are rejected. This is what
        // lets run read it as exemptions[0] - '0'.
        if (o.exemptions.size() != 1 || o.exemptions[0] < '0' || o.exemptions[0] > '9')
            return "--exemptions must be a whole number from 0 to 9.";
        if (o.w4.step2 || o.w4.step3 || o.w4.step4a || o.w4.step4b)
            return "--step2, --step3, --step4a and --step4b belong to a Form W-4 from 2020 on (--w4 2020).";
    }
    // The flags are summed as integers, so exactly one must be set. The message names the
    // semi-monthly and monthly flags only when one of them was given.
    if (o.weekly + o.biWeekly + o.semiMonthly + o.monthly != 1)
        return o.semiMonthly || o.monthly ? "give exactly one of --weekly, --biweekly, --semimonthly and --monthly."
                                          : "give exactly one of --weekly and --biweekly.";
    std::optional<double> w = convertNumber(o.wages);
    if (!w) return "--wages must be an amount, such as 800 or 1,234.56.";
    if (*w < 0 || *w > kMaxWages) return "--wages must be between 0 and 99,999,999.99.";
    // The range check is done on the double. The amount is then narrowed to a float, and a
    // conversion that singleOf refuses becomes 0.
    o.wageAmount = singleOf(*w).value_or(0.0f);
    // A year of 0 means no --year, so the range test applies only when a year was given.
    if (o.year != 0 && (o.year < 1900 || o.year > 9999)) return "--year must be a year such as 2026.";
    return o.w4.check();
}

// The allowance tables: the allowances come off the wages as in the pay
// calculation (no pension or cafeteria plan here), then the status's tables.
int allowanceTax(Session& s, const std::string& tablesFile, Currency extra) {
    const FederalOptions& o = opts();
    App& app = *s.app;
    if (!LoadFederalTables(app, tablesFile)) {
        reportMessages(s.ui);
        return kFailed;
    }
    // The options are written into the shared app profile and period because FederalAllowance and
    // GetFedTax take their inputs from there, not from separate parameters.
    app.profile.FedStatus = o.status;
    app.profile.FedExemptions = o.exemptions;
    app.profile.Weekly = o.weekly;
    app.profile.BiWeekly = o.biWeekly;
    app.period.FedAllow = FederalAllowance(app.federal, app.profile);
    // Taxable wages are the period's wages less the allowance. They are computed in extended
    // precision and stored back as single precision.
    app.period.FedWages = sgl(ext(o.wageAmount) - ext(app.period.FedAllow));
    // The tax starts from zero, so no earlier figure held in the period carries into this one.
    app.period.FedTax = 0;
    GetFedTax(app.federal, app.profile, app.period);
    // Step 4(c)'s extra withholding is added to the table tax, and the sum is rounded to cents for
    // printing.
    const float tax = sgl(ext(app.period.FedTax) + extra.toLongDouble());
    std::cout << formatNumber(roundCents(tax), kFmtAmount) << "\n";
    return kOk;
}

int run(Session& s) {
    const FederalOptions& o = opts();
    App& app = *s.app;
    // The step 4(c) amount serves both methods: it is added after the allowance-table tax, or it
    // is passed into the worksheet.
    const Currency extra = o.w4.amount(o.w4.step4c);
    const bool byCalendar = o.semiMonthly || o.monthly;
    // Without --year only Federal18.dtt is used, and its tables have no semi-monthly or monthly
    // columns. This is reported as a usage error rather than a failure.
    if (o.year == 0 && byCalendar) {
        reportError("federal",
                    "--semimonthly and --monthly need --year: the allowance tables have only weekly and "
                    "bi-weekly columns.");
        return kUsage;
    }
    if (o.year == 0) return allowanceTax(s, std::string(kFederalFileName), extra);
    TaxYear year;
    std::string problem;
    if (!readTaxYearFile(app.folder(), o.year, year, &problem)) {
        reportError("federal", problem);
        return kFailed;
    }
    // A tax year file can still name allowance tables. In that case the weekly and bi-weekly limit
    // and the 2019 form apply, using that year's own tables file.
    if (year.federalMethod == FederalMethod::AllowanceTables) {
        if (byCalendar) {
            reportError("federal",
                        scheduleYearProblem(o.semiMonthly ? PayFrequency::SemiMonthly : PayFrequency::Monthly, o.year));
            return kFailed;
        }
        if (from2020()) {
            reportError("federal", std::to_string(o.year) + " withholds by allowance tables: give --w4 2019.");
            return kFailed;
        }
        return allowanceTax(s, year.allowanceTablesFile, extra);
    }
    Worksheet1AInput in;
    in.wages = Currency::fromSingle(o.wageAmount);
    // The frequency sets the number of periods the annual tables are divided by. Weekly is the
    // fallback when no other flag is set.
    in.periods = PaySchedule(o.semiMonthly ? PayFrequency::SemiMonthly
                             : o.monthly   ? PayFrequency::Monthly
                             : o.biWeekly  ? PayFrequency::BiWeekly
                                           : PayFrequency::Weekly)
                     .periods();
    // For the 2020 form, validate has already checked the status name. Otherwise value_or supplies
    // the single-or-separate default, and legacySingle carries the old Single or Married status.
    in.w4 = o.w4.formW4(statusOfName(o.status).value_or(W4Status::SingleOrSeparate), from2020());
    in.legacySingle = o.status == "Single";
    // validate required a single digit for the 2019 form, so "3" gives 3 allowances.
    in.allowances = from2020() ? 0 : o.exemptions[0] - '0';
    in.step4c = extra;
    // An empty result means the worksheet could not hold the amounts.
    const std::optional<Worksheet1A> w = worksheet1A(year, in);
    if (!w) {
        reportError("federal", "the amounts are too large for the worksheet.");
        return kFailed;
    }
    std::cout << formatNumber(static_cast<double>(w->tax.toLongDouble()), kFmtAmount) << "\n";
    return kOk;
}

Registrar registrar{Command{
    "federal",
    "Federal withholding of one pay period's wages: Federal18.dtt, or a tax year's annual tables (--year)",
    [](CLI::App& sub) {
        FederalOptions& o = opts();
        sub.add_option("--status", o.status,
                       "Filing status: Single or Married; with --w4 2020 \"Single or Married filing separately\", "
                       "\"Married filing jointly\" or \"Head of household\"")
            ->required();
        auto* weekly = sub.add_flag("--weekly", o.weekly, "Weekly pay");
        auto* biWeekly = sub.add_flag("--biweekly", o.biWeekly, "Bi-weekly pay");
        auto* semiMonthly = sub.add_flag("--semimonthly", o.semiMonthly, "Semi-monthly pay (24 periods, --year)");
        auto* monthly = sub.add_flag("--monthly", o.monthly, "Monthly pay (12 periods, --year)");
        // These exclusions make CLI11 reject any pair of frequency flags at parse time; validate
        // still catches the case where none is given.
        weekly->excludes(biWeekly);
        for (auto* f : {weekly, biWeekly, semiMonthly}) f->excludes(monthly);
        for (auto* f : {weekly, biWeekly}) f->excludes(semiMonthly);
        sub.add_option("--exemptions", o.exemptions, "Withholding allowances, 0 to 9 (Form W-4 from 2019 or earlier)");
        sub.add_option("--wages", o.wages, "Gross wages of the period")->required();
        sub.add_option("--year", o.year, "The tax year whose file applies (TaxYearYYYY.txt in the working folder)");
        o.w4.declare(sub, false);
    },
    validate,
    run,
    false,
}};

}  // namespace
}  // namespace qv::cli
