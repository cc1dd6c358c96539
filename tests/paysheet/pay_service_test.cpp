// The pay service against the pay sheet: a folder of varied employees, each
// paid once through the pay sheet (Open, the amounts typed, ADD) and once
// through the service on the same files. Every figure and text of the sheet,
// the outcome and every byte of every file the save writes must agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/ledger_posting.h"
#include "engine/ledger/opening_balances.h"
#include "engine/payroll/payroll_pay.h"
#include "engine/paysheet/pay_service.h"
#include "engine/paysheet/pay_sheet_snapshot.h"
#include "forms/employee/new_open_save.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/local/city_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/paysheet/pay_sheet_snapshot.h"
#include "forms/state/state_form.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessApp;
using Method = StateForm::MethodBox;

// Both the folder-making app and every session start from this same date.
constexpr Date kToday{2018, 6, 15};

// One employee of the shared folder. The fields steer how the constructor sets up the files and
// how each test fills the sheet or the service input.
struct Employee {
    const char* name;
    bool weekly;
    std::optional<Method> method;  // none: the bracket table
    float rate;
    const char* status;
    // Eight boxes, typed as written, into the sheet and into the service input alike.
    std::array<std::string, 8> amounts;
    bool ot2x = false;
    // The week typed on the sheet and passed as the service's pay date.
    const char* payDate = "6/15/2018";
    // Extras that reach other parts of the calculation.
    bool nonCity = false;    // non-resident city tax
    bool noCityTax = false;  // "NO LOCAL TAX"
    bool opening = false;    // opening balances for 2018
    bool sdiSui = false;     // SDI and SUI with wage bases
    // Becomes the sheet's ckLouisPrior check, and louisianaPrior in the service input.
    bool louisPrior = false;
    // Ticks the spouse check in the state settings.
    bool spouseWorks = false;
};

// Rows are positional. A long row sets the trailing flags in declaration order: ot2x, payDate,
// nonCity, noCityTax, opening, sdiSui, louisPrior, spouseWorks. Each name becomes an employee's
// file names, so names must differ.
const std::vector<Employee> kEmployees = {
    {"Adams", true, std::nullopt, 12.5f, "Single", {"40", "", "3", "2", "", "", "", ""}},
    {"Baker", false, Method::Oregon, 18.0f, "Married", {"80", "", "", "4", "8", "", "", ""}},
    {"Clark",
     true,
     Method::Missouri,
     22.25f,
     "Married",
     {"40", "", "2", "", "", "8", "", ""},
     true,
     "6/15/2018",
     false,
     false,
     false,
     false,
     false,
     true},
    {"Davis", false, Method::Iowa, 15.0f, "Married", {"72", "", "", "", "8", "", "125.50", ""}},
    {"Evans",
     true,
     Method::Louis,
     31.0f,
     "Single",
     {"40", "", "", "6", "", "", "", ""},
     false,
     "6/15/2018",
     false,
     false,
     false,
     false,
     true},
    {"Foster", false, Method::Mass, 27.5f, "Married", {"80", "", "", "", "", "", "", "10"}},
    {"Garcia", true, Method::Alabama, 9.75f, "Single", {"38.5", "", "", "", "", "", "", ""}},
    {"Hughes", false, Method::Kentucky, 41.0f, "Married", {"80", "", "5", "", "", "", "", ""}, true},
    {"Irwin", true, Method::Utah, 16.4f, "Single", {"40", "", "", "", "", "", "300", ""}},
    {"Jones", false, Method::Wiscon, 23.0f, "Single", {"76", "", "", "3", "", "4", "", ""}},
    {"Kline", true, Method::WisconApril, 20.0f, "Married", {"40", "", "", "", "", "", "", ""}},
    {"Kelly", true, Method::NC, 19.9f, "Married", {"40", "", "", "", "8", "", "", "5"}},
    {"Lopez", false, Method::Ariz, 14.0f, "Single", {"80", "", "", "", "", "", "", ""}},
    // City and non-resident tax, SDI and SUI, opening balances.
    {"Moore",
     true,
     std::nullopt,
     35.0f,
     "Married",
     {"40", "", "", "10", "", "", "", ""},
     false,
     "6/15/2018",
     true,
     false,
     true,
     true},
    {"Nolan",
     false,
     std::nullopt,
     28.0f,
     "Single",
     {"80", "", "", "", "", "", "", ""},
     false,
     "6/15/2018",
     false,
     true},
    // The annual method of 2026.
    {"Owens", true, std::nullopt, 25.0f, "Single", {"40", "", "", "5", "", "", "", ""}, false, "3/6/2026"},
    {"Price",
     false,
     Method::Ariz,
     30.0f,
     "Married",
     {"80", "", "", "", "", "", "200", ""},
     false,
     "3/13/2026",
     true,
     false,
     true,
     true},
    // Refusals: no number, a built-in method for a later year.
    {"Quinn", true, std::nullopt, 10.0f, "Single", {"1.2.3", "", "", "", "", "", "", ""}},
    {"Reyes", true, Method::Oregon, 10.0f, "Single", {"40", "", "", "", "", "", "", ""}, false, "3/6/2026"},
    {"Stone", true, std::nullopt, 10.0f, "Single", {"40", "", "", "", "", "", "", ""}, false, "13/45/2018"},
};

