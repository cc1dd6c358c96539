// The check on pre-printed check stock with two stub copies below it, shifted
// by the user's printer offsets.
#pragma once

#include <string>
#include <string_view>

#include "forms/printing/check_amount.h"
#include "forms/printing/print_sources.h"
#include "platform/printer.h"

namespace qv {

class App;

// The offsets. A choice as the check prints it: the number the text starts
// with, rounded half to even and held to the drop-downs' range -5 to +5; a
// text that is no number counts as 0.
int offsetChoice(std::string_view text);
// The choice a stored offset shows as, the same way.
int profileOffset(float stored);
// What is stored for a choice: the number its text starts with, held to the
// range so a typed "1e40" never reaches the profile file.
float storedOffset(std::string_view text);

// Prints the check of the period on app.printer, with the offsets chosen in
// the offset dialog; no printer choice is shown here (the offset dialog's
// "Print Check" asks for it first, naming the check). Returns true when printed.
bool PrintCheck(App& app);

// The layout alone: `horz` shifts every column, `vert` is the vertical
// choice + 3 (a negative value gives no blank line before the date).
void printCheckLayout(platform::Printer& printer, const CheckFace& face, const StubData& d, int horz, int vert);
// The two stub copies below the check's face, from the line after its memo.
void printCheckStubCopies(platform::Printer& printer, const CheckFace& face, const StubData& d, int horz);

}  // namespace qv
