// Where the print commands send their output: --out FILE (a PDF when FILE
// ends in ".pdf", the character grid when it ends in ".txt") or --printer
// NAME (a system printer).
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cli/command.h"
#include "cli/sheet_amounts.h"
#include "forms/printing/print_sources.h"
#include "platform/printer.h"

namespace qv::cli {

struct PrintTarget {
    std::string out;
    std::string printerName;
    // An existing --out file may be replaced. A command that declares the
    // options starts it false (--force sets it); a target made up in code
    // without a --force of its own replaces, as such outputs always did. The
    // program's own files and what is not a regular file are refused either way.
    bool force = true;
};

// Declares --out, --printer and --force on a print command.
void addPrintTargetOptions(CLI::App& sub, PrintTarget& target);
// A usage message, or empty when exactly one target is given and usable.
std::string printTargetProblem(const PrintTarget& target);
// Why this build cannot print to the target (a PDF or a printer without the
// desktop), or empty.
std::string printTargetUnavailable(const PrintTarget& target);

// True when an output may be written to `out`: never over a file the
// program keeps in the working folder or anything but a regular file, and
// over an existing file only with `force`. Otherwise says why on stderr.
bool outputAllowed(const Session& session, const std::string& out, bool force);

// The printer of one command run: opened before the command prints, finished
// after it (the ".txt" file is written then).
class OpenedPrinter {
public:
    // Opens the target and sets session.app->printer. On failure returns
    // nothing after telling why on stderr.
    static std::unique_ptr<OpenedPrinter> open(Session& session, const PrintTarget& target);
    virtual ~OpenedPrinter() = default;
    // Completes the output; returns an exit status.
    virtual int finish() = 0;
    // True when at least one document reached the output.
    virtual bool printed() const = 0;

protected:
    OpenedPrinter() = default;
};

// The print commands of the pay sheet (stub, check): opens the target, types
// the amounts and calculates, then runs `print` when the calculation is
// whole; the program's messages follow on stderr. Returns the exit status
// (a failure when nothing was printed).
int calculateAndPrint(Session& session, const SheetAmounts& amounts, const PrintTarget& target,
                      const std::function<void(Session&)>& print);
// What the stub and the check print of the period just calculated, from the
// records alone: the profile and the year ledger read again from the
// employee's files, the heading file, the amounts as typed and the pay date. Nothing (and the reason on stderr) when a
// file cannot be read or an amount is beyond what can be printed (the program's message is shown).
std::optional<StubData> periodPrintData(Session& session, const SheetAmounts& amounts);

// Their usage check: the amounts, then the target.
std::string calculateAndPrintProblem(SheetAmounts& amounts, const PrintTarget& target);

}  // namespace qv::cli
