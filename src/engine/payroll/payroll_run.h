// A payroll run as values: one line per employee of the working folder with
// the period typed for it, the pay date, and what Calculate and Post made of
// it. Nothing here shows a window or asks anything: each step returns the
// messages the user should see, and the questions (close the earlier years?
// replace the rows that hold a period?) are asked by the caller from what the
// run reports, and their answers given back as arguments.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/file_batch.h"
#include "common/messages.h"
#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/model.h"
#include "engine/paysheet/pay_sheet_snapshot.h"

namespace qv {

// The amount box a salaried employee's period pay is proposed in: the
// additional pay, so the hours boxes stay for overtime and the rest.
inline constexpr std::size_t kSalaryBox = 6;

// One employee's line of the run.
struct PayrollLine {
    std::string name;
    PaySchedule weekly = PayFrequency::Weekly;  // the employee's schedule
    bool include = true;
    std::array<std::string, 8> amounts{};  // the pay sheet's eight boxes, as typed
    bool ot2x = false;
    std::string ledgerRow;  // 1 to 53 (27 bi-weekly), as typed

    // Set by Calculate.
    bool calculated = false;
    std::string message;  // why the calculation stopped; empty when whole
    // Nothing typed for the period: not posted, counted nowhere.
    bool notPaid = false;
    PaySheetSnapshot sheet;
    PayPeriod period;
    std::filesystem::path ledgerPath;
    std::optional<std::string> ledgerBefore;  // the file as Calculate found it
    std::string ledgerAfter;                  // the file with the period posted
    std::string heldDate;                     // what the chosen row held before
    // The state of each posted period beside the ledger, posted with it: the
    // file as Calculate found it, and its text after the post when it changes.
    std::filesystem::path statesPath;
    std::optional<std::string> statesBefore, statesAfter;
    // Why the pay date is outside the employee's employment ("left on ...");
    // such a line is in the run only when the run includes those who left.
    std::string notEmployed;

    bool stopped() const { return include && !notPaid && !message.empty(); }
    // Calculated whole and in the run: posted and printed.
    bool paid() const { return include && calculated; }
};

// An employee of the folder left out of the run because the pay date is
// outside the employment (after the end date or before the hire date), or
// because the file of their dates cannot be read.
struct LeftOutEmployee {
    std::string name;
    // "left on M/D/YYYY", "hired on M/D/YYYY", or "dates unreadable: " and
    // what is wrong with NAME.emp, naming it.
    std::string reason;
    // The dates cannot be read: out of the run even when it includes those
    // who left, until the file is mended or removed.
    bool unreadable = false;
};

// What a step of the run did: whether it went through, and the messages to
// show, in order.
struct RunStep {
    bool ok = false;
    std::vector<std::string> messages;
};

// The employee's pay schedule from its profile and pay file; weekly when the
// profile cannot be read (Calculate reports that, with the employee's own message).
PaySchedule readSchedule(const std::filesystem::path& folder, const std::string& name);
// The employee's open ledger as it lies on disk; none when there is no file
// or it is damaged (Calculate reports that).
std::optional<YearLedger> readOpenLedger(const std::filesystem::path& folder, const std::string& name,
                                         PaySchedule weekly);

// Settles a post that a crash cut short: finishes it or undoes it. The
// message saying which; empty when there was nothing to settle.
std::string recoverInterruptedPost(const std::filesystem::path& folder);

class PayrollRun {
public:
    explicit PayrollRun(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<PayrollLine>& lines() const { return lines_; }
    const std::string& payDate() const { return payDate_; }

    // Reads the employees of the folder again, each with its frequency and
    // the ledger row proposed for the pay date. Those not employed on the pay
    // date are left out (see leftOut) unless the run includes them.
    void loadEmployees();
    // Those who left (or are not hired yet) are lines of the run too; a new
    // pay date sorts the employees again either way.
    void setIncludeLeft(bool include);
    const std::vector<LeftOutEmployee>& leftOut() const { return leftOut_; }
    // Lists only the employees paid on `schedule`, every employee without
    // one: the others are neither lines of the run nor among those left out.
    void setSchedule(std::optional<PaySchedule> schedule);
    const std::optional<PaySchedule>& schedule() const { return schedule_; }
    // A new pay date: every employee's row follows it (the row holding that
    // date already, else the row after the last one posted).
    void setPayDate(const std::string& date);

    // Edits of a line. Any change after Calculate asks for a new one.
    void setAmount(std::size_t line, std::size_t box, const std::string& text);
    void setInclude(std::size_t line, bool include);
    void setOt2x(std::size_t line, bool ot2x);
    void setLedgerRow(std::size_t line, const std::string& text);
    // Leaves out every employee paid on another schedule: a run pays one
    // schedule's employees on its pay date.
    void includeOnlySchedule(PaySchedule schedule);
    // Leaves in only the named employees; returns the names that are not
    // employees of the folder.
    std::vector<std::string> includeOnly(const std::vector<std::string>& names);

    // Each included employee's saved pay period of the pay date into its
    // boxes; the message says how many were filled and who had none.
    RunStep fillFromSaved();
    // The hours of a time-clock CSV file. Refused (nothing filled) when the
    // file cannot be read or a line is wrong.
    RunStep importHours(const std::filesystem::path& file);

    // The included employees whose open ledger still holds a year before the
    // pay date (only when that year's tax tables are there; otherwise every
    // calculation stops on its own before a ledger is touched).
    std::vector<EarlierYearLedger> earlierYears() const;

    struct CalculateOptions {
        // The answer to closing the years `earlierYears` names.
        bool closeEarlierYears = false;
        // The pay sheet's "Louisiana- Prior to July 1".
        bool louisianaPrior = false;
        unsigned threads = 1;
    };
    struct Calculation {
        // False when refused before anything was calculated.
        bool ran = false;
        // Every included employee calculated whole.
        bool whole = false;
        std::vector<std::string> messages;
        // The years that were not closed, so nobody was calculated.
        std::vector<EarlierYearLedger> yearsRefused;
        std::size_t yearsClosed = 0;
    };
    Calculation calculate(const CalculateOptions& options);

    // A Calculate stands for what the lines show.
    bool upToDate() const { return calculated_ && calculatedDate_ == payDate_; }
    std::size_t paidCount() const;
    std::size_t stoppedCount() const;
    // Why the run cannot be posted or printed now; empty when it can.
    std::string notReady() const;

    // Before Post: the refusals, a crash of an earlier run settled, and the
    // ledgers checked against what Calculate read. When it goes through,
    // `rowsToReplace` names the rows that hold a period already.
    RunStep preparePost();
    std::vector<std::string> rowsToReplace() const;
    // Puts every period into its ledger as one step (all or nothing).
    // `onStep` is called as each step of the write ends.
    RunStep post(const std::function<void(BatchStep)>& onStep = nullptr);
    std::size_t postedCount() const { return posted_; }

private:
    void changed();
    void proposeRow(PayrollLine& line) const;
    void placeByEmployment();
    bool closeYearOf(PayrollLine& line);

    std::filesystem::path folder_;
    std::vector<PayrollLine> lines_;
    std::vector<LeftOutEmployee> leftOut_;
    // The employees of the other schedules while the run lists one.
    std::vector<std::string> otherSchedules_;
    std::optional<PaySchedule> schedule_;
    bool includeLeft_ = false;
    std::string payDate_;
    bool calculated_ = false;
    std::string calculatedDate_;
    std::size_t posted_ = 0;
};

}  // namespace qv
