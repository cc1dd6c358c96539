// The employer window's direct deposit boxes: the bank's file of its own
// (EmployerBank.sav), read when the window opens and written on OK only when
// there is something to keep.
#include "engine/deposit/employer_bank.h"
#include "common/file_io.h"
#include "forms/filings/employer_form.h"
#include "forms/paysheet/app.h"
#include "platform/ui.h"

namespace qv {

void EmployerForm::loadBank() {
    std::string problem;
    std::optional<EmployerBank> b = loadEmployerBank(app().folder(), &problem);
    if (!b && fileExists(app().pathOf(kEmployerBankFileName))) app().ui().message(problem);
    const EmployerBank bank = b.value_or(EmployerBank{});
    txtBankRouting = bank.routing;
    txtBankName = bank.bankName;
    txtCompanyId = bank.companyId;
    txtCompanyBankName = bank.companyName;
    txtEntryDescription = bank.entryDescription;
    txtBankAccount = bank.account;
    ckBalanced = bank.balanced ? 1 : 0;
    ckPrenoteFirst = bank.prenoteFirst ? 1 : 0;
}

bool EmployerForm::saveBank() {
    EmployerBank b;
    b.routing = txtBankRouting;
    b.bankName = txtBankName;
    b.companyId = txtCompanyId;
    b.companyName = txtCompanyBankName;
    b.entryDescription = txtEntryDescription;
    b.account = txtBankAccount;
    b.balanced = ckBalanced != 0;
    b.prenoteFirst = ckPrenoteFirst != 0;
    // An employer that pays by check alone gets no file.
    if (b == EmployerBank{} && !fileExists(app().pathOf(kEmployerBankFileName))) return true;
    std::string problem;
    if (!saveEmployerBank(app().folder(), b, &problem)) {
        app().ui().message(problem, kCaption);
        return false;
    }
    return true;
}

}  // namespace qv