using testing::folderFiles;

// Builds the folder once per test and copies it to pristine. Every session then starts from the
// same bytes.
class PayServiceAgainstPaySheet : public ::testing::Test {
protected:
    PayServiceAgainstPaySheet() {
        // The maker app lives only for the constructor. Its folder survives through the copy into
        // pristine.
        HeadlessApp maker(kToday, "qv_service_make_");
        maker.copyShippedFederalTables();
        maker.copyShippedTaxYears();
        App& app = maker.app;
        app.paySheetForm();
        for (const Employee& e : kEmployees) {
            // Queues the answers that NewUser will ask for: a No, then the employee's name.
            maker.ui.answerNo().answerInput(e.name);
            EXPECT_TRUE(NewUser(app)) << e.name;
            StateForm& d = app.stateForm();
            d.show();
            // Without a method the state settings keep the bracket table.
            if (e.method) d.pressMethodBox(*e.method);
            if (e.spouseWorks) d.setCheck(d.ckSpouse, 1);
            if (e.sdiSui) {
                d.setCheck(d.ckSDI, 1);
                d.txtSDIpercent = "1.2";
                d.txtSDIwageBase = "90000";
                d.txtSUIpercent = "3.4";
                d.txtSUIwageBase = "150";
                d.txtStateAdj = "-2.5";
            }
            // Saves the state settings before the profile is filled in and written below.
            d.OKButton_Click();
            if (e.noCityTax) {
                CityForm& c = app.cityForm();
                c.show();
                c.setNoLocalTax(1);
                c.OKButton_Click();
            }
            // These profile fields are set directly rather than through a form. saveEmployeeFiles
            // then writes them with the rest.
            app.profile.HourRate = e.rate;
            app.profile.Weekly = e.weekly;
            app.profile.BiWeekly = !e.weekly;
            app.profile.FedStatus = e.status;
            app.profile.StateStatus = e.status;
            app.profile.FedExemptions = "1";
            app.profile.StateExemptions = 2;
            app.profile.CrUnion = 5;
            app.profile.HealthIns = 12.34f;
            app.profile.NonCity = e.nonCity ? 1 : 0;
            app.profile.Cafe = e.sdiSui ? 15.0f : 0.0f;
            app.profile.CafeDeductState = e.sdiSui ? 1 : 0;
            app.profile.KPlan = e.sdiSui ? 3.0f : 0.0f;
            EXPECT_TRUE(saveEmployeeFiles(app)) << e.name;
            // The opening balances are written straight to the 2018 file for that employee.
            if (e.opening) {
                OpeningBalances o;
                o.Gross = Currency::fromDouble(61234.56);
                o.Fed = Currency::fromDouble(5000);
                EXPECT_TRUE(replaceFile(openingBalancesPath(maker.dir, e.name, 2018), openingBalancesText(o)));
            }
        }
        // Copies every file byte for byte into pristine.
        for (const auto& [name, content] : folderFiles(maker.dir))
            std::ofstream(pristine / name, std::ios::binary) << content;
    }

    // A fresh app with its own temporary folder, holding a copy of the given folder. The sheet run
    // and the service run therefore never see each other's writes.
    struct Session : HeadlessApp {
        explicit Session(const fs::path& from) : HeadlessApp(kToday, "qv_service_") {
            for (const auto& e : fs::directory_iterator(from)) fs::copy_file(e.path(), dir / e.path().filename());
        }
    };

