// The open employee's state certificate as the certificate window and the
// state-w4 command read and save it.
#pragma once

#include <optional>
#include <string>

#include "engine/statetax/certificate_file.h"

namespace qv {

class App;

// The year of the pay sheet's pay date; the clock's year while the sheet
// holds no date.
int sheetPayYear(App& app);

// The year whose state files the certificate is checked against: the newest
// one holding the state up to the pay date's year.
int certificateYear(App& app, const std::string& state);

// The employee's certificate as saved; none when there is no file. False,
// after the corrupt-file message naming it, when the file is damaged.
bool loadStateCertificate(App& app, std::optional<statetax::EmployeeStateCertificate>& out);

// Checks the certificate against its state's (and locality's) form and
// writes `UserFile` + ".sw4". False, after its message (the value the form
// does not allow, the missing or damaged state file, the file not written),
// with nothing written.
bool saveStateCertificate(App& app, const statetax::EmployeeStateCertificate& c);

}  // namespace qv
