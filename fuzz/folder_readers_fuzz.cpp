// The readers of the working folder's shared files and of what the user hands
// the program: the first byte picks the reader, the rest is the content. Any
// bytes are read or refused, never followed outside the folder; what loads
// and is saved loads again the same.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/employee_records.h"
#include "engine/employee/employment.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/deposit/ach_file.h"
#include "engine/deposit/deposit_accounts.h"
#include "engine/deposit/employer_bank.h"
#include "engine/books/account_chart.h"
#include "engine/books/deposits_made.h"
#include "engine/books/futa_credit.h"
#include "engine/books/state_schedule.h"
#include "engine/federal/tax_year_file.h"
#include "engine/filings/efw2.h"
#include "engine/filings/employer.h"
#include "engine/filings/employer_states.h"
#include "engine/ledger/period_states.h"
#include "engine/payroll/pay_dates.h"
#include "engine/payroll/time_clock.h"
#include "engine/statetax/state_rules.h"
#include "engine/statetax/state_year_draft.h"
#include "fuzz_support.h"

using namespace qv;

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void employer(std::string_view content) {
    const fs::path dir = fuzz::scratchFolder();
    writeFile(dir / kEmployerFileName, content);
    EmployerRecord r;
    std::string problem;
    if (!loadEmployer(dir, r, &problem)) return;
    if (!saveEmployer(dir, r, &problem)) return;
    EmployerRecord again;
    if (!loadEmployer(dir, again, &problem)) fuzz::broken();
}

// The employer's accounts per state: what reads is saved and reads again.
void employerStates(std::string_view content) {
    const fs::path dir = fuzz::scratchFolder();
    writeFile(dir / kEmployerStatesFileName, content);
    std::vector<EmployerStateAccount> accounts;
    std::string problem;
    if (!loadEmployerStates(dir, accounts, &problem)) return;
    if (!saveEmployerStates(dir, accounts, &problem)) fuzz::broken();
    std::vector<EmployerStateAccount> again;
    if (!loadEmployerStates(dir, again, &problem) || again.size() != accounts.size()) fuzz::broken();
}

// A state file as the Tax Years window edits it: a file that reads gives its
// bytes back unchanged, and carried to the next year it reads again.
void stateDraft(std::string_view content) {
    std::string problem;
    const auto draft = statetax::stateFileDraftOf(content, 2026, "NY", &problem);
    if (!draft) return;
    if (statetax::stateFileDraftText(*draft) != content) fuzz::broken();
    (void)statetax::nextYearStateText(content, 2026, 2027, "NY", &problem);
}

// A deposit file the reader takes adds up: its totals are its entries'.
void depositFile(std::string_view content) {
    std::string problem;
    const auto back = readAchFile(content, &problem);
    if (!back) return;
    Currency credits;
    for (const AchEntry& e : back->entries)
        if (!e.debit) credits += e.amount;
    if (credits != back->totals.credits || back->entries.size() != back->totals.entries) fuzz::broken();
}

// Accounts the reader takes are saved and read back the same.
void depositAccounts(std::string_view content) {
    const fs::path dir = fuzz::scratchFolder();
    std::string problem;
    const auto accounts = parseDepositAccounts(content, "Adams", &problem);
    if (!accounts) return;
    if (!saveDepositAccounts(dir, "Adams", *accounts, &problem)) fuzz::broken();
    if (loadDepositAccounts(dir, "Adams", &problem) != accounts) fuzz::broken();
    (void)splitNetPay(*accounts, Currency::fromUnits(12345600));
}

void employerBank(std::string_view content) {
    const fs::path dir = fuzz::scratchFolder();
    writeFile(dir / kEmployerBankFileName, content);
    std::string problem;
    const auto bank = loadEmployerBank(dir, &problem);
    if (!bank) return;
    if (!saveEmployerBank(dir, *bank, &problem)) fuzz::broken();
    if (loadEmployerBank(dir, &problem) != bank) fuzz::broken();
}

// A commit record beside two ledgers and their temporary files: whatever it
// says, the recovery touches only the folder's own files and leaves neither
// the record nor a temporary file behind.
void commitRecord(std::string_view content) {
    const fs::path dir = fuzz::scratchFolder() / "folder";
    fs::create_directories(dir);
    const fs::path outside = fuzz::scratchFolder() / "outside";
    writeFile(outside, "outside\n");
    writeFile(dir / "A.yrw", "old A\r\n");
    writeFile(dir / ".A.yrw.qvrun", "new A\r\n");
    writeFile(dir / ".B.yrw.qvrun", "new B\r\n");
    writeFile(dir / kBatchRecordName, content);
    const BatchRecovery r = recoverUnfinishedBatch(dir);
    (void)batchRecoveryMessage(r);
    if (readWholeFile(outside) != std::optional<std::string>("outside\n")) fuzz::broken();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name == kBatchRecordName || name.ends_with(".qvrun")) fuzz::broken();
    }
    const auto a = readWholeFile(dir / "A.yrw");
    if (!a || (*a != "old A\r\n" && *a != "new A\r\n")) fuzz::broken();
}

