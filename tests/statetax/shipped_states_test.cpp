// The shipped state files: each one reads, each block's worked example comes
// out, and every table's bases follow from its rows, so that a figure typed
// wrong fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/statetax/state_withholding.h"

namespace qv::statetax {
namespace {

namespace fs = std::filesystem;

StateRules shipped(const std::string& code) {
    StateRules r;
    std::string problem;
    EXPECT_TRUE(readStateRules(fs::path(QUORVANE_DATA), 2026, code, r, &problem)) << problem;
    return r;
}

Currency money(const std::string& text) { return Exact::parse(text)->toCurrency(); }

struct Example {
    std::string code;
    int periods;
    std::string wages, federal;
    std::map<std::string, std::string> fields;
    std::string state;
    std::vector<std::pair<std::string, std::string>> local;
    Date date{2026, 12, 31};
};

// Each block's worked example, at the pay period it was worked for (wages of
// 52,000 a year unless the example says otherwise).
const std::vector<Example>& examples() {
    static const std::vector<Example> list = {
        // Oregon: single, one allowance, 60,000 a year, 6,262 of federal tax;
        // the transit tax is a tenth of a per cent of every wage.
        {"OR", 26, "2307.69", "240.85", {{"status", "S"}, {"allowances", "1"}}, "148.65", {{"OR-STT", "2.31"}}},
        {"OR", 12, "5000", "521.83", {{"status", "S"}, {"allowances", "1"}}, "322.08", {{"OR-STT", "5.00"}}},
        // Without an OR-W-4: 8 % of wages, and the transit tax.
        {"OR", 26, "2000", "200", {}, "160.00", {{"OR-STT", "2.00"}}},
        {"PA", 26, "2307.69", "0", {}, "70.85", {}},
        {"GA", 26, "2000", "0", {{"status", "A"}}, "79.85", {}, {2026, 5, 10}},
        {"GA", 26, "2000", "0", {{"status", "A"}}, "71.01", {}, {2026, 5, 11}},
        {"IN", 26, "2000", "0", {{"allowances", "1"}, {"county", "49"}}, "57.87", {{"county", "39.62"}}},
        {"IN", 26, "2000", "0", {{"allowances", "1"}, {"county", "Marion"}}, "57.87", {{"county", "39.62"}}},
        {"TX", 26, "2000", "0", {}, "0.00", {}},
        {"AL", 26, "2000", "156.15", {{"status", "S"}}, "82.96", {}},
        {"AZ", 26, "2000", "0", {}, "40.00", {}},
        {"AR", 26, "2000", "0", {{"status", "S"}}, "55.27", {}},
        {"CA", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}}, "49.06", {}},
        {"CO", 26, "2000", "0", {{"status", "S"}}, "79.00", {}},
        {"DE", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}}, "84.97", {}},
        {"DC", 26, "2000", "0", {{"allowances", "1"}}, "103.87", {}},
        {"HI", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}}, "93.52", {}},
        {"ID", 26, "2000", "0", {{"status", "S"}}, "75.00", {}},
        {"IL", 26, "2000", "0", {{"allowances", "1"}}, "93.43", {}},
        {"IA", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}}, "55.46", {}},
        {"KS", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}}, "81.00", {}},
        {"KS", 26, "2000", "0", {{"status", "J"}, {"allowances", "2"}}, "51.00", {}},
        {"KY", 26, "2000", "0", {}, "65.48", {}},
        {"LA", 26, "2000", "0", {{"status", "1"}}, "46.50", {}},
        {"ME", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}}, "79.00", {}},
        {"MD", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}, {"county", "Baltimore City"}}, "82.94",
         {{"county", "55.88"}}},
        {"MD", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}, {"county", "Kent"}}, "82.94",
         {{"county", "57.62"}}},
        // Maryland worked here from the tables: a nonresident pays the special
        // rate on the same amount; Anne Arundel's first bracket; nothing below
        // 5,000 a year; exempt from both.
        {"MD", 26, "2000", "0", {{"allowances", "1"}, {"resident", "0"}}, "82.94", {{"county", "39.29"}}},
        {"MD", 26, "2000", "0", {{"allowances", "1"}, {"county", "anne arundel"}}, "82.94", {{"county", "47.15"}}},
        {"MD", 52, "96.15", "0", {{"county", "Kent"}}, "0.00", {{"county", "0.00"}}},
        {"MD", 52, "96.16", "0", {{"county", "Kent"}}, "1.46", {{"county", "1.02"}}},
        {"MD", 26, "2000", "0", {{"county", "Kent"}, {"exempt", "1"}}, "0.00", {{"county", "0.00"}}},
        {"MA", 26, "2000", "0", {{"allowances", "1"}}, "87.69", {}},
        {"MI", 26, "2000", "0", {{"allowances", "1"}}, "75.36", {}},
        {"MN", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}}, "91.00", {}},
        {"MS", 26, "2000", "0", {{"status", "S"}, {"exemption_amount", "6000"}}, "52.00", {}},
        {"MO", 26, "2000", "0", {{"status", "S"}}, "58.00", {}},
        // Connecticut's example is 40,000 a year; 1,538.46 bi-weekly is 39,999.96.
        {"CT", 26, "1538.46", "0", {{"status", "A"}}, "53.65", {}},
        // Worked here from the tables: single, 52,000: 2,110 less a tenth.
        {"CT", 26, "2000", "0", {{"status", "F"}}, "73.04", {}},
        // Joint, 52,000: exemption 20,000; 940 less .11 of it (52,000 is in the
        // row "more than 51,500, up to 52,000").
        {"CT", 26, "2000", "0", {{"status", "C"}}, "32.18", {}},
        // No CT-W4 (code D), 260,000: 14,690 + add-back 250 + recapture 250 + 1,080.
        {"CT", 52, "5000", "0", {}, "312.88", {}},
        {"CT", 52, "5000", "0", {{"status", "E"}}, "0.00", {}},
        {"CT", 52, "5000", "0", {{"status", "D"}, {"extra", "-12.88"}}, "300.00", {}},
        // From Montana on: the worked examples are 52,000 a year (2,000 bi-weekly)
        // or 60,000 (2,307.69 bi-weekly, 59,999.94 a year) unless said.
        {"MT", 26, "2000", "0", {{"status", "S"}}, "65.00", {}},
        {"NE", 26, "2000", "0", {{"status", "S"}, {"allowances", "1"}}, "67.92", {}},
        // Worked here from the tables: ten allowances would withhold 804.11 a
        // year, below half of single with one (1,766.01 / 2); married with twelve
        // likewise, against married with two (1,353.00 / 2).
        {"NE", 26, "2000", "0", {{"status", "S"}, {"allowances", "10"}}, "33.96", {}},
        {"NE", 26, "2000", "0", {{"status", "M"}, {"allowances", "12"}}, "26.02", {}},
        {"NE", 26, "2000", "0", {{"status", "H"}, {"allowances", "10"}, {"exempt", "1"}}, "0.00", {}},
        {"NJ", 26, "2000", "0", {{"status", "A"}, {"allowances", "1"}}, "56.38", {}},
        {"NJ", 26, "2000", "0", {{"status", "1"}, {"allowances", "1"}}, "56.38", {}},
        // Worked here: status 4 takes table B, 900 + 2.7 % of 1,000.
        {"NJ", 26, "2000", "0", {{"status", "4"}, {"allowances", "1"}}, "35.65", {}},
        {"NM", 26, "2000", "0", {{"status", "S"}}, "63.72", {}},
        {"NY", 26, "2307.69", "0", {{"status", "S"}, {"allowances", "1"}}, "100.84", {}},
        // Worked here: 1,300,000 a year, 1,292,600 taxable, all of it at 10.45 %.
        {"NY", 52, "25000", "0", {{"status", "MS"}}, "2597.63", {}},
        {"YONKERS", 26, "2307.69", "0", {{"status", "S"}, {"allowances", "1"}}, "16.89", {}},
        {"YONKERS", 26, "961.54", "0", {{"resident", "0"}}, "4.62", {}},
        // Worked here: a nonresident's 3,999.96 a year is below 4,000; 4,000.08
        // takes the 3,000 exclusion.
        {"YONKERS", 12, "333.33", "0", {{"resident", "0"}}, "0.00", {}},
        {"YONKERS", 24, "166.67", "0", {{"resident", "0"}}, "0.21", {}},
        {"NC", 26, "2307.69", "0", {{"status", "S"}}, "74.00", {}},
        {"ND", 26, "3461.54", "0", {{"status", "S"}}, "24.00", {}},
        {"OH", 26, "2307.69", "0", {{"allowances", "1"}}, "56.08", {}},
        {"OK", 26, "2307.69", "0", {{"status", "S"}, {"allowances", "1"}}, "83.00", {}},
        {"RI", 26, "2307.69", "0", {{"allowances", "1"}}, "85.10", {}},
        // Worked here: over 290,800 a year the exemptions count for nothing.
        {"RI", 52, "6000", "0", {{"allowances", "3"}}, "299.16", {}},
        {"SC", 26, "2307.69", "0", {{"allowances", "1"}}, "87.84", {}},
        {"UT", 26, "1153.85", "0", {{"status", "S"}}, "45.00", {}},
        {"VT", 26, "2307.69", "0", {{"status", "S"}, {"allowances", "1"}}, "65.29", {}},
        {"VA", 26, "2307.69", "0", {{"allowances", "1"}}, "101.38", {}},
        // West Virginia: the two-earner table, the 2026 rates from 12 June.
        {"WV", 26, "2307.69", "0", {{"allowances", "1"}}, "79.00", {}, {2026, 6, 12}},
        {"WV", 26, "2307.69", "0", {{"allowances", "1"}}, "83.00", {}, {2026, 6, 11}},
        {"WI", 26, "2307.69", "0", {{"status", "S"}, {"allowances", "1"}}, "106.33", {}},
    };
    return list;
}

