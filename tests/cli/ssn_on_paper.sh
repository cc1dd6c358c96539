#!/usr/bin/env bash
# Every print that shows a Social Security number, read back: the stub, the
# check's face and stub copies and the payroll run's stubs and checks show
# only the last four digits from 2019 on; the W-2 keeps the whole number; a
# 2018 stub and check print it as they always did.
set -euo pipefail
cli="$1"; fixtures="$2"; data="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
f="$dir/co"; mkdir "$f"
cp "$fixtures/filings/"* "$data"/TaxYear*.txt "$data/Federal18.dtt" "$f/"
full="111-22-3333"; masked="XXX-XX-3333"
grep -q "\"$full\"" "$f/Avery.and" || fail "the fixture's SSN is not $full"

"$cli" --folder "$f" --user Avery --date 12/4/2026 stub --amounts 40 --out "$dir/stub.txt" 2>/dev/null || fail "stub"
grep -q "$masked" "$dir/stub.txt" || fail "the stub shows no $masked: $(head -8 "$dir/stub.txt")"
grep -q "$full\|111-22\|111223" "$dir/stub.txt" && fail "the stub shows the whole number"

"$cli" --folder "$f" --user Avery --date 12/4/2026 check --amounts 40 --out "$dir/check.txt" 2>/dev/null || fail "check"
[ "$(grep -c "$masked" "$dir/check.txt")" = 3 ] || fail "the check's face and two stub copies do not show $masked"
grep -q "$full" "$dir/check.txt" && fail "the check shows the whole number"

printf 'employee,straight1\nAvery,40\nBlake,80\n' > "$dir/hours.csv"
"$cli" --folder "$f" payroll --date 12/4/2026 --hours "$dir/hours.csv" --employees Avery,Blake \
  --stubs "$dir/run-stubs.txt" --checks "$dir/run-checks.txt" --register "$dir/register.txt" >/dev/null 2>&1 ||
  fail "payroll prints"
grep -q "$masked" "$dir/run-stubs.txt" || fail "the run's stubs show no $masked"
grep -q "$full" "$dir/run-stubs.txt" && fail "the run's stubs show the whole number"
[ "$(grep -c "$masked" "$dir/run-checks.txt")" = 3 ] || fail "the run's check does not show $masked on its face and stubs"
grep -q "$full" "$dir/run-checks.txt" && fail "the run's checks show the whole number"
grep -q "111-22\|XXX-XX" "$dir/register.txt" && fail "the register shows a Social Security number"

"$cli" --folder "$f" w2 --year 2026 --out "$dir/w2.txt" >/dev/null 2>&1 || fail "w2"
grep -q "$full" "$dir/w2.txt" || fail "the W-2 does not show the whole number"
grep -q "XXX-XX" "$dir/w2.txt" && fail "the W-2 masks the number"

old="$dir/old"; mkdir "$old"
cp "$f/Avery.use" "$f/Avery.and" "$f/Employer.sav" "$data"/TaxYear*.txt "$data/Federal18.dtt" "$old/"
"$cli" --folder "$old" --user Avery --date 12/7/2018 stub --amounts 40 --out "$dir/stub2018.txt" 2>/dev/null ||
  fail "stub 2018"
grep -q "$full" "$dir/stub2018.txt" || fail "the 2018 stub does not print the number as it always did"
"$cli" --folder "$old" --user Avery --date 12/7/2018 check --amounts 40 --out "$dir/check2018.txt" 2>/dev/null ||
  fail "check 2018"
[ "$(grep -c "$full" "$dir/check2018.txt")" = 3 ] || fail "the 2018 check does not print the number as it always did"
grep -q "XXX-XX" "$dir/check2018.txt" && fail "the 2018 check masks the number"
exit 0
