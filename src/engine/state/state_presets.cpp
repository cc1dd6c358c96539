// The state presets: the tables each built-in state method writes into the
// state settings' boxes, and the table of methods. The state dialog's
// presets show these same boxes and add their captions.
#include <array>
#include <string_view>

#include "common/format.h"
#include "engine/state/methods/method_support.h"
#include "engine/state/state_boxes.h"

namespace qv {

namespace {

// ---- Louisiana: the tables play no part; the allowance table holds two counts.
void louisianaPreset(StateBoxes& b, const StateTaxSettings& saved, const EmployeeProfile&) {
    // Only the rate of row 0 is zeroed; its minimum and amount keep whatever text the boxes held.
    b.txtStatePerBS[0] = "0";
    b.txtStatePerBM[0] = "0";
    b.clearTableRows(1, 9);
    // Both allowance columns are zeroed from entry 1 up, so only entry 0 carries a value.
    for (std::size_t n = 1; n < 10; ++n) b.txtStateSgExp[n] = b.txtStateMarExp[n] = "0";
    // Entry 0 of each column is taken from `saved` rather than from the current box text.
    b.txtStateSgExp[0] = plainNumber(saved.StateSgExp[0]);
    b.txtStateMarExp[0] = plainNumber(saved.StateMarExp[0]);
    // Personal exemptions count at most 2, dependents at most 6.
    if (saved.StateSgExp[0] > 2) b.txtStateSgExp[0] = "2";
    // Only an upper limit is applied: a saved 8 becomes "6", while 1.5 or a negative count is
    // written unchanged.
    if (saved.StateMarExp[0] > 6) b.txtStateMarExp[0] = "6";
}

// ---- Iowa: brackets built into the method; "Standard" and "Credit" columns.
void iowaPreset(StateBoxes& b, const StateTaxSettings&, const EmployeeProfile& profile) {
    // All ten rows of both tables are cleared, so the tables carry nothing here.
    b.clearTableRows(0, 9);
    // A small standard deduction for 0 or 1 allowance, a large one from 2 on.
    const bool biWeekly = methods::biWeeklyPay(profile);
    // Each bi-weekly figure is twice the weekly one, to the cent or within one cent (31.73 to
    // 63.46, 78.08 to 156.15, 0.77 to 1.54). Any profile that isn't bi-weekly gets the weekly
    // figures.
    const char* smallStandard = biWeekly ? "63.46" : "31.73";
    const char* largeStandard = biWeekly ? "156.15" : "78.08";
    const double credit = biWeekly ? 1.54 : 0.77;
    // Entries 0 and 1 get the small amount and entries 2 to 9 the large one; the single column
    // holds the standard deduction and the married column the credit.
    for (int n = 0; n < 10; ++n) {
        b.txtStateSgExp[static_cast<std::size_t>(n)] = n < 2 ? smallStandard : largeStandard;
        b.txtStateMarExp[static_cast<std::size_t>(n)] = methods::multipleText(credit, n);
    }
    // The tax is whole dollars.
    b.ckRoundOff = 1;
}

// ---- Missouri: brackets built into the method; "Standard" and "W4 Allowance".
constexpr std::array<const char*, 10> kMissouriBiWeeklyAllowance = {"0",      "80.77",  "126.92", "173.07", "219.22",
                                                                    "265.37", "311.52", "357.67", "403.82", "449.97"};
constexpr std::array<const char*, 10> kMissouriWeeklyAllowance = {"0",     "40.38",  "63.46",  "86.54",  "109.62",
                                                                  "132.7", "155.78", "178.86", "184.64", "201.94"};

// This reads b.ckSpouse from the boxes, which is why setStateCheck reruns this preset when Spouse
// changes while Missouri is checked.
void missouriPreset(StateBoxes& b, const StateTaxSettings&, const EmployeeProfile& profile) {
    b.clearTableRows(0, 9);
    // The same standard deduction in every entry; a married employee whose
    // spouse works gets the single amount.
    const bool biWeekly = methods::biWeeklyPay(profile);
    const std::string& status = profile.StateStatus;
    const char* standard = nullptr;
    // For example, weekly pay gives 122.12 for Single or for Married with a working spouse, and
    // 244.23 for Married otherwise. The single bi-weekly figure equals the married weekly one.
    if (status == "Single" || (status == "Married" && b.ckSpouse == 1))
        standard = biWeekly ? "244.23" : "122.12";
    else if (status == "Married")
        standard = biWeekly ? "488.46" : "244.23";
    // A status other than "Single" or "Married" leaves standard null, and the single column keeps
    // its earlier text, because clearTableRows does not touch the allowances.
    if (standard != nullptr) b.txtStateSgExp.fill(standard);
    // Any profile that isn't bi-weekly takes the weekly allowances; entry n is for n allowances.
    const auto& allowance = biWeekly ? kMissouriBiWeeklyAllowance : kMissouriWeeklyAllowance;
    for (std::size_t n = 0; n < 10; ++n) b.txtStateMarExp[n] = allowance[n];
    b.ckRoundOff = 1;
}

// ---- Massachusetts: the flat rate; 169 for the first exemption, 38 more for each further one.
constexpr std::array<const char*, 10> kMassExemption = {"0",   "169", "207", "245", "283",
                                                        "321", "359", "397", "435", "473"};

// Row 0 of both tables has minimum 0, amount 0 and rate 0.051; rows 1..9 are cleared.
void massPreset(StateBoxes& b, const StateTaxSettings&, const EmployeeProfile&) {
    b.clearTableRows(1, 9);
    b.setTableRow(true, 0, "0", "0", "0.051");
    b.setTableRow(false, 0, "0", "0", "0.051");
    // Both columns are identical, so the exemption does not depend on the filing status; for
    // example index 3 gives 169 + 2 × 38 = 245.
    for (std::size_t n = 0; n < 10; ++n) b.txtStateSgExp[n] = b.txtStateMarExp[n] = kMassExemption[n];
}

// ---- Oregon: three rows and the credit per allowance of the pay frequency.
struct OregonRow {
    std::string_view singleMin, singleAmt, marriedMin, marriedAmt, rate;
};
constexpr OregonRow kOregonWeekly[3] = {
    {"0", "3.79", "0", "3.79", "0.05"},
    {"65.38", "7.06", "130.77", "10.33", "0.07"},
    {"163.46", "13.92", "326.92", "24.06", "0.09"},
};
constexpr OregonRow kOregonBiWeekly[3] = {
    {"0", "7.58", "0", "7.58", "0.05"},
    {"130.77", "14.12", "261.54", "20.65", "0.07"},
    {"326.92", "27.85", "653.85", "48.12", "0.09"},
};

// The reload from `saved` throws away the box texts written by presets earlier in the rule order
// (Louisiana, Iowa, Missouri, Mass), and later presets such as Kentucky then overwrite Oregon's
// rows.
void oregonPreset(StateBoxes& b, const StateTaxSettings& saved, const EmployeeProfile& profile) {
    // Starts from what was last saved; the Utah choice never survives
    // choosing Oregon. The Oregon box itself keeps what the user sees.
    const int oregonShown = b.methodBox(StateMethodId::Oregon);
    // These calls can act as clicks, either on "NO STATE TAX" or on Spouse, which reruns the
    // Missouri preset when its box is on.
    stateBoxesFromRecord(b, saved, profile);
    methodBoxesFromRecord(b, saved, profile);
    // The Oregon box is put back because the reload reset it to the saved flag. The preset loop
    // reads each box as it reaches it, so clearing Utah here skips Utah's preset, and its flag is
    // saved as 0.
    b.methodBox(StateMethodId::Oregon) = oregonShown;
    b.methodBox(StateMethodId::Utah) = 0;

    // Rows 3..9 are cleared here, and rows 0..2 are then written for both tables.
    b.clearTableRows(3, 9);
    // Here the test is weeklyPay, so any profile that isn't weekly gets the bi-weekly rows, the
    // opposite default from Iowa and Missouri.
    const bool weekly = methods::weeklyPay(profile);
    const OregonRow* rows = weekly ? kOregonWeekly : kOregonBiWeekly;
    for (int r = 0; r < 3; ++r) {
        b.setTableRow(true, r, rows[r].singleMin, rows[r].singleAmt, rows[r].rate);
        b.setTableRow(false, r, rows[r].marriedMin, rows[r].marriedAmt, rows[r].rate);
    }
    // This is the credit per allowance, equal to the amount in row 0; entry n is built from it and
    // n.
    const double credit = weekly ? 3.79 : 7.58;
    for (int n = 0; n < 10; ++n)
        b.txtStateSgExp[static_cast<std::size_t>(n)] = b.txtStateMarExp[static_cast<std::size_t>(n)] =
            methods::multipleText(credit, n);
}

// ---- Utah: seven rows; the credits are for the employee's own pay frequency.
struct UtahRow {
    // There is no amount column: setTableRow writes "0" as the amount of every Utah row.
    std::string_view singleMin, marriedMin, rate;
};
// Married minima are about twice the single ones (254 to 508), and the last two rows share the
// 0.05 rate.
constexpr std::array<UtahRow, kUtahRowsUsed> kUtahRows = {{
    {"0", "0", "0"},
    {"254", "508", "0.01"},
    {"315", "631", "0.02"},
    {"423", "846", "0.03"},
    {"565", "1131", "0.04"},
    {"812", "1623", "0.05"},
    {"1531", "3062", "0.05"},
}};

void utahPreset(StateBoxes& b, const StateTaxSettings& saved, const EmployeeProfile& profile) {
    // Rows 7..9 are cleared; the seven rows of kUtahRowsUsed are written in both tables.
    b.clearTableRows(7, 9);
    for (int r = 0; r < kUtahRowsUsed; ++r) {
        const UtahRow& row = kUtahRows[static_cast<std::size_t>(r)];
        b.setTableRow(true, r, row.singleMin, "0", row.rate);
        b.setTableRow(false, r, row.marriedMin, "0", row.rate);
    }
    auto credits = [&b](double step) {
        for (int n = 0; n < 10; ++n)
            b.txtStateSgExp[static_cast<std::size_t>(n)] = b.txtStateMarExp[static_cast<std::size_t>(n)] =
                methods::multipleText(step, n);
    };
    // The two tests are independent. Bi-weekly pay steps by 5 and weekly by 2, and a profile that
    // is neither keeps its earlier allowance texts.
    if (methods::biWeeklyPay(profile)) credits(5);
    if (methods::weeklyPay(profile)) credits(2);
    // If Spouse was checked and the Missouri box is on, unchecking it reruns the Missouri preset.
    setStateCheck(b, &StateBoxes::ckSpouse, 0, saved, profile);
}

// ---- Alabama: every amount is built into the method.
void alabamaPreset(StateBoxes& b, const StateTaxSettings&, const EmployeeProfile&) {
    // All ten entries of all eight columns are zeroed; "Round State" and Spouse are left alone.
    for (auto* column : {&b.txtStateMinBS, &b.txtStateAmtBS, &b.txtStatePerBS, &b.txtStateMinBM, &b.txtStateAmtBM,
                         &b.txtStatePerBM, &b.txtStateSgExp, &b.txtStateMarExp})
        column->fill("0");
}

// ---- Kentucky: six brackets, the standard deduction and the credit per exemption.
struct KentuckyRow {
    // The row's limit for bi-weekly pay, its limit for weekly pay, and its rate.
    std::string_view biWeeklyMax, weeklyMax, rate;
};
constexpr std::array<KentuckyRow, 6> kKentuckyRows = {{
    {"115.38", "57.69", "0.02"},
    {"153.84", "76.92", "0.03"},
    {"192.3", "96.15", "0.04"},
    {"307.68", "153.85", "0.05"},
    {"2884.61", "1442.3", "0.058"},
    {"5769.22", "2884.61", "0.06"},
}};

void kentuckyPreset(StateBoxes& b, const StateTaxSettings&, const EmployeeProfile& profile) {
    const bool biWeekly = methods::biWeeklyPay(profile);
    // Rows 6..9 are cleared; the six rows below fill 0..5 in both tables.
    b.clearTableRows(6, 9);
    const std::string_view standard = biWeekly ? "95.384" : "47.692";
    for (int r = 0; r < static_cast<int>(kKentuckyRows.size()); ++r) {
        const KentuckyRow& row = kKentuckyRows[static_cast<std::size_t>(r)];
        // The limit goes into the minimum column and the standard deduction into the amount column
        // of every row. Single and married rows are written the same.
        const std::string_view max = biWeekly ? row.biWeeklyMax : row.weeklyMax;
        b.setTableRow(true, r, max, standard, row.rate);
        b.setTableRow(false, r, max, standard, row.rate);
    }
    // The credit per exemption; the bi-weekly figure is about twice the weekly one.
    const double credit = biWeekly ? 0.385 : 0.192;
    for (int n = 0; n < 10; ++n)
        b.txtStateSgExp[static_cast<std::size_t>(n)] = b.txtStateMarExp[static_cast<std::size_t>(n)] =
            methods::multipleText(credit, n);
}

// ---- Wisconsin: the rates before 4/1/14 and the current ones.
struct WisconsinRow {
    std::string_view singleMin, singleAmt, singleRate, marriedMin, marriedAmt, marriedRate;
};
using WisconsinTable = std::array<WisconsinRow, 7>;
constexpr WisconsinTable kWisconsinPriorTo2014 = {{
    {"0", "0", "0", "0", "0", "0"},
    {"153.85", "0", "0.046", "211.54", "0", "0.046"},
    {"408.46", "11.73", "0.05154", "518.08", "14.12", "0.0615"},
    {"454.81", "14.12", "0.06888", "575", "17.62", "0.0738"},
    {"716.5", "32.15", "0.0728", "771.81", "32.15", "0.078"},
    {"1690.5", "103.08", "0.065", "1632.69", "99.31", "0.065"},
    {"4428.46", "281.04", "0.0675", "4428.46", "281.04", "0.0675"},
}};
constexpr WisconsinTable kWisconsinCurrent = {{
    {"0", "0", "0", "0", "0", "0"},
    {"220.38", "0", "0.04", "302.69", "0", "0.04"},
    {"584.62", "14.57", "0.0448", "722.31", "16.78", "0.0584"},
    {"634.08", "16.79", "0.065408", "823.08", "22.67", "0.07008"},
    {"1008.73", "41.29", "0.070224", "1088.77", "41.29", "0.07524"},
    {"2421.15", "140.48", "0.0627", "2336.54", "135.17", "0.0627"},
    {"9238.08", "567.9", "0.0765", "9238.08", "567.9", "0.0765"},
}};

// Both Wisconsin presets write seven rows here and clear rows 7..9.
void wisconsinTable(StateBoxes& b, const WisconsinTable& table) {
    b.clearTableRows(7, 9);
    for (int r = 0; r < 7; ++r) {
        const WisconsinRow& row = table[static_cast<std::size_t>(r)];
        b.setTableRow(true, r, row.singleMin, row.singleAmt, row.singleRate);
        // The per-exemption step of 0.85 is the same for either pay frequency; GetWisconsinTax
        // halves p.StateExemption when pay isn't bi-weekly.
        b.setTableRow(false, r, row.marriedMin, row.marriedAmt, row.marriedRate);
    }
    // The allowance entries are a tax credit per exemption (bi-weekly).
    for (int n = 0; n < 10; ++n)
        b.txtStateSgExp[static_cast<std::size_t>(n)] = b.txtStateMarExp[static_cast<std::size_t>(n)] =
            methods::multipleText(0.85, n);
}
// The two presets differ only in the table they write; both rules use GetWisconsinTax.
void wisconsinPreset(StateBoxes& b, const StateTaxSettings&, const EmployeeProfile&) {
    wisconsinTable(b, kWisconsinPriorTo2014);
}
void wisconsinAprilPreset(StateBoxes& b, const StateTaxSettings&, const EmployeeProfile&) {
    wisconsinTable(b, kWisconsinCurrent);
}

// ---- North Carolina: four rows whose rate applies to the whole wage.
struct NCRow {
    std::string_view singleMin, singleAmt, marriedMin, marriedAmt, rate;
};
// Row 0 is all zeros; in the other rows the single and married minima and amounts differ while the
// rate is shared.
constexpr std::array<NCRow, 4> kNCRows = {{
    {"0", "0", "0", "0", "0"},
    {"115.38", "6.92", "115.38", "6.92", "0.06"},
    {"605.77", "12.98", "524.04", "12.16", "0.07"},
    {"2423.08", "31.15", "2038.46", "27.45", "0.0775"},
}};

void ncPreset(StateBoxes& b, const StateTaxSettings&, const EmployeeProfile&) {
    // Rows 4..9 are cleared, and rows 0..3 are written below.
    b.clearTableRows(4, 9);
    for (int r = 0; r < static_cast<int>(kNCRows.size()); ++r) {
        const NCRow& row = kNCRows[static_cast<std::size_t>(r)];
        b.setTableRow(true, r, row.singleMin, row.singleAmt, row.rate);
        b.setTableRow(false, r, row.marriedMin, row.marriedAmt, row.rate);
    }
    // Both allowance columns step by 96.15 per entry.
    for (int n = 0; n < 10; ++n)
        b.txtStateSgExp[static_cast<std::size_t>(n)] = b.txtStateMarExp[static_cast<std::size_t>(n)] =
            methods::multipleText(96.15, n);
}

}  // namespace

// When a hand-made file sets several flags, the later method's tax stands.
const std::array<StateMethodRule, kStateMethodCount> kStateMethodRules = {{
    {StateMethodId::Ariz, &StateTaxSettings::UseAriz, nullptr, nullptr, false, false, false, false, true},
    {StateMethodId::Louis, &StateTaxSettings::UseLouis, &GetLouisianaTax, &louisianaPreset, true, false, false, false,
     true, &GetLouisianaPriorTax},
    {StateMethodId::Iowa, &StateTaxSettings::UseIowa, &GetIowaTax, &iowaPreset, true, true, false, false, false},
    {StateMethodId::Missouri, &StateTaxSettings::UseMissouri, &GetMissouriTax, &missouriPreset, true, true, true, true,
     true},
    {StateMethodId::Mass, &StateTaxSettings::UseMass, &GetMassTax, &massPreset, true, false, false, false, true},
    {StateMethodId::Oregon, &StateTaxSettings::UseOregon, &GetOregonTax, &oregonPreset, true, false, false, false,
     true},
    {StateMethodId::Utah, &StateTaxSettings::UseUtah, &GetUtahTax, &utahPreset, true, false, false, true, true},
    {StateMethodId::Alabama, &StateTaxSettings::UseAlabama, &GetAlabama, &alabamaPreset, false, false, false, false,
     true},
    {StateMethodId::Kentucky, &StateTaxSettings::UseKentucky, &GetKentuckyTax, &kentuckyPreset, true, false, false,
     false, true},
    {StateMethodId::Wiscon, &StateTaxSettings::UseWiscon, &GetWisconsinTax, &wisconsinPreset, true, false, false, false,
     true},
    {StateMethodId::WisconApril, &StateTaxSettings::UseWisconApril, &GetWisconsinTax, &wisconsinAprilPreset, true,
     false, false, false, true},
    {StateMethodId::NC, &StateTaxSettings::UseNC, &GetNCTax, &ncPreset, true, true, false, false, true},
}};

// This is a linear search by id.
const StateMethodRule& stateMethodRule(StateMethodId id) {
    for (const StateMethodRule& rule : kStateMethodRules)
        if (rule.id == id) return rule;
    // An id not found in the table yields the first rule, Arizona's, whose tax and preset are both
    // null.
    return kStateMethodRules[0];
}

}  // namespace qv