TEST(ShippedStates, EachWorkedExampleComesOut) {
    for (const Example& e : examples()) {
        SCOPED_TRACE(e.code + " " + e.wages + " on " + shortDate(e.date));
        const StateRules rules = shipped(e.code);
        StateCertificate c;
        c.fields = e.fields;
        const StateOutcome out = stateWithholding(rules, e.date, e.periods, money(e.wages), money(e.federal), c);
        ASSERT_TRUE(out.result) << out.refusal;
        EXPECT_EQ(Exact::of(out.result->state).text(), Exact::of(money(e.state)).text());
        ASSERT_EQ(out.result->local.size(), e.local.size());
        for (std::size_t i = 0; i < e.local.size(); ++i) {
            EXPECT_EQ(out.result->local[i].name, e.local[i].first);
            EXPECT_EQ(Exact::of(out.result->local[i].amount).text(), Exact::of(money(e.local[i].second)).text());
        }
    }
}

// Yonkers works its residents' share out of the state's own figures, which
// its file repeats: every figure given per status must be New York State's,
// value for value.
TEST(ShippedStates, YonkersRepeatsNewYorkStatesFiguresExactly) {
    const StateRules ny = shipped("NY"), yonkers = shipped("YONKERS");
    ASSERT_EQ(ny.sets.size(), 1u);
    ASSERT_EQ(yonkers.sets.size(), 1u);
    auto texts = [](const FigureSet& set) {
        std::map<std::string, std::map<std::string, std::vector<std::vector<std::string>>>> out;
        for (const auto& [name, byStatus] : set.keyed)
            for (const auto& [status, lines] : byStatus)
                for (const FigureLine& l : lines) {
                    std::vector<std::string> values;
                    for (const FigureValue& v : l.values) values.push_back(v.number ? v.number->text() : v.text);
                    out[name][status].push_back(values);
                }
        return out;
    };
    EXPECT_EQ(texts(yonkers.sets.front()), texts(ny.sets.front()));
    EXPECT_EQ(yonkers.sets.front().text("Rounding"), ny.sets.front().text("Rounding"));
    std::vector<std::string> nyStatuses, yonkersStatuses;
    for (const Choice& c : ny.statuses) nyStatuses.push_back(c.code + " " + c.label);
    for (const Choice& c : yonkers.statuses) yonkersStatuses.push_back(c.code + " " + c.label);
    EXPECT_EQ(yonkersStatuses, nyStatuses);
}

