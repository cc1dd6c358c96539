/*
 * Fills the check's face lines with a deposit advice and hands them to printCheckPage, so the
 * check's stub copies follow below it. The face shows the sum of all deposits, one line per
 * account while the lines between the words and the city line last, and the address shifted down
 * one line.
 */
#include "forms/printing/deposit_advice.h"

#include "forms/filings/filing_report.h"
#include "forms/printing/check_print.h"

namespace qv {

namespace {

// The check's face has room for three accounts, the most an employee has:
// the lines between the words and the city line.
constexpr std::size_t kAccountLines = kFaceCityLine - kFaceWordsLine - 1;

}  // namespace

std::string adviceAccountLine(const AdviceDeposit& d) {
    return std::string(d.savings ? "Savings" : "Checking") + " account ending " + d.lastFour;
}

void printDepositAdviceLayout(platform::Printer& pr, const CheckFace& face, const StubData& d,
                              const std::vector<AdviceDeposit>& deposits, int h, int vert) {
    Currency total;
    // The total counts every deposit, including any beyond the account lines shown.
    for (const AdviceDeposit& e : deposits) total += e.amount;
    FaceLines lines;
    lines[kFaceDateLine] = {{kFaceDateColumn, face.date}};
    lines[kFacePayLine - 1] = {{kFaceLeftColumn, kDepositAdviceTitle}};
    lines[kFacePayLine] = {{kFaceLeftColumn, face.name}, {kFaceAmountColumn, "$" + moneyText(total)}};
    lines[kFaceWordsLine] = {{kFaceWordsColumn, "Deposited to:"}};
    for (std::size_t i = 0; i < kAccountLines && i < deposits.size(); ++i)
        lines[kFaceWordsLine + 1 + i] = {{kFaceLeftColumn, adviceAccountLine(deposits[i])},
                                         {kFaceAmountColumn, "$" + moneyText(deposits[i].amount)}};
    lines[kFaceCityLine] = {{kFaceLeftColumn, face.address}};
    lines[kFaceCityLine + 1] = {{kFaceLeftColumn, face.cityStateZip}};
    lines[kFaceMemoLine] = {{kFaceMemoColumn, "THIS IS NOT A CHECK"}};
    printCheckPage(pr, lines, face, d, h, vert);
}

}  // namespace qv
