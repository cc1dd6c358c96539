// The leave file's text, apart from any file or window.
#include "common/format.h"
#include "common/numbers.h"
#include "common/record_line.h"
#include "engine/leave/leave_balances.h"

namespace qv {

// Each kind is written as balance then start (VacBal, VacStart, HolBal, ...), the order
// readLeaveFile reads them back in, so the two must change together.
std::string leaveFileText(const LeaveBalances& lv) {
    RecordWriter w;
    w.num(lv.VacBal).num(lv.VacStart).num(lv.HolBal).num(lv.HolStart).num(lv.SickBal).num(lv.SickStart).endLine();
    for (std::size_t i = 0; i < kLeaveRows; ++i)
        w.num(lv.VacTaken[i]).num(lv.HolTaken[i]).num(lv.SickTaken[i]).endLine();
    for (std::size_t i = 0; i < kLeaveRows; ++i)
        w.text(lv.VacDate[i]).text(lv.HolDate[i]).text(lv.SickDate[i]).endLine();
    return w.str();
}

LeaveBalances readLeaveFile(std::string_view content, const std::string& fileName) {
    // Built once on the first call: one line of six fields, then forty lines of three fields each,
    // twenty of days taken and twenty of date texts.
    static const LineLayout kLayout = [] {
        LineLayout l{6};
        for (int n : repeatLayout({3}, 2 * static_cast<int>(kLeaveRows))) l.push_back(n);
        return l;
    }();
    RecordReader in(content, fileName, kLayout);
    LeaveBalances lv;
    lv.VacBal = in.single();
    lv.VacStart = in.single();
    lv.HolBal = in.single();
    lv.HolStart = in.single();
    lv.SickBal = in.single();
    lv.SickStart = in.single();
    for (std::size_t i = 0; i < kLeaveRows; ++i) {
        lv.VacTaken[i] = in.single();
        lv.HolTaken[i] = in.single();
        lv.SickTaken[i] = in.single();
    }
    for (std::size_t i = 0; i < kLeaveRows; ++i) {
        lv.VacDate[i] = in.text();
        lv.HolDate[i] = in.text();
        lv.SickDate[i] = in.text();
    }
    return lv;
}

LeaveBalances leaveAsShownAndSaved(const LeaveBalances& lv) {
    // Reproduces a window text box: the value shown as a plain number and read back as a single, 0
    // when that reading fails.
    auto box = [](float v) { return singleOf(valueOf(plainNumber(v))).value_or(0.0f); };
    LeaveBalances out = lv;
    auto kind = [&](float& bal, float& start, std::array<float, kLeaveRows>& taken) {
        // The days are added in single precision, one box at a time.
        float sum = 0;
        for (float& days : taken) {
            days = box(days);
            sum = sgl(ext(sum) + ext(days));
        }
        start = box(start);
        // The balance is the start less the summed days, passed through the same text form; for
        // example a start of 10 with 1.5 and 2 taken gives 6.5.
        bal = convertSingle(plainNumber(sgl(ext(start) - ext(sum)))).value_or(0.0f);
    };
    kind(out.VacBal, out.VacStart, out.VacTaken);
    kind(out.HolBal, out.HolStart, out.HolTaken);
    kind(out.SickBal, out.SickStart, out.SickTaken);
    return out;
}

}  // namespace qv