// New York City's rate tables are missing: its withholding is refused, the
// message naming the city, the year and what is missing; its certificate is
// still described, and says it is not worked out.
TEST(ShippedStates, NewYorkCityIsRefusedNamingWhatIsMissing) {
    const StateRules nyc = shipped("NYC");
    StateCertificate c;
    c.fields = {{"status", "S"}, {"allowances", "1"}};
    for (const StateCertificate& cert : {c, StateCertificate{}}) {
        const StateOutcome out = stateWithholding(nyc, Date{2026, 6, 1}, 26, money("2000"), Currency(), cert);
        EXPECT_FALSE(out.result);
        for (const char* part : {"New York City withholding for 2026", "\"state/2026/NYC.txt\"", "rate tables"})
            EXPECT_NE(out.refusal.find(part), std::string::npos) << out.refusal;
    }
    const StateDescription d = describe(nyc);
    EXPECT_EQ(d.form, "IT-2104");
    EXPECT_EQ(d.verdict, "PARTIAL (rate tables)");
    EXPECT_NE(d.defaultText.find("Not worked out for 2026"), std::string::npos) << d.defaultText;
    EXPECT_NE(d.defaultText.find("rate tables"), std::string::npos) << d.defaultText;
}

// A base of a bracket row is the row before's base plus its rate over the
// band between them, to the rounding of the published table (a whole-dollar
// base within 50 cents, a base in cents within half a cent, or the file's
// own looser bound).
void expectBasesFollow(const std::string& file, const std::string& what, const std::vector<FigureLine>& rows,
                       std::size_t first, std::optional<Exact> looser = std::nullopt) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& prev = rows[i - 1].values;
        const auto& row = rows[i].values;
        const Exact derived =
            *prev[first + 1].number + *prev[first + 2].number * (*row[first].number - *prev[first].number);
        const Exact published = *row[first + 1].number;
        const Exact slack = looser ? *looser : published.isWhole() ? *Exact::parse(".5") : *Exact::parse(".005");
        const Exact gap = max(derived - published, published - derived);
        EXPECT_LE(gap, slack) << file << " line " << rows[i].line << " (" << what << "): base " << published.text()
                              << ", the rows before give " << derived.text();
    }
}

