#include "cli/ledger_post.h"

#include "cli/report.h"
#include "engine/ledger/year_ledger.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/paysheet/app.h"

namespace qv::cli {

std::string postPeriodProblem(bool weekly, int period) {
    const int n = activeSlots(weekly);
    if (period >= 1 && period <= n) return {};
    return "the period must be from 1 to " + std::to_string(n) + (weekly ? "." : " for a bi-weekly employee.");
}

int postPeriodFromCli(Session& session, int period) {
    App& app = *session.app;
    if (std::string problem = postPeriodProblem(app.profile.Weekly, period); !problem.empty()) {
        reportError("calc", "--post: " + problem);
        return kUsage;
    }
    openYearLedger(app);
    app.ledgerGridForm().PasteMe(period - 1);
    session.ui.answerYes();
    return closeLedger(app) ? kOk : kFailed;
}

}  // namespace qv::cli
