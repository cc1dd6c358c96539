#!/usr/bin/env bash
# Semi-monthly and monthly pay from the command line: the federal worksheet
# and a state's tax for 24 and 12 periods; a salaried semi-monthly employee
# set up by `profile`, refused on a 2018 date with nothing saved, paid a whole
# year by `payroll --frequency semimonthly` into a 24-row ledger of its own,
# given a W-2 whose boxes are the ledger's sums, the year closed and the next
# one begun.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
data="$3"
source "$(dirname "$0")/lib/scratch.sh"
q() { "$cli" --folder "$work" "$@"; }
snapshot() { (cd "$work" && ls -1 && cat Sal.* 2>/dev/null | md5sum); }

cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$work/"
mkdir -p "$work/state"
cp -r "$data/state/2026" "$work/state/"

# The worksheet's line 1b is the schedule's periods (worked by hand: 120,000
# - 12,900 = 107,100: 10,040 a year; 72,000 - 8,600 = 63,400: 7,010 a year).
mfj=(--year 2026 --w4 2020 --status "Married filing jointly")
[ "$(q federal "${mfj[@]}" --semimonthly --wages 5000)" = "418.33" ] || fail "federal semi-monthly"
[ "$(q federal "${mfj[@]}" --monthly --wages 10000)" = "836.67" ] || fail "federal monthly"  # 120,000 - 12,900: 10,040 / 12
[ "$(q federal --year 2026 --w4 2020 --status "Single or Married filing separately" --monthly --wages 6000)" = "584.17" ] ||
  fail "federal single monthly"
q federal "${mfj[@]}" --semimonthly --monthly --wages 5000 >/dev/null 2>&1 && fail "two schedules at once"
q federal --status Single --exemptions 1 --semimonthly --wages 500 >/dev/null 2>&1 && fail "the allowance tables took semi-monthly"

# A flat-rate state takes the period's wages whatever the schedule; an annual
# one its share of the year: the same year's wages give the same year's tax.
semi="$(q state-tax --year 2026 --state OR --semimonthly --wages 2500 --field status=S --field allowances=1)" ||
  fail "state-tax --semimonthly: exit $?"
monthly="$(q state-tax --year 2026 --state OR --monthly --wages 5000 --field status=S --field allowances=1)" ||
  fail "state-tax --monthly: exit $?"
s1="$(echo "$semi" | sed -n 's/^Oregon: \([0-9.]*\).*/\1/p')"
m1="$(echo "$monthly" | sed -n 's/^Oregon: \([0-9.]*\).*/\1/p')"
python3 - "$s1" "$m1" <<'PY' || fail "Oregon: 24 x $s1 and 12 x $m1 are not the same year's tax"
import sys
s, m = (float(x) for x in sys.argv[1:3])
assert s > 0 and abs(24 * s - 12 * m) <= 0.24, (s, m)
PY

# A salaried semi-monthly employee.
q --date 1/15/2026 new Sal >/dev/null 2>&1 || fail "new Sal: exit $?"
out="$(q --user Sal profile --frequency semimonthly --salary 60000 --hours-per-week 40)" || fail "profile: exit $?"
echo "$out" | grep -q "^Pay frequency: Semi-Monthly$" || fail "profile shows: $out"
echo "$out" | grep -q "^Annual salary: 60000.00$" || fail "profile salary: $out"
[ "$(cat "$work/Sal.pay")" = "$(printf '"semimonthly","60000.00","0.00","40.00"\r')" ] || fail "Sal.pay: $(cat -A "$work/Sal.pay")"
q --user Sal profile --frequency fortnightly >/dev/null 2>&1 && fail "--frequency fortnightly accepted"
q --user Sal profile --salary 12e3 >/dev/null 2>&1 && fail "--salary 12e3 accepted"

# 2018 has no semi-monthly tables: refused, nothing saved.
before="$(snapshot)"
out="$(q --user Sal --date 6/15/2018 calc --amounts ,,,,,,2500 --post 1 2>&1)" && fail "a 2018 semi-monthly calc went through"
echo "$out" | grep -q "Semi-Monthly pay starts with 2019" || fail "2018 refusal not said: $out"
[ "$(snapshot)" = "$before" ] || fail "a refused 2018 calc saved something"

