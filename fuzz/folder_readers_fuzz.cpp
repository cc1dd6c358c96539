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
#include "engine/books/account_chart.h"
#include "engine/books/deposits_made.h"
#include "engine/books/futa_credit.h"
#include "engine/books/state_schedule.h"
#include "engine/federal/tax_year_file.h"
#include "engine/filings/efw2.h"
#include "engine/filings/employer.h"
#include "engine/payroll/time_clock.h"
#include "engine/statetax/state_rules.h"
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
    switch (data[0] % 10) {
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
    default:
        booksFiles(content, data[0] % 10 - 6);
        break;
    }
    return 0;
}
