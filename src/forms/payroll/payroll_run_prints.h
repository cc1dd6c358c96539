// What a calculated run prints and exports: every check or stub as one print
// job, the register on paper, as CSV and as a workbook. The window's buttons
// and the command line both come here; each refusal is shown through the
// program's Ui.
#pragma once

#include <filesystem>

#include "engine/payroll/payroll_run.h"
#include "forms/payroll/payroll_register.h"

namespace qv {

class App;
namespace platform {
class Printer;
}

// The register of the run's paid employees, with its totals.
PayrollRegister runRegister(const PayrollRun& run);

// False when nothing was printed or written.
bool printRunChecks(App& app, const PayrollRun& run, platform::Printer& printer);
bool printRunStubs(App& app, const PayrollRun& run, platform::Printer& printer);
bool printRunRegister(App& app, const PayrollRun& run, platform::Printer& printer);
bool exportRunCsv(App& app, const PayrollRun& run, const std::filesystem::path& file);
bool exportRunWorkbook(App& app, const PayrollRun& run, const std::filesystem::path& file);

}  // namespace qv