# A whole year paid by the run, the salary proposed for each date.
dates="$(q pay-dates --year 2026 --frequency semimonthly)" || fail "pay-dates: exit $?"
[ "$(echo "$dates" | wc -l)" = 24 ] || fail "pay-dates: $dates"
[ "$(echo "$dates" | sed -n 4p)" = "2/28/2026" ] || fail "February's second date: $dates"
q pay-dates --year 2026 --frequency semimonthly --weekend-before yes >/dev/null || fail "pay-dates --weekend-before"
dates="$(q pay-dates --year 2026 --frequency semimonthly)"
[ "$(echo "$dates" | sed -n 4p)" = "2/27/2026" ] || fail "a Saturday not moved to Friday: $dates"
# A salaried weekly employee in the same folder is not paid by a semi-monthly run.
q --date 1/2/2026 new Wes >/dev/null 2>&1 || fail "new Wes"
q --user Wes profile --salary 52000 >/dev/null || fail "Wes's salary"
[ "$(cat "$work/Wes.pay")" = "$(printf '"weekly","52000.00","0.00","40.00"\r')" ] || fail "Wes.pay: $(cat -A "$work/Wes.pay")"
for d in $dates; do
  q payroll --date "$d" --frequency semimonthly --post >/dev/null 2>&1 || fail "payroll $d: exit $?"
done
[ -e "$work/Sal.yrs" ] || fail "no Sal.yrs"
[ -e "$work/Sal.yrw" ] && fail "a weekly ledger was written for Sal"
[ -e "$work/Wes.yrw" ] && fail "the weekly employee was paid by the semi-monthly run"
ledger="$(q --user Sal ledger --json)" || fail "ledger: exit $?"
# Its rows are periods, on screen and printed; a weekly ledger's stay weeks.
q --user Sal ledger | head -1 | grep -q '^Period ' || fail "the ledger's rows are not periods: $(q --user Sal ledger | head -1)"
# A build without the desktop prints no PDF.
if [ "${QUORVANE_CLI_PRINTS_PDF:-1}" = 1 ]; then
  QT_QPA_PLATFORM=offscreen q --user Sal ledger-print --out "$work/sal-ledger.pdf" >/dev/null || fail "ledger-print"
  pdftotext -layout "$work/sal-ledger.pdf" - | grep -q 'Pay Date  *Federal' || fail "the printed ledger does not head its dates"
fi
q --user Wes ledger | head -1 | grep -q '^Week ' || fail "the weekly ledger's rows are not weeks"
w2="$(q w2 --year 2026 --employee Sal --json)" || fail "w2: exit $?"
python3 - "$ledger" "$w2" <<'PY' || fail "the W-2 is not the ledger's sums"
import json, sys
ledger, w2 = json.loads(sys.argv[1]), json.loads(sys.argv[2])
assert len(ledger["rows"]) == 24, len(ledger["rows"])
rows = [r for r in ledger["rows"] if r["YrDate"].strip()]
assert len(rows) == 24, len(rows)
num = lambda t: float(t.replace(",", "") or 0)
gross = round(sum(num(r["YrGross"]) for r in rows), 2)
fed = round(sum(num(r["YrFed"]) for r in rows), 2)
assert gross == 60000.00, gross
box = w2["Sal"]
assert abs(box["1"] - gross) < 0.005 and abs(box["2"] - fed) < 0.005, (box, gross, fed)
assert abs(box["3"] - gross) < 0.005 and abs(box["5"] - gross) < 0.005, box
PY

# The year closed; the next one starts in an empty 24-row ledger.
# Before December 31 has passed on this computer the close is early: said so.
q --user Sal close-year --early >/dev/null 2>&1 || fail "close-year: exit $?"
[ -e "$work/Sal.2026.yrs" ] || fail "no Sal.2026.yrs"
q tax-year new 2027 --from 2026 >/dev/null 2>&1 || fail "tax-year new 2027"
q payroll --date 1/15/2027 --frequency semimonthly --post >/dev/null 2>&1 || fail "payroll 1/15/2027: exit $?"
ledger="$(q --user Sal ledger --json)"
python3 - "$ledger" <<'PY' || fail "the 2027 ledger: $ledger"
import json, sys
rows = json.loads(sys.argv[1])["rows"]
assert len(rows) == 24, len(rows)
dated = [r for r in rows if r["YrDate"].strip()]
assert [r["YrDate"] for r in dated] == ["1/15/2027"], dated
PY

exit $((failures > 0))
