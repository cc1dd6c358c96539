#include "forms/printing/deposit_advice.h"

#include "forms/filings/filing_report.h"
#include "forms/printing/check_print.h"

namespace qv {

namespace {

// The check's face has room for three accounts, the most an employee has.
constexpr std::size_t kAccountLines = 3;

}  // namespace

std::string adviceAccountLine(const AdviceDeposit& d) {
    return std::string(d.savings ? "Savings" : "Checking") + " account ending " + d.lastFour;
}

void printDepositAdviceLayout(platform::Printer& pr, const CheckFace& face, const StubData& d,
                              const std::vector<AdviceDeposit>& deposits, int h, int vert) {
    pr.setLandscape(false);
    pr.setFontName("Arial");
    pr.setFontSize(11);
    // Line for line where the check's face prints, so the stubs below stay
    // where they are on the stock.
    for (int i = 0; i < vert + 1; ++i) pr.endLine();
    pr.printAt(h + 107, face.date);
    pr.endLine();
    pr.endLine();
    pr.printAt(h + 15, kDepositAdviceTitle);
    pr.endLine();
    Currency total;
    for (const AdviceDeposit& e : deposits) total += e.amount;
    pr.printAt(h + 15, face.name);
    pr.printAt(h + 102, "$" + moneyText(total));
    pr.endLine();
    pr.endLine();
    pr.printAt(h + 5, "Deposited to:");
    pr.endLine();
    for (std::size_t i = 0; i < kAccountLines; ++i) {
        if (i < deposits.size()) {
            pr.printAt(h + 15, adviceAccountLine(deposits[i]));
            pr.printAt(h + 102, "$" + moneyText(deposits[i].amount));
        }
        pr.endLine();
    }
    pr.printAt(h + 15, face.address);
    pr.endLine();
    pr.printAt(h + 15, face.cityStateZip);
    pr.endLine();
    pr.printAt(h + 10, "THIS IS NOT A CHECK");
    pr.endLine();
    printCheckStubCopies(pr, face, d, h);
}

}  // namespace qv