    // Initialised before the constructor body runs, so the constructor can copy into it.
    testing::TempFolder pristine{"qv_service_pristine_"};
};

// Each employee is paid twice from pristine: once by the form and once by the service. The
// outcome, the messages, the sheet texts and every file the service would write are then compared.
TEST_F(PayServiceAgainstPaySheet, EveryFigureTextAndFileByteEqualTheSheet) {
    for (const Employee& e : kEmployees) {
        SCOPED_TRACE(e.name);
        // The pay sheet, as one-at-a-time calc drives it.
        Session sheetRun(pristine);
        App& app = sheetRun.app;
        app.askToCloseYear = false;
        app.paySheetForm();
        // Queues the file that OpenUser will be handed as the employee's profile.
        sheetRun.ui.answerFile(sheetRun.dir / (std::string(e.name) + ".use"));
        ASSERT_TRUE(OpenUser(app));
        // Drops the messages from opening, so only the calculation's messages are compared with
        // the service's.
        sheetRun.ui.clearShown();
        PaySheetForm& sheet = app.paySheetForm();
        sheet.txtWeek = e.payDate;
        sheet.txtAmount = e.amounts;
        sheet.opt1x = !e.ot2x;
        sheet.opt2x = e.ot2x;
        sheet.ckLouisPrior = e.louisPrior ? 1 : 0;
        const CalcOutcome outcome = sheet.cmdCal_Click();
        const PaySheetSnapshot shown = snapshotPaySheet(app);
        const std::vector<std::string> messages = sheetRun.ui.messages();
        // The folder after the sheet's save, which the service's file bytes are checked against.
        const auto after = folderFiles(sheetRun.dir);

        // The service on the same files.
        Session serviceRun(pristine);
        PayInput in;
        in.amounts = e.amounts;
        in.ot2x = e.ot2x;
        in.payDate = e.payDate;
        in.louisianaPrior = e.louisPrior;
        const PayResult r = payEmployee(serviceRun.dir.path(), e.name, in);

        // The two outcome types are distinct, so they are compared by underlying value.
        EXPECT_EQ(static_cast<int>(r.outcome), static_cast<int>(outcome));
        EXPECT_EQ(r.messages, messages);
        // A refusal must write no file, and there are no figures to compare.
        if (outcome == CalcOutcome::Refused) {
            EXPECT_TRUE(r.files.empty());
            continue;
        }
        EXPECT_EQ(r.sheet.lbTaxDed, shown.lbTaxDed);
        EXPECT_EQ(r.sheet.lbSDI, shown.lbSDI);
        EXPECT_EQ(r.sheet.lbSUI, shown.lbSUI);
        EXPECT_EQ(r.sheet.lbCafe, shown.lbCafe);
        EXPECT_EQ(r.sheet.lbGross, shown.lbGross);
        EXPECT_EQ(r.sheet.lbTaxes, shown.lbTaxes);
        EXPECT_EQ(r.sheet.lbDeduct, shown.lbDeduct);
        EXPECT_EQ(r.sheet.lbNet, shown.lbNet);
        EXPECT_EQ(r.sheet.txtAmount, shown.txtAmount);
        EXPECT_EQ(r.sheet.GrossPay, shown.GrossPay);
        EXPECT_EQ(r.sheet.NetPay, shown.NetPay);
        EXPECT_EQ(r.sheet.TotalOt, shown.TotalOt);
        // These labels are not part of the snapshot, so they are read from the form itself.
        EXPECT_EQ(r.lbOverT, sheet.lbOverT);
        EXPECT_EQ(r.lbTips, sheet.lbTips);
        EXPECT_EQ(r.lbTaxVer, sheet.lbTaxVer);
        EXPECT_GT(r.sheet.GrossPay, 0.0f);
        ASSERT_FALSE(r.files.empty());
        // Every file the service would write must exist after the sheet run with the same bytes.
        // Files only the sheet wrote are not checked.
        for (const FileWrite& f : r.files) {
            const std::string name = f.path.filename().string();
            ASSERT_TRUE(after.count(name)) << name;
            EXPECT_EQ(f.bytes, after.at(name)) << name;
        }
    }
}

