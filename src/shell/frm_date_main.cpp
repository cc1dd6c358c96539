/*
 * A date picker whose target is always the pay sheet's week box; after writing, it calls
 * showPayDateEdition.
 */
#include "shell/frm_date_main.h"

#include "paysheet/app.h"
#include "paysheet/calculate.h"
#include "paysheet/form1.h"

namespace qv {

FrmDateMain& App::frmDateMain() { return formIn(frmDateMain_); }

std::string* FrmDateMain::targetBox() { return &app().form1().txtWeek; }

void FrmDateMain::dateWritten() { showPayDateEdition(app()); }

}  // namespace qv
