// The check on pre-printed check stock with two stub copies below it, shifted
// by the user's printer offsets.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// The check's face: its lines from the date down to the memo, each with the
// texts printed on it at their columns. The deposit advice fills the same
// lines, so what it prints sits where the check's would on the stock and the
// stub copies below stay where they are.
struct FaceText {
    int column = 0;
    std::string text;
};
using FaceLine = std::vector<FaceText>;
inline constexpr std::size_t kFaceLines = 12;
using FaceLines = std::array<FaceLine, kFaceLines>;

// The face's lines (blank between them)...
inline constexpr std::size_t kFaceDateLine = 0, kFacePayLine = 3, kFaceWordsLine = 5, kFaceNameLine = 7,
                             kFaceAddressLine = 8, kFaceCityLine = 9, kFaceMemoLine = 11;
// ...and its columns, before the horizontal offset.
inline constexpr int kFaceWordsColumn = 5, kFaceMemoColumn = 10, kFaceLeftColumn = 15, kFaceSsnColumn = 75,
                     kFaceAmountColumn = 102, kFaceDateColumn = 107;

// The check stock's page: portrait Arial 11, the blank lines of `vert`, the
// face's `lines` shifted by `horz`, then the two stub copies.
void printCheckPage(platform::Printer& printer, const FaceLines& lines, const CheckFace& face, const StubData& d,
                    int horz, int vert);

// The layout alone: `horz` shifts every column, `vert` is the vertical
// choice + 3 (a negative value gives no blank line before the date).
void printCheckLayout(platform::Printer& printer, const CheckFace& face, const StubData& d, int horz, int vert);
// The two stub copies below the check's face, from the line after its memo.
void printCheckStubCopies(platform::Printer& printer, const CheckFace& face, const StubData& d, int horz);

}  // namespace qv
