// The desktop's side of company folders: the last few opened (kept in the
// user's settings for the File menu), the company's name for the title, and
// the program started again on another folder.
#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>

namespace qv::gui {

// How many companies the File menu lists.
inline constexpr int kRecentCompanies = 5;

// `folder` first among the companies opened, the oldest beyond the few dropped.
void rememberCompany(const std::filesystem::path& folder);
// The folders opened lately, newest first, those no longer there left out.
QStringList recentCompanies();
// The company's name from the folder's employer record; empty when it has none.
QString companyName(const std::filesystem::path& folder);
// Starts this program again on `folder`, detached.
bool startOn(const std::filesystem::path& folder);

}  // namespace qv::gui
