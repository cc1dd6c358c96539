// quorvane-cli: the headless front end on the same App and forms as the
// desktop. Global options, then one command.
#include <cstdlib>
#include <iostream>
#include <typeinfo>

#include "cli/command.h"
#include "cli/report.h"
#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/shell/shipped_files.h"
#include "forms/paysheet/form.h"

namespace qv::cli {

std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}

namespace {

// The command line works on the engine alone: a command that made one of the
// desktop's windows (even hidden) would depend on what that window does when
// it loads. The command-line tests set QUORVANE_CLI_NO_WINDOWS to fail such
// a command.
bool windowsOpened(const Session& session, const Command& cmd) {
    if (!std::getenv("QUORVANE_CLI_NO_WINDOWS") || session.app->createdForms().empty()) return false;
    std::string made;
    for (const qv::Form* f : session.app->createdForms()) made += std::string(" ") + typeid(*f).name();
    reportError(cmd.name, "the command made windows:" + made);
    return true;
}

}  // namespace

}  // namespace qv::cli

int main(int argc, char** argv) {
    using namespace qv::cli;
    CLI::App cliApp{"Quorvane payroll calculator, command-line front end"};
    cliApp.require_subcommand(1);
    Session session;
    std::string folder, user, date;
    auto* folderOpt =
        cliApp.add_option("--folder", folder, "The working folder (default: $QUORVANE_FOLDER, else ~/Quorvane)");
    auto* userOpt = cliApp.add_option("--user", user, "Open this employee before the command");
    auto* dateOpt = cliApp.add_option("--date", date, "Set the pay date text after opening");

    std::vector<std::pair<CLI::App*, const Command*>> subs;
    for (const auto& c : commands()) {
        CLI::App* sub = cliApp.add_subcommand(c.name, c.description);
        if (c.setup) c.setup(*sub);
        subs.emplace_back(sub, &c);
    }
    try {
        cliApp.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int rc = cliApp.exit(e);
        return rc == 0 ? kOk : kUsage;
    }
    session.options.shipped = qv::shippedFolder();
    session.options.folder = *folderOpt ? std::filesystem::path(folder) : qv::defaultWorkingFolder();
    if (*userOpt) session.options.user = user;
    if (*dateOpt) session.options.date = date;

    for (auto& [sub, cmd] : subs) {
        if (!sub->parsed()) continue;
        // An empty value ("--hours \"\"") names nothing: taken as given it
        // would turn the command into a silent success.
        for (const CLI::App* scope : {static_cast<const CLI::App*>(&cliApp), static_cast<const CLI::App*>(sub)}) {
            for (const CLI::Option* opt : scope->get_options()) {
                if (opt->count() == 0 || opt->get_type_size_max() == 0) continue;
                for (const std::string& value : opt->results()) {
                    if (!value.empty()) continue;
                    reportError(cmd->name, opt->get_name() + " needs a value; an empty one names nothing.");
                    return kUsage;
                }
            }
        }
        if (cmd->validate) {
            std::string problem = cmd->validate();
            if (!problem.empty()) {
                reportError(cmd->name, problem);
                std::cerr << sub->help();
                return kUsage;
            }
        }
        if (cmd->unavailable) {
            std::string reason = cmd->unavailable();
            if (!reason.empty()) {
                std::cerr << "quorvane-cli " << cmd->name << ": " << reason << "\n";
                return kFailed;
            }
        }
        // The user's own folder is made ready on first use; a folder named
        // with --folder when it is a company folder (companyFolderToPrepare).
        bool newCompany = false;
        if (!*folderOpt || qv::companyFolderToPrepare(session.options.folder, cmd->opensEmployee, &newCompany)) {
            std::string problem;
            const bool whole = !*folderOpt || newCompany;
            const bool ready = whole ? qv::prepareWorkingFolder(session.options.folder, session.options.shipped, &problem)
                                     : qv::addShippedYears(session.options.folder, session.options.shipped, &problem);
            // A company folder that cannot take the files (read-only) is read as it is.
            if (!ready && whole) {
                reportError(problem);
                return kFailed;
            }
            if (newCompany) reportMessage(qv::newCompanyFolderMessage(session.options.folder));
        }
        std::error_code ec;
        if (!std::filesystem::is_directory(session.options.folder, ec)) {
            reportError(qv::folderMissingMessage(session.options.folder.string()));
            return kFailed;
        }
        // A command's reads and writes of the folder are one step: two runs
        // would otherwise lose each other's rows, and a filing would read a
        // payroll run half posted. A run a crash cut short is settled first.
        qv::FolderLock lock(session.options.folder);
        if (lock.busy()) {
            reportMessage(qv::kFolderBusyMessage);
            return kFailed;
        }
        if (lock.locked()) {
            const std::string settled = qv::batchRecoveryMessage(qv::recoverUnfinishedBatch(session.options.folder));
            if (!settled.empty()) reportMessage(settled);
        }
        session.app = std::make_unique<qv::App>(session.ui, session.clock, session.options.folder);
        session.app->dataFolder = session.options.shipped;
        // A script cannot answer a question: a pay date of a later year than
        // the ledger's is refused, and `close-year` closes the year.
        session.app->askToCloseYear = false;
        if (cmd->opensEmployee) {
            int rc = prepareEmployee(session);
            if (rc != kOk) return rc;
        }
        int rc = kFailed;
        try {
            rc = cmd->run(session);
        } catch (const std::exception& e) {
            reportError(cmd->name, e.what());
            return kFailed;
        }
        return windowsOpened(session, *cmd) ? kFailed : rc;
    }
    return kUsage;
}
