// quorvane-cli: each command lives in its own file and registers itself here.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/employee/employee_records.h"
#include "engine/ledger/opening_balances.h"
#include "engine/paysheet/pay_service.h"
#include "forms/paysheet/app.h"
#include "platform/headless/scripted_ui.h"

namespace qv::cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Options that come before the command.
struct GlobalOptions {
    // The working folder: --folder, or the user's own (prepared on first use).
    std::filesystem::path folder;
    // The folder of shipped files (the federal tables, the help, the pictures).
    std::filesystem::path shipped;
    std::optional<std::string> user;
    std::optional<std::string> date;
};

// The process's state while a command runs: the scripted Ui that answers the
// program's questions and records its messages, the clock, and the App.
struct Session {
    GlobalOptions options;
    platform::ScriptedUi ui;
    platform::SystemClock clock;
    std::unique_ptr<App> app;
    // The employee opened, as read (the App holds the same records with the
    // settings prepared), and the pay date: --date, or the one a cleared pay
    // sheet proposes.
    EmployeeRecords records;
    std::string payDate;
};

struct Command {
    std::string name;
    std::string description;
    // Declares the command's own options on its subcommand.
    std::function<void(CLI::App&)> setup;
    // Checks the parsed options before anything is touched: returns a usage
    // message, or empty when they are fine.
    std::function<std::string()> validate;
    // Runs the command; returns the exit status.
    std::function<int(Session&)> run;
    // True when the command needs the employee opened (--user/--date) first;
    // every command runs holding the working folder's lock.
    bool opensEmployee = true;
    // Checks, before anything is touched, that this build can do what the
    // options ask: returns why not (a failure, not a usage error), or empty.
    std::function<std::string()> unavailable = nullptr;
};

std::vector<Command>& commands();

// Registers a command at start-up: `static Registrar r{Command{...}};`
struct Registrar {
    explicit Registrar(Command c) { commands().push_back(std::move(c)); }
};

// Reads the employee named by --user (the default files without it) into
// the App's records, as the engine reads an employee for the pay service,
// and takes the pay date from --date. Returns an exit status; kOk when the
// command may go on.
int prepareEmployee(Session& session);

// Every record of the employee `name` read from the working folder; false,
// after the corrupt-file message naming the first damaged file, when one
// cannot be read.
bool readEmployeeFiles(Session& session, const std::string& name, EmployeeRecords& out);

// The year of the session's pay date; today's year when it is no date.
int payYear(const Session& session);

// The employee's opening balances of `year`; zeros when there are none or
// the file is damaged (the calculation tells of a damaged one).
OpeningBalances openingOf(const Session& session, int year);

// Writes `files` in their order through the App (a file found damaged is
// kept aside first); false, after the message naming the file that could
// not be written, at the first that fails.
bool saveFiles(Session& session, const std::vector<FileWrite>& files);
// The profile files of `rec` as a save writes them, with its state settings
// prepared.
bool saveProfileFiles(Session& session, const EmployeeRecords& rec);

}  // namespace qv::cli
