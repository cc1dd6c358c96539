// The name a printed document goes by, which a print to a file suggests as
// the file's name: who it is for, what it is and its date, such as
// "Smith check 12-11-2026". Two documents of one session never suggest the
// same file unless they are the same document.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class App;

// "<who> <kind> <date>" with empty parts left out. A date's slashes become
// dashes, and a character no file name may hold (a slash, a colon, a
// control character...) becomes a dash too, so the name is one file name.
std::string documentName(std::string_view who, std::string_view kind, std::string_view date);

// A document of the open employee, dated by the pay sheet's pay date (today
// when the box holds no date).
std::string employeeDocumentName(App& app, std::string_view kind);

// The ledger print of the open employee, named by the ledger's year.
std::string ledgerDocumentName(App& app);

}  // namespace qv
