/*
 * Keeps a short, newest-first list of opened company folders in the user's settings, reads a
 * company's name from its folder, and starts this program again on another folder. rememberCompany
 * and recentCompanies share one settings entry. Folders are stored as cleaned absolute paths, so
 * one folder reached by two different relative paths is kept as a single entry.
 */
#include "gui/companies.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>

#include "engine/filings/employer.h"
#include "gui/text.h"

namespace qv::gui {

namespace {

const QString kKey = QStringLiteral("recent");
// Kept in ~/.config/quorvane/companies.conf.

QString absolutePath(const std::filesystem::path& folder) {
    return QDir::cleanPath(QDir(QString::fromStdString(folder.string())).absolutePath());
}

}  // namespace

void rememberCompany(const std::filesystem::path& folder) {
    QSettings settings(QStringLiteral("quorvane"), QStringLiteral("companies"));
    QStringList list = settings.value(kKey).toStringList();
    const QString here = absolutePath(folder);
    // Removing before prepending moves a folder already listed to the front instead of listing it
    // twice: [B, A, C] with A opened becomes [A, B, C].
    list.removeAll(here);
    list.prepend(here);
    while (list.size() > kRecentCompanies) list.removeLast();
    settings.setValue(kKey, list);
}

QStringList recentCompanies() {
    QStringList out;
    const QSettings settings(QStringLiteral("quorvane"), QStringLiteral("companies"));
    // Missing folders are only skipped on reading; the stored list keeps them until they are
    // pushed past the limit.
    for (const QString& f : settings.value(kKey).toStringList())
        if (QDir(f).exists()) out << f;
    return out;
}

QString companyName(const std::filesystem::path& folder) {
    EmployerRecord record;
    // A folder whose employer record cannot be loaded yields an empty name.
    if (!loadEmployer(folder, record, nullptr)) return {};
    return shown(record.name).trimmed();
}

bool startOn(const std::filesystem::path& folder) {
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The new process learns its folder from this environment variable, made absolute so the
    // child's working directory does not change which folder it opens.
    env.insert(QStringLiteral("QUORVANE_FOLDER"), absolutePath(folder));
    process.setProcessEnvironment(env);
    return process.startDetached();
}

}  // namespace qv::gui
