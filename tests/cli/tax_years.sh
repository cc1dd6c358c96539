#!/usr/bin/env bash
# Tax years from the command line: federal --year with a Form W-4 from 2020
# on or before, the w4 command, calc picking the year by its pay date, and a
# year without a file refused with nothing written.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
data="$3"
source "$(dirname "$0")/lib/scratch.sh"

# expect STATUS EXPECTED_STDOUT ARGS... : federal in the working folder.
expect() {
  local status="$1" want="$2"; shift 2
  local out rc
  out="$("$cli" --folder "$work" federal "$@" 2>"$work/stderr")"
  rc=$?
  [ "$rc" -eq "$status" ] || fail "federal $*: exit $rc, expected $status ($(cat "$work/stderr"))"
  [ "$out" = "$want" ] || fail "federal $*: printed '$out', expected '$want'"
}

# No tax year file yet: the year is named, status 1.
expect 1 "" --year 2026 --w4 2020 --status "Married filing jointly" --biweekly --wages 4000
grep -q "No tax tables for 2026 in the working folder" "$work/stderr" || fail "no file: message $(cat "$work/stderr")"

cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$work/"

# Worksheet 1A, worked by hand:
# 4,000 x 26 - 12,900 = 91,100: 2,480 + 47,000 x 12 % = 8,120 / 26
expect 0 "312.31" --year 2026 --w4 2020 --status "Married filing jointly" --biweekly --wages 4000
# 52,000 (Step 2: no line 1g): 2,900 + 18,750 x 22 % = 7,025 / 52
expect 0 "135.10" --year 2026 --w4 2020 --status "Single or Married filing separately" --weekly --wages 1000 --step2
# 78,000 - 8,600 = 69,400: 1,770 + 36,150 x 12 % = 6,108 / 26
expect 0 "234.92" --year 2026 --w4 2020 --status "Head of household" --biweekly --wages 3000
# Step 3 larger than the tax leaves only Step 4(c)
expect 0 ".00" --year 2026 --w4 2020 --status "Single or Married filing separately" --weekly --wages 500 --step3 2000
expect 0 "10.00" --year 2026 --w4 2020 --status "Single or Married filing separately" --weekly --wages 500 --step3 2,000 --step4c 10
# 104,000 + 10,000 - (5,000 + 12,900) = 96,100: 8,720 / 26
expect 0 "335.38" --year 2026 --w4 2020 --status "Married filing jointly" --biweekly --wages 4000 --step4a 10000 --step4b 5000
# A form from 2019 or earlier: 3 allowances of 4,300 on the jointly table
expect 0 "312.31" --year 2026 --w4 2019 --status Married --exemptions 3 --biweekly --wages 4000
expect 0 "312.31" --year 2026 --status Married --exemptions 3 --biweekly --wages 4000
# 2018 by its file: the allowance tables, exactly as without --year
expect 0 "64.67" --year 2018 --status Single --weekly --exemptions 2 --wages 800
expect 0 "64.67" --status Single --weekly --exemptions 2 --wages 800
expect 0 "69.67" --status Single --weekly --exemptions 2 --wages 800 --step4c 5

expect 1 "" --year 2027 --w4 2020 --status "Head of household" --weekly --wages 800
grep -q "No tax tables for 2027 in the working folder" "$work/stderr" || fail "2027: message $(cat "$work/stderr")"
expect 1 "" --year 2018 --w4 2020 --status "Head of household" --weekly --wages 800

# Usage: status 2.
expect 2 "" --w4 2020 --status "Married filing jointly" --biweekly --wages 4000
expect 2 "" --year 2026 --w4 2020 --status Married --biweekly --wages 4000
expect 2 "" --year 2026 --w4 2021 --status Married --exemptions 1 --biweekly --wages 4000
expect 2 "" --year 2026 --w4 2020 --status "Head of household" --biweekly --wages 4000 --step3 12x
expect 2 "" --year 2026 --w4 2020 --status "Head of household" --biweekly --wages 4000 --step4b=-5
expect 2 "" --year 2026 --status Married --exemptions 1 --biweekly --wages 4000 --step2
expect 2 "" --year 2026 --w4 2020 --status "Head of household" --exemptions 2 --biweekly --wages 4000

# The w4 command on an employee.
"$cli" --folder "$work" --date 6/1/2018 new Smith >/dev/null 2>&1 || fail "new Smith: exit $?"
out="$("$cli" --folder "$work" --user Smith w4)" || fail "w4 show: exit $?"
grep -q "^Form W-4: 2019 or earlier$" <<<"$out" || fail "w4 show: $out"
[ -e "$work/Smith.fw4" ] && fail "an employee with the older form got a .fw4 file"
out="$("$cli" --folder "$work" --user Smith w4 --w4 2020 --status "Married filing jointly" --step3 2000 --step4c 12.5)" \
  || fail "w4 set: exit $?"
grep -q "^Step 3: 2,000.00$" <<<"$out" || fail "w4 set: $out"
[ "$(cat "$work/Smith.fw4")" = $'"2020 or later","Married filing jointly",#FALSE#,2000,0,0\r' ] \
  || fail "Smith.fw4: $(cat -A "$work/Smith.fw4")"
grep -q "^Step 4(c): 12.50$" <<<"$out" || fail "w4 Step 4(c): $out"
before="$(cat "$work"/Smith.*  | md5sum)"
"$cli" --folder "$work" --user Smith w4 --step4a 12x >"$work/out" 2>&1; rc=$?
[ "$rc" -eq 1 ] || fail "w4 bad amount: exit $rc"
grep -q "You have entered a NON numerial." "$work/out" || fail "w4 bad amount: $(cat "$work/out")"
[ "$(cat "$work"/Smith.* | md5sum)" = "$before" ] || fail "w4 bad amount: a file changed"

# calc: the pay date picks the year, and --json says which.
out="$("$cli" --folder "$work" --user Smith --date 12/11/2026 calc --amounts 40 --json)" || fail "calc 2026: exit $?"
grep -q '"taxYear": 2026' <<<"$out" || fail "calc 2026: no taxYear"
grep -q '"lbTaxVer": "2026 Pub 15-T Annual Percentage Method"' <<<"$out" || fail "calc 2026: edition"
out="$("$cli" --folder "$work" --user Smith --date 6/1/2018 calc --amounts 40 --json)" || fail "calc 2018: exit $?"
grep -q '"taxYear": 2018' <<<"$out" || fail "calc 2018: no taxYear"
rm -f "$work/out"
outside="$(mktemp)"
before="$(cd "$work" && ls -lA --time-style=full-iso | md5sum; cat "$work"/* 2>/dev/null | md5sum)"
"$cli" --folder "$work" --user Smith --date 1/8/2027 calc --amounts 40 >"$outside" 2>&1; rc=$?
[ "$rc" -eq 1 ] || fail "calc 2027: exit $rc, expected 1"
grep -q "No tax tables for 2027 in the working folder" "$outside" || fail "calc 2027: $(cat "$outside")"
rm -f "$outside"
after="$(cd "$work" && ls -lA --time-style=full-iso | md5sum; cat "$work"/* 2>/dev/null | md5sum)"
[ "$before" = "$after" ] || fail "calc 2027 wrote a file"

exit $((failures > 0))
