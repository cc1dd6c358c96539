#!/usr/bin/env bash
# quorvane-cli employer and report on the folder of five employees and a
# quarter of posted periods: the 941 figures as JSON, the reports as PDF,
# workbook and .csv, and the refusals.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
fixtures="$2"
source "$(dirname "$0")/lib/scratch.sh"

cp "$fixtures/filings/"* "$3"/TaxYear*.txt "$work/"

out="$("$cli" --folder "$work" report 941 --quarter 2026Q1 --json)" || fail "report 941 --json: exit $?"
for pair in '"1": 3' '"2": 469641.0' '"3": 112740.0' '"5a wages": 378741.0' '"5a": 46963.88' '"5b": 12.4' \
            '"5c": 13625.39' '"5d wages": 60000.0' '"5d": 540.0' '"5e": 61141.67' '"6": 173881.67' '"7": 0.01' \
            '"10": 173881.68' '"12": 173881.68' '"month1": 131111.0' '"month2": 38940.58' '"month3": 3830.1'; do
  echo "$out" | grep -qF "$pair" || fail "report 941 --json: no $pair"
done

out="$("$cli" --folder "$work" report 940 --year 2026 --json)" || fail "report 940: exit $?"
echo "$out" | grep -qF '"7": 24841.0' || fail "report 940: FUTA wages not 24,841.00"
echo "$out" | grep -qF '"8": 149.05' || fail "report 940: FUTA tax not 149.05"

"$cli" --folder "$work" report sui --quarter 2026Q1 --out "$work/sui.csv" || fail "report sui .csv: exit $?"
grep -q '^222-33-4444,Blake Moor,210000.00,157200.00,52800.00' "$work/sui.csv" || fail "sui.csv: Blake's line"

"$cli" --folder "$work" report 941 --quarter 2026Q1 --out "$work/q1.xlsx" || fail "report 941 .xlsx: exit $?"
[ -s "$work/q1.xlsx" ] || fail "report 941: no workbook"
unzip -p "$work/q1.xlsx" xl/sharedStrings.xml 2>/dev/null | grep -q "12-3456789" || fail "workbook: no EIN"

"$cli" --folder "$work" report 941 --quarter 2026Q1 --out "$work/q1.txt" || fail "report 941 .txt: exit $?"
grep -q "Harbor Lane Bakery LLC    EIN 12-3456789" "$work/q1.txt" || fail "q1.txt: no employer heading"
grep -q "^5a .*378,741.00 *46,963.88" "$work/q1.txt" || fail "q1.txt: line 5a"

if [ "${QUORVANE_CLI_PRINTS_PDF:-0}" = 1 ]; then
  "$cli" --folder "$work" report 941 --quarter 2026Q1 --out "$work/q1.pdf" || fail "report 941 .pdf: exit $?"
  text="$(pdftotext -layout "$work/q1.pdf" - 2>/dev/null)"
  echo "$text" | grep -q "941 Figures, Q1 2026" || fail "q1.pdf: no title"
  echo "$text" | grep -q "EIN 12-3456789" || fail "q1.pdf: no EIN"
  echo "$text" | grep -q "173,881.68" || fail "q1.pdf: no line 12"
fi

# A quarter without periods says so and still reports zeros.
err="$("$cli" --folder "$work" report 941 --quarter 2026Q4 2>&1 >/dev/null)" || fail "empty quarter: exit $?"
echo "$err" | grep -q "No pay periods were paid in this quarter." || fail "empty quarter: not said"

# The semiweekly depositor gets the days.
"$cli" --folder "$work" employer --schedule semiweekly >/dev/null || fail "employer --schedule: exit $?"
out="$("$cli" --folder "$work" report 941 --quarter 2026Q1 --json)"
echo "$out" | grep -qF '"2026-03-13": 3056.76' || fail "schedule B: March 13 not 3,056.76"

# Bad input is refused and changes nothing.
before="$(cat "$work/Employer.sav")"
"$cli" --folder "$work" employer --ein 12-345678 >/dev/null 2>&1; [ $? = 2 ] || fail "short EIN not a usage error"
"$cli" --folder "$work" employer --ein 12345678a >/dev/null 2>&1; [ $? = 2 ] || fail "EIN with a letter not refused"
"$cli" --folder "$work" employer --state ORE >/dev/null 2>&1; [ $? = 1 ] || fail "three-letter state not refused"
[ "$(cat "$work/Employer.sav")" = "$before" ] || fail "a refused change touched Employer.sav"
"$cli" --folder "$work" report 941 --quarter 2026Q5 >/dev/null 2>&1; [ $? = 2 ] || fail "quarter 5 not a usage error"
"$cli" --folder "$work" report 940 --quarter 2026Q1 >/dev/null 2>&1; [ $? = 2 ] || fail "940 by quarter not refused"

out="$("$cli" --folder "$work" employer --ein 98-7654321 --json)" || fail "employer --ein: exit $?"
echo "$out" | grep -qF '"ein": "98-7654321"' || fail "employer: EIN not shown NN-NNNNNNN"

# Without the employer's record there is no report, and the message names the window.
rm "$work/Employer.sav"
err="$("$cli" --folder "$work" report 941 --quarter 2026Q1 2>&1)"; [ $? = 1 ] || fail "no employer: not a failure"
echo "$err" | grep -q '"Employer" window' || fail "no employer: window not named: $err"

exit $((failures > 0))
