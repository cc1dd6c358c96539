// The overtime rows file's text, apart from any file or window.
#include "common/numbers.h"
#include "common/record_line.h"
#include "engine/overtime/overtime_tracker.h"

namespace qv {

std::string overtimeRowsText(const OvertimeTracker& ot, bool weekly) {
    RecordWriter w;
    const std::size_t rows = otRowsInUse(weekly);
    for (std::size_t i = 0; i < rows; ++i) {
        w.text(ot.OtWeekEnd[i]).endLine();
        // The amount box may hold anything the key filter let through; what
        // is stored is its value, which is what the totals add up.
        w.num(valueOf(ot.OtAmount[i])).endLine();
    }
    return w.str();
}

LineLayout overtimeRowsLayout(bool weekly) { return repeatLayout({1, 1}, static_cast<int>(otRowsInUse(weekly))); }

void readOvertimeRows(RecordReader& in, OvertimeTracker& ot, bool weekly) {
    const std::size_t rows = otRowsInUse(weekly);
    for (std::size_t i = 0; i < rows; ++i) {
        ot.OtWeekEnd[i] = in.text();
        ot.OtAmount[i] = in.text();
    }
}

}  // namespace qv
