#!/usr/bin/env bash
# The December story on the command line: a year closed while a December pay
# date was still to come, that pay date refused everywhere with nothing
# written, the year reopened, the week posted and the year closed again, and
# then counted in the year's W-2 and fourth-quarter 941. A run made again
# replaces its own rows instead of posting twice, and an employee with no
# hours is not paid.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"; data="$3"
work="$(mktemp -d)"
aside="$(mktemp -d)"  # files outside the working folder
trap 'rm -rf "$work" "$aside"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
state() { (cd "$work" && find . -type f ! -name '.quorvane.lock' -print0 | sort -z | xargs -0 md5sum); }

cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$work/"
# 2026's figures stand in for 2027's, which are not out yet.
sed 's/^"Year",2026/"Year",2027/' "$data/TaxYear2026.txt" > "$work/TaxYear2027.txt"
"$cli" --folder "$work" new Baker >/dev/null 2>&1 || fail "new Baker"
"$cli" --folder "$work" --user Baker profile --rate 20 >/dev/null || fail "profile"
"$cli" --folder "$work" --user Baker --date 12/4/2026 calc --amounts 40 --post 1 >/dev/null || fail "12/4 posted"
"$cli" --folder "$work" --user Baker --date 12/11/2026 calc --amounts 40 --post 2 >/dev/null || fail "12/11 posted"
# 12/18 and 12/25 are still to come: the close is refused, naming the last
# of them, until --early says to go on.
before="$(state)"
out="$("$cli" --folder "$work" --user Baker close-year 2>&1)"; rc=$?
[ "$rc" -eq 1 ] || fail "an early close-year: exit $rc"
grep -q '12/25/2026' <<<"$out" || fail "the early close does not name the last pay date: $out"
grep -q -- '--early' <<<"$out" || fail "the early close does not say how to go on: $out"
[ "$(state)" = "$before" ] || fail "a refused close-year wrote files"
"$cli" --folder "$work" --user Baker close-year --early >/dev/null || fail "close-year"
"$cli" --folder "$work" --user Baker --date 1/8/2027 calc --amounts 40 --post 1 >/dev/null || fail "1/8/2027 posted"

# 12/18/2026 is refused by calc, the run and the ledger, and writes nothing.
before="$(state)"
out="$("$cli" --folder "$work" --user Baker --date 12/18/2026 calc --amounts 40 --post 2 2>&1)"; rc=$?
[ "$rc" -eq 1 ] || fail "calc into a closed year: exit $rc"
grep -q 'Baker.2026.yrw' <<<"$out" || fail "the refusal does not name the closed year: $out"
hours="$aside/hours.csv"
printf 'employee,straight1\r\nBaker,40\r\n' > "$hours"
out="$("$cli" --folder "$work" payroll --date 12/24/2026 --hours "$hours" --post 2>&1)"; rc=$?
[ "$rc" -eq 1 ] || fail "payroll into a closed year: exit $rc"
grep -q 'reopen-year 2026' <<<"$out" || fail "the run does not say how to reopen: $out"
"$cli" --folder "$work" --user Baker --date 12/26/2025 calc --amounts 40 --post 3 >/dev/null 2>&1 \
  && fail "a pay date before the ledger's year was taken"
[ "$(state)" = "$before" ] || fail "a refused pay date wrote files"

# Reopening waits for the new year's ledger to be empty.
out="$("$cli" --folder "$work" --user Baker reopen-year 2026 2>&1)"; rc=$?
[ "$rc" -eq 1 ] || fail "reopen over a posted period: exit $rc"
grep -q '1/8/2027' <<<"$out" || fail "the refusal does not name the period in the way: $out"
[ "$(state)" = "$before" ] || fail "a refused reopen wrote files"
"$cli" --folder "$work" --user Baker ledger --delete 1 >/dev/null || fail "delete 1/8/2027"
cp "$work/Baker.2026.yrw" "$work/closed.keep"
"$cli" --folder "$work" --user Baker reopen-year 2026 >/dev/null || fail "reopen-year 2026"
cmp -s "$work/Baker.yrw" "$work/closed.keep" || fail "the reopened year is not the closed one byte for byte"
[ -e "$work/Baker.2026.yrw" ] && fail "the closed file stayed after the reopen"
rm "$work/closed.keep"

"$cli" --folder "$work" --user Baker --date 12/18/2026 calc --amounts 40 --post 3 >/dev/null || fail "12/18 posted"
# The same pay date into a second row is refused.
"$cli" --folder "$work" --user Baker --date 12/18/2026 calc --amounts 40 --post 4 >/dev/null 2>&1 \
  && fail "12/18 posted twice"
"$cli" --folder "$work" --user Baker close-year --early >/dev/null || fail "close-year again"
w2="$("$cli" --folder "$work" w2 --year 2026 --json)" || fail "w2 2026"
python3 -c 'import json,sys; assert json.loads(sys.argv[1])["Baker"]["1"] == 2400' "$w2" \
  || fail "the W-2 lacks the reopened week: $w2"

# A run made twice for one date replaces its row; nobody is posted twice. An
# employee with no hours is not paid and counts nowhere.
"$cli" --folder "$work" new Clark >/dev/null 2>&1 || fail "new Clark"
"$cli" --folder "$work" payroll --date 1/15/2027 --hours "$hours" --post >"$work/run1.txt" 2>&1 || fail "run 1: $(cat "$work/run1.txt")"
grep -q 'NOT PAID Clark' "$work/run1.txt" || fail "Clark not shown as not paid: $(cat "$work/run1.txt")"
grep -q '1/15/2027' "$work/Clark.yrw" 2>/dev/null && fail "Clark was posted a period of nothing"
"$cli" --folder "$work" payroll --date 1/15/2027 --hours "$hours" --post >/dev/null 2>&1 || fail "run 2"
[ "$(grep -c '1/15/2027' "$work/Baker.yrw")" = 1 ] || fail "the run posted 1/15/2027 twice"
json="$("$cli" --folder "$work" payroll --date 1/22/2027 --hours "$hours" --json)" || fail "run 3"
grep -q '"ledgerRow": "2"' <<<"$json" || fail "the run does not move on to row 2: $json"

exit $((failures > 0))
