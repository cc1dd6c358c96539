#include "forms/filings/filings.h"

#include <cctype>

#include "common/messages.h"

namespace qv {

bool parseQuarter(std::string_view text, int& year, int& quarter) {
    std::string s;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '-')
            s.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    auto digits = [](std::string_view d) {
        if (d.size() != 4) return -1;
        int v = 0;
        for (char c : d) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    int y = -1, q = -1;
    if (s.size() == 6 && s[4] == 'Q') {
        y = digits(std::string_view(s).substr(0, 4));
        q = s[5] - '0';
    } else if (s.size() == 6 && s[0] == 'Q') {
        q = s[1] - '0';
        y = digits(std::string_view(s).substr(2));
    }
    if (y < 1900 || y > 9999 || q < 1 || q > 4) return false;
    year = y;
    quarter = q;
    return true;
}

bool makeFiling(const std::filesystem::path& folder, const FilingRequest& request, Filing& out, std::string* message) {
    Filing f;
    std::string problem;
    if (!loadEmployer(folder, f.employer, &problem)) {
        if (message) *message = noEmployerMessage(problem);
        return false;
    }
    FilingYear year;
    if (!readFilingYear(folder, request.year, year, &problem)) {
        if (message) *message = filingNotReadMessage(problem);
        return false;
    }
    switch (request.kind) {
    case FilingKind::Form941:
        f.f941 = form941(year, request.quarter, f.employer.schedule == kScheduleSemiweekly);
        f.report = report941(f.employer, f.f941);
        f.periods = f.f941.periods;
        break;
    case FilingKind::Form940:
        f.f940 = form940(year);
        f.report = report940(f.employer, f.f940);
        f.periods = f.f940.periods;
        break;
    case FilingKind::Sui:
        f.sui = suiReport(year, request.quarter, f.employer.suiRate, f.employer.suiBase);
        f.report = reportSui(f.employer, f.sui);
        f.periods = f.sui.periods;
        break;
    }
    out = std::move(f);
    return true;
}

}  // namespace qv