// Rows of "taxable x rate - adjustment": where the rate changes, the two rows
// give the same tax at the bound (to a cent); rows of one rate a hundred
// apart step the adjustment down by ten dollars.
void expectAdjustmentsFollow(const std::string& file, const std::vector<FigureLine>& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& prev = rows[i - 1].values;
        const auto& row = rows[i].values;
        const Exact& over = *row[0].number;
        if (!(*prev[1].number == *row[1].number)) {
            const Exact before = over * *prev[1].number - *prev[2].number;
            const Exact after = over * *row[1].number - *row[2].number;
            EXPECT_LE(max(before - after, after - before), *Exact::parse(".01"))
                << file << " line " << rows[i].line << ": " << before.text() << " below the bound, " << after.text()
                << " above it";
        } else if (over - *prev[0].number == Exact::whole(100)) {
            EXPECT_EQ((*prev[2].number - *row[2].number).text(), "10")
                << file << " line " << rows[i].line << ": the adjustment does not fall by 10";
        }
    }
}

// New York prints whole-dollar bases that its rows give only to within about
// three dollars (Yonkers repeats them).
const std::map<std::string, std::string> kLooserBases = {{"state/2026/NY.txt", "3"},
                                                         {"state/2026/YONKERS.txt", "3"}};

TEST(ShippedStates, EveryFileReadsAndEveryTableFollowsFromItsRows) {
    int files = 0;
    for (const fs::path& relative : stateRulesFiles(fs::path(QUORVANE_DATA))) {
        SCOPED_TRACE(relative.string());
        ++files;
        StateRules rules;
        std::string problem;
        ASSERT_TRUE(readStateRules(fs::path(QUORVANE_DATA), 2026, relative.stem().string(), rules, &problem))
            << problem;
        for (const FigureSet& set : rules.sets) {
            for (const auto& [table, first] : {std::pair<std::string, std::size_t>{"Brackets", 0},
                                               {"Brackets when wages over", 1}})
                if (auto it = set.keyed.find(table); it != set.keyed.end())
                    for (const auto& [status, rows] : it->second)
                        expectBasesFollow(rules.fileName, table + " " + status, rows, first,
                                          kLooserBases.count(rules.fileName)
                                              ? Exact::parse(kLooserBases.at(rules.fileName))
                                              : std::nullopt);
            if (auto it = set.keyed.find("Rate less adjustment"); it != set.keyed.end())
                for (const auto& [status, rows] : it->second) expectAdjustmentsFollow(rules.fileName, rows);
            if (auto it = set.keyed.find("County brackets"); it != set.keyed.end())
                for (const auto& [status, rows] : it->second)
                    for (const Choice& county : rules.counties) {
                        std::vector<FigureLine> own;
                        for (const FigureLine& r : rows)
                            if (r.values[0].text == county.code) own.push_back(r);
                        expectBasesFollow(rules.fileName, county.code + " " + status, own, 1);
                    }
        }
    }
    EXPECT_GE(files, 53);
}

}  // namespace
}  // namespace qv::statetax
