/*
 * Works out one pay period's state and local withholding from a parsed StateRules and the
 * employee's certificate. stateWithholding refuses partial rules and period counts it does not
 * take, then turns the certificate into Declared values through declared, which certificateRefusal
 * also runs so both give the same refusal text. It then takes the figure set setOn returns for the
 * pay date and follows one route: exempt, a flat rate without a certificate, a flat rate by
 * status, or an annual figure from the shape's helper divided back into the period. Refusals
 * travel as Refused exceptions and become the outcome's refusal text, and describe summarises a
 * form's fields and its default for display.
 */
#include "engine/statetax/state_withholding.h"

#include <algorithm>
#include <cctype>

#include "engine/statetax/shapes.h"
#include "engine/statetax/surcharge_shape.h"

namespace qv::statetax {

namespace {

// Carries the refusal sentence shown to the user.
struct Refused {
    std::string why;
};

// Compares byte by byte, ignoring case, so "Single" matches "single".
bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string formOf(const StateRules& r) { return r.name + "'s " + r.form; }

// An exact code match wins first; only then is a match ignoring case sought, on the code or on the
// label. The refusal lists every value as "code (label)".
const Choice& choose(const StateRules& r, const std::vector<Choice>& list, const std::string& field,
                     const std::string& value) {
    for (const Choice& c : list)
        if (c.code == value) return c;
    for (const Choice& c : list)
        if (sameText(c.code, value) || sameText(c.label, value)) return c;
    std::string values;
    for (const Choice& c : list) values += (values.empty() ? "" : ", ") + c.code + " (" + c.label + ")";
    throw Refused{formOf(r) + " does not allow " + field + " \"" + value + "\": the values are " + values + "."};
}

// The certificate's fields checked against the form, with the defaults of
// the fields not given.
Declared declared(const StateRules& r, const StateCertificate& c) {
    // The status starts as the file's default, and each given field overwrites its own member.
    // county stays unset unless the certificate names one.
    Declared d;
    d.status = r.defaultStatus;
    for (const auto& [name, value] : c.fields) {
        // An unknown field name is refused, and the message lists the form's fields.
        const CertificateField* f = r.field(name);
        if (!f) {
            std::string names;
            for (const CertificateField& g : r.fields) names += (names.empty() ? "" : ", ") + g.name;
            throw Refused{formOf(r) + " has no field \"" + name + "\"" +
                          (names.empty() ? " (it has no fields)." : " (its fields: " + names + ").")};
        }
        // A structured binding cannot be captured by every compiler we build with.
        auto bad = [&r, &fieldName = name, &given = value](const std::string& what) {
            return Refused{formOf(r) + ": \"" + given + "\" is not " + what + " for " + fieldName + "."};
        };
        // The form decides the type, and the name picks the member. Counts go to allowances,
        // additional_allowances or else dependents; amounts go to extra or else exemptionAmount;
        // flags go to exempt or else resident; choices go to status or else county.
        switch (f->type) {
        case FieldType::Choice:
            if (name == "status")
                d.status = choose(r, r.statuses, name, value).code;
            else
                d.county = &choose(r, r.counties, name, value);
            break;
        case FieldType::Count: {
            auto n = Exact::parse(value);
            // A count is a whole number from 0 to 999.
            if (!n || n->negative() || !n->wholeValue() || *n->wholeValue() > 999) throw bad("a count from 0 to 999");
            const long long k = *n->wholeValue();
            if (name == "allowances")
                d.allowances = k;
            else if (name == "additional_allowances")
                d.additionalAllowances = k;
            else
                d.dependents = k;
            break;
        }
        case FieldType::Dollars: {
            auto n = Exact::parse(value);
            const bool negativeAllowed = name == "extra" && r.negativeExtra;
            // An amount has at most two decimals and a size up to 99,999,999, since max(n, 0 - n)
            // is its absolute value. It may be negative only for "extra", and only when the file
            // says "Extra may be negative".
            if (!n || n->decimals() > 2 || (n->negative() && !negativeAllowed) ||
                max(*n, Exact() - *n) > Exact::whole(99999999))
                throw bad(negativeAllowed ? "an amount such as 12.50 or -5" : "an amount such as 12.50");
            if (name == "extra")
                d.extra = *n;
            else
                d.exemptionAmount = *n;
            break;
        }
        case FieldType::Flag: {
            bool on = false;
            // Accepts 1, yes or true and 0, no or false, with case ignored for the words.
            if (value == "1" || sameText(value, "yes") || sameText(value, "true"))
                on = true;
            else if (!(value == "0" || sameText(value, "no") || sameText(value, "false")))
                throw bad("1 or 0");
            if (name == "exempt")
                d.exempt = on;
            else
                d.resident = on;
            break;
        }
        }
    }
    return d;
}

// "Status with allowances": a status claiming that many allowances or more
// is worked out as another.
std::string workedStatus(const StateRules& r, const std::string& status, long long allowances) {
    // The first alias in file order wins, and there is only one step. With an alias (M, 3, S),
    // status M with 4 allowances is worked as S, while M with 2 stays M.
    for (const StateRules::Alias& a : r.aliases)
        if (a.status == status && allowances >= a.allowances) return a.as;
    return status;
}

Currency perPeriod(Exact annual, int periods, bool dollars) {
    // The annual tax divided by the periods, to whole dollars when the set rounds to dollars and
    // to cents otherwise. For example, 1000 over 12 periods gives 83.33, or 83 in dollars.
    return Exact::divide(annual, Exact::whole(periods), dollars ? 0 : 2).toCurrency();
}

}  // namespace

StateOutcome stateWithholding(const StateRules& rules, const Date& payDate, int periods, Currency wages,
                              Currency federalWithheld, const StateCertificate& certificate) {
    StateOutcome out;
    try {
        if (rules.isPartial())
            throw Refused{rules.name + " withholding for " + std::to_string(rules.year) + " cannot be worked out: \"" +
                          rules.fileName + "\" lacks " + rules.missing +
                          ". A bracket table of your own figures can stand in for it."};
        // Only these four period counts are taken.
        if (periods != 52 && periods != 26 && periods != 24 && periods != 12)
            throw Refused{std::to_string(periods) + " pay periods a year: the state methods take 52, 26, 24 or 12."};
        // Zero wages are allowed; only a negative amount is refused.
        if (wages < Currency()) throw Refused{"The period's wages are below zero."};
        Declared d = declared(rules, certificate);
        StateResult result;
        // Set when the certificate has no fields at all.
        result.defaulted = certificate.empty();
        // This return comes after declared, so a certificate the form does not allow is refused
        // even where there is no wage tax.
        if (rules.shape == "none") {
            result.note = "no wage income tax";
            out.result = result;
            return out;
        }
        const FigureSet& set = rules.setOn(payDate);
        const bool dollars = set.text("Rounding") == "dollars";
        const Exact w = Exact::of(wages);
        const Exact p = Exact::whole(periods);
        std::optional<Exact> county;
        // An exempt employee's state amount stays zero. A zero county line is added only when the
        // form has a county field and the employee named a county or is not a resident.
        if (d.exempt) {
            result.note = "exempt";
            county = rules.field("county") && (d.county || !d.resident) ? std::optional<Exact>(Exact()) : std::nullopt;
        } else if (certificate.empty() && set.has("Without certificate rate")) {
            result.state = (w * *set.number("Without certificate rate")).rounded(2).toCurrency();
        } else if (rules.shape == "flat") {
            result.state = (w * *set.number("Rate", d.status)).rounded(dollars ? 0 : 2).toCurrency();
        } else {
            // Wages and federal withholding are annualised by multiplying by the periods, e.g.
            // 2000 a week becomes 104000. The status is replaced by its alias first.
            d.status = workedStatus(rules, d.status, d.allowances);
            const AnnualTax annual = rules.shape == "surcharge"
                                         ? surchargeTax(set, d, w * p, Exact::of(federalWithheld) * p)
                                         : annualTax(set, d, w * p, Exact::of(federalWithheld) * p);
            result.state = perPeriod(annual.tax, periods, dollars);
            if (auto c = countyTax(set, d, annual.taxable)) county = Exact::divide(*c, p, dollars ? 0 : 2);
        }
        // Extra is added after the rounding and the sum is floored at zero, so a state amount of
        // 40 with an extra of -50 withholds 0. Exempt employees get no extra.
        if (!d.exempt) result.state = max(Exact(), Exact::of(result.state) + d.extra).toCurrency();
        if (county) result.local.push_back({"county", county->toCurrency()});
        // Each "Wage tax" line is its name times the period's wages, not annualised, to cents.
        // These lines are added even for exempt employees.
        if (const auto* taxes = set.lines("Wage tax"))
            for (const FigureLine& t : *taxes)
                result.local.push_back({t.values[0].text, (w * *t.values[1].number).rounded(2).toCurrency()});
        out.result = result;
    } catch (const Refused& r) {
        out.refusal = r.why;
    } catch (const ExactOverflow&) {
        out.refusal = "The amounts are too large for the " + rules.name + " calculation.";
    }
    return out;
}

// Runs the same declared as the computation, so its text is exactly the refusal stateWithholding
// would give.
std::string certificateRefusal(const StateRules& rules, const StateCertificate& certificate) {
    try {
        declared(rules, certificate);
    } catch (const Refused& r) {
        return r.why;
    }
    return {};
}

StateDescription describe(const StateRules& rules) {
    // Choice fields list their codes and labels; the other fields carry only their type name.
    StateDescription s{rules.code, rules.name, rules.form, rules.verdict, {}, {}};
    for (const CertificateField& f : rules.fields) {
        FieldDescription fd{f.name, {}, {}, {}};
        if (f.type == FieldType::Choice) {
            for (const Choice& c : f.name == "status" ? rules.statuses : rules.counties) {
                fd.values.push_back(c.code);
                fd.labels.push_back(c.label);
            }
        } else {
            fd.type = f.type == FieldType::Count ? "count" : f.type == FieldType::Dollars ? "dollars" : "flag";
        }
        s.fields.push_back(fd);
    }
    if (rules.isPartial()) {
        s.defaultText =
            "Not worked out for " + std::to_string(rules.year) + ": the figures lack " + rules.missing + ".";
        return s;
    }
    if (rules.shape == "none") {
        s.defaultText = "No wage income tax: nothing is withheld.";
        return s;
    }
    // The default text is taken from the first set, the one starting on 1 January, not the set for
    // any pay date.
    const FigureSet& first = rules.sets.front();
    if (first.has("Without certificate rate")) {
        s.defaultText = "Without a certificate: a flat " +
                        (*first.number("Without certificate rate") * Exact::whole(100)).text() + " % of wages.";
    } else {
        // "no status" remains when the file has no Status lines or when no status matches the
        // default.
        std::string status = "no status";
        if (!rules.statuses.empty()) {
            for (const Choice& c : rules.statuses)
                if (c.code == rules.defaultStatus) status = "status " + c.code + " (" + c.label + ")";
        }
        s.defaultText = "Without a certificate: " + status + ", no allowances.";
    }
    return s;
}

}  // namespace qv::statetax