// An employee's hire and end dates: what reads writes back the same.
void employment(std::string_view content) {
    Employment e;
    try {
        e = readEmploymentText(content, "A.emp");
    } catch (const RecordReadError&) {
        return;
    }
    if (!(readEmploymentText(employmentFileText(e), "A.emp") == e)) fuzz::broken();
}

// Any text as one of an employee's files, read with the others going on past
// it: never a throw, and a file named damaged only when it is there.
void employeeFilesReadOn(std::string_view content, std::uint8_t which) {
    static const char* const kExts[] = {".use", ".and", ".cfe", ".pay", ".ovb", ".sta",
                                        ".sw4", ".cti", ".nci", ".fw4", ".yrb", ".hol"};  // no .use: bi-weekly
    const char* ext = kExts[which % std::size(kExts)];
    const fs::path dir = fuzz::scratchFolder();
    {
        std::ofstream out(dir / (std::string("A") + ext), std::ios::binary);
        out << content;
    }
    using F = EmployeeFile;
    EmployeeRecords rec;
    std::vector<fs::path> damaged;
    readEmployeeFiles(dir, "A",
                      {F::City, F::State, F::Use, F::And, F::Cfe, F::PayPlan, F::Overtime, F::Ledger, F::W4,
                       F::NonCity, F::Certificate, F::Leave},
                      rec, damaged);
    if (damaged.size() > 1 || (damaged.size() == 1 && damaged[0].filename() != std::string("A") + ext))
        fuzz::broken();
}

// The books' own files: what is read is written back and reads the same.
void booksFiles(std::string_view content, int which) {
    std::string problem;
    if (which == 0) {
        AccountChart chart;
        if (!parseAccountChart(content, chart, &problem)) return;
        AccountChart again;
        if (!parseAccountChart(accountChartText(chart), again, &problem) || !(again == chart)) fuzz::broken();
    } else if (which == 1) {
        std::vector<DepositMade> deposits;
        if (!parseDeposits(content, deposits, &problem)) return;
        std::vector<DepositMade> again;
        if (!parseDeposits(depositsText(deposits), again, &problem) || again != deposits) fuzz::broken();
    } else if (which == 2) {
        StateSchedule s;
        if (!parseStateSchedule(content, s, &problem)) return;
        StateSchedule again;
        if (!parseStateSchedule(stateScheduleText(s), again, &problem) || !(again == s)) fuzz::broken();
    } else {
        Rate r;
        (void)futaCreditReductionOf(content, "TaxYear2026.txt", "CA", r, &problem);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::emptyScratchFolder();
    const std::string_view content = fuzz::asText(data + 1, size - 1);
    std::string problem;
    switch (data[0] % 20) {
    case 0:
        (void)parseTaxYear(content, "TaxYear2026.txt", 2026, &problem);
        break;
    case 1:
        (void)statetax::parseStateRules(content, "state/2026/NY.txt", &problem);
        break;
    case 2:
        employer(content);
        break;
    case 3:
        (void)readTimeClock(content, {"Adams", "Baker", "Chen"}, &problem);
        break;
    case 4: {
        Efw2Contents got;
        (void)readEfw2(content, got);
        break;
    }
    case 5:
        commitRecord(content);
        break;
    case 6:
        employerStates(content);
        break;
    case 7:
        stateDraft(content);
        break;
    case 8:
        employment(content);
        break;
    case 9:
        // The pay file: read, or refused whole; what is read writes back the same.
        try {
            const PayPlan plan = readPayPlanFileText(content, "A.pay");
            if (!(readPayPlanFileText(payPlanFileText(plan), "A.pay") == plan)) fuzz::broken();
        } catch (const RecordReadError&) {}
        break;
    case 10:
        try {
            (void)readPayDatesFileText(content, "PayDates.sav");
        } catch (const RecordReadError&) {}
        break;
    case 11:
        depositFile(content);
        break;
    case 12:
        depositAccounts(content);
        break;
    case 13:
        employerBank(content);
        break;
    case 14:
        employeeFilesReadOn(content, data[0]);
        break;
    case 19:
        // The state of each posted period: read, or refused whole; what is
        // read writes back the same.
        try {
            const PeriodStates states = readPeriodStatesText(content, "A.yst");
            if (readPeriodStatesText(periodStatesFileText(states), "A.yst") != states) fuzz::broken();
        } catch (const RecordReadError&) {}
        break;
    default:
        booksFiles(content, data[0] % 20 - 15);
        break;
    }
    return 0;
}