// What the service refuses, and why: each refusal writes nothing and names
// its reason, so a caller decides without reading the message.
TEST_F(PayServiceAgainstPaySheet, RefusalsNameTheirReasonAndWriteNothing) {
    // Each case spoils a fresh copy of the folder, or leaves it alone, and pays one employee. It
    // must be refused for the given reason, with exactly one message.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* name;
        std::string payDate;
        PayRefusal reason;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a damaged city file", [](const fs::path& d) { std::ofstream(d / "Adams.cti") << "not a city table"; },
         "Adams", "6/15/2018", PayRefusal::DamagedFile, corruptFileMessage("Adams.cti")},
        {"a name that is no file name", [](const fs::path&) {}, "../Adams", "6/15/2018", PayRefusal::EmployeeName, ""},
        {"a year without tables", [](const fs::path&) {}, "Adams", "1/8/2031", PayRefusal::TaxYear, ""},
        {"a ledger of an earlier year",
         [](const fs::path& d) {
             // Pays 40 hours in June 2018 and posts that period to an empty ledger. The result is
             // written as the employee's year ledger, so a later 2026 pay finds a ledger from
             // 2018.
             PayInput in;
             in.amounts[0] = "40";
             in.payDate = "6/15/2018";
             PayResult first = payEmployee(d, "Adams", in);
             ASSERT_EQ(first.outcome, PayOutcome::Done);
             YearLedger ledger;
             std::string text;
             // postPeriod fills text with the ledger's file content, which is written out
             // unchanged.
             ASSERT_TRUE(postPeriod(ledger, true, 0, first.sheet, &text));
             std::ofstream(d / "Adams.yrw", std::ios::binary) << text;
         },
         "Adams", "1/2/2026", PayRefusal::EarlierYear, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s(pristine);
        c.spoil(s.dir.path());
        // Taken after spoiling, so only what the refused pay writes would count as a change.
        const auto before = folderFiles(s.dir);
        PayInput in;
        in.amounts[0] = "40";
        in.payDate = c.payDate;
        const PayResult r = payEmployee(s.dir.path(), c.name, in);
        EXPECT_EQ(r.outcome, PayOutcome::Refused);
        EXPECT_EQ(r.refusal, c.reason);
        ASSERT_EQ(r.messages.size(), 1u);
        // Cases with an empty expected message check only that exactly one message came back.
        if (!c.message.empty()) {
            EXPECT_EQ(r.messages[0], c.message);
        }
        EXPECT_TRUE(r.files.empty());
        // An earlier-year refusal must also report which year the existing ledger belongs to.
        if (c.reason == PayRefusal::EarlierYear) {
            EXPECT_EQ(r.earlierLedgerYear, 2018);
        }
        EXPECT_EQ(folderFiles(s.dir), before);
    }
}

// Employees worked out side by side give what one at a time gives.
TEST_F(PayServiceAgainstPaySheet, ThreadsChangeNoResult) {
    // One pay year is loaded for 6/15/2018 and shared by two runs over every employee: one run on
    // a single thread and one on four. Results are compared in request order.
    Session s(pristine);
    std::string refusal;
    // On failure refusal receives the reason, which the assertion prints.
    const std::optional<PayYear> year = loadPayYear(s.dir.path(), "6/15/2018", &refusal);
    ASSERT_TRUE(year) << refusal;
    std::vector<PayrollRequest> requests;
    // Every request uses the same date and no Louisiana prior, whatever the employee's own pay
    // date.
    for (const Employee& e : kEmployees) requests.push_back({e.name, {e.amounts, e.ot2x, "6/15/2018", false}, "1"});
    const std::vector<PayrollPay> one = payAllForRun(s.dir.path(), *year, requests, 1);
    const std::vector<PayrollPay> four = payAllForRun(s.dir.path(), *year, requests, 4);
    ASSERT_EQ(one.size(), requests.size());
    ASSERT_EQ(four.size(), requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(requests[i].name);
        EXPECT_EQ(four[i].name, one[i].name);
        EXPECT_EQ(four[i].message, one[i].message);
        EXPECT_EQ(four[i].pay.sheet.lbTaxDed, one[i].pay.sheet.lbTaxDed);
        EXPECT_EQ(four[i].ledgerAfter, one[i].ledgerAfter);
        EXPECT_EQ(paidInRun(four[i]), paidInRun(one[i]));
    }
    // The first employee must really be paid, so the run is not equal merely because nobody was
    // paid.
    EXPECT_TRUE(paidInRun(one[0]));
}

}  // namespace
}  // namespace qv
