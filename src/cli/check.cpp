// quorvane-cli check: calculate the period, then print its check with the
// two stub copies, as the offset dialog's "Print Check" does. --horz and
// --vert choose the offsets, which are saved with the employee's profile
// first; without them the profile's offsets are used (and kept).
#include <optional>

#include "cli/print_target.h"
#include "engine/employee/profile_files.h"
#include "forms/printing/check_amount.h"
#include "forms/printing/check_print.h"

namespace qv::cli {
namespace {

SheetAmounts amounts;
PrintTarget target;
std::optional<int> horz;
std::optional<int> vert;

std::string offsetText(int v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); }

void print(Session& session) {
    App& app = *session.app;
    // The face is filled from the profile and the net pay the calculation
    // left; a negative net pay is paid as 0.
    CheckFace face = checkFaceOf(app.profile, app.period.NetPay, {});
    if (app.period.NetPay < 0) app.period.NetPay = 0;
    // The offsets as chosen are kept with the profile before anything
    // prints, so a check that cannot be printed still keeps them.
    EmployeeRecords rec;
    if (!readEmployeeFiles(session, app.UserFile, rec)) return;
    const std::string horzText = horz ? offsetText(*horz) : std::to_string(profileOffset(rec.profile.CheckHorz));
    const std::string vertText = vert ? offsetText(*vert) : std::to_string(profileOffset(rec.profile.CheckVert));
    rec.profile.CheckHorz = storedOffset(horzText);
    rec.profile.CheckVert = storedOffset(vertText);
    if (!saveProfileFiles(session, rec)) return;
    auto data = periodPrintData(session, amounts);
    if (!data) return;
    face.date = data->sheet.txtWeek;
    data->ssnBox = face.ssn;
    platform::Printer& printer = *app.printer;
    printCheckLayout(printer, face, *data, offsetChoice(horzText), offsetChoice(vertText) + 3);
    printer.endDocument();
}

int run(Session& session) { return calculateAndPrint(session, amounts, target, print); }

const Registrar registrar{Command{
    "check",
    "Calculate the pay period and print its check with two stub copies",
    [](CLI::App& sub) {
        addSheetAmountOptions(sub, amounts);
        sub.add_option("--horz", horz, "Horizontal offset in tab columns, -5 to +5 (saved with the profile)")
            ->check(CLI::Range(-5, 5));
        sub.add_option("--vert", vert, "Vertical offset in lines, -5 to +5 (saved with the profile)")
            ->check(CLI::Range(-5, 5));
        addPrintTargetOptions(sub, target);
    },
    [] { return calculateAndPrintProblem(amounts, target); },
    run,
    true,
    [] { return printTargetUnavailable(target); },
}};

}  // namespace
}  // namespace qv::cli
