#!/usr/bin/env bash
# Closing a year and opening balances from the command line: a later year's
# calculation refused, close-year, the closed year read only, opening amounts.
# Usage: close_year.sh <quorvane-cli> <fixtures dir> <data dir>
set -u
CLI="$1"
DATA="$3"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The default employee's ledger, both frequencies, period 5 paid in 2026.
source "$(dirname "$0")/lib/ledger_file.sh"
write_ledger "$WORK/.yrw" 53 2/6/2026
write_ledger "$WORK/.yrb" 27 2/6/2026
cp "$DATA/Federal18.dtt" "$DATA/TaxYear2026.txt" "$WORK/"
# 2026's figures stand in for 2027's, which are not out yet.
sed 's/^"Year",2026/"Year",2027/' "$DATA/TaxYear2026.txt" > "$WORK/TaxYear2027.txt"
# Which frequency the default employee has: the ledger command shows 53 or 27 rows.
rows=$("$CLI" --folder "$WORK" ledger --json | grep -c '"YrNet"')
if ((rows == 53)); then ext=yrw; else ext=yrb; fi
cp "$WORK/.$ext" "$WORK/year2026"
state() { (cd "$WORK" && find . -type f ! -name '.quorvane.lock' -print0 | sort -z | xargs -0 md5sum); }

# A pay date of the next year is refused, naming the command, and writes nothing.
before="$(state)"
err="$("$CLI" --folder "$WORK" --date 1/8/2027 calc --amounts 40 --post 1 2>&1)"
rc=$?
[[ $rc == 1 ]] || fail "calc of a later year exited $rc"
grep -q 'close-year' <<<"$err" || fail "the refusal does not name close-year: $err"
[[ "$(state)" == "$before" ]] || fail "the refused calculation wrote files"

# close-year keeps the year byte for byte and empties the ledger (the
# year's later pay dates are not in this ledger: --early says to go on).
"$CLI" --folder "$WORK" close-year --early > /dev/null 2>&1 || fail "close-year exited $?"
cmp -s "$WORK/year2026" "$WORK/.2026.$ext" || fail "the closed year differs from the ledger"
grep -q '2026' "$WORK/.$ext" && fail "the open ledger still holds 2026"
"$CLI" --folder "$WORK" close-year > /dev/null 2>&1 && fail "an empty ledger was closed again"

# The closed year is shown, printed and exported, never changed.
out="$("$CLI" --folder "$WORK" ledger --year 2026 --json)" || fail "ledger --year 2026 exited $?"
grep -q '"YrDate": "2/6/2026"' <<<"$out" || fail "closed year's row not shown: $out"
grep -q '"TotGross": "1000.00"' <<<"$out" || fail "closed year's total not shown"
"$CLI" --folder "$WORK" ledger --year 2026 --delete 5 > /dev/null 2>&1 && fail "a closed year's row was deleted"
"$CLI" --folder "$WORK" ledger --year 2026 --clear > /dev/null 2>&1 && fail "a closed year was cleared"
cmp -s "$WORK/year2026" "$WORK/.2026.$ext" || fail "the closed year was changed"
"$CLI" --folder "$WORK" ledger-print --year 2026 --out "$WORK/closed.txt" > /dev/null || fail "ledger-print --year exited $?"
grep -q '2/6/2026 *120.5 ' "$WORK/closed.txt" || fail "printed closed year lacks its row"
path="$("$CLI" --folder "$WORK" export --year 2026)" || fail "export --year exited $?"
[[ "$path" == "$WORK/Year To Date 2026.xlsx" ]] || fail "unexpected workbook path: $path"
"$CLI" --folder "$WORK" ledger --year 2019 > /dev/null 2>&1 && fail "a year without a ledger was shown"
"$CLI" --folder "$WORK" ledger --year 12 > /dev/null 2>&1; [[ $? == 2 ]] || fail "--year 12 is no usage error"

# Opening balances: a bad amount saves nothing; good ones count in the totals.
err="$("$CLI" --folder "$WORK" opening --year 2027 --gross 1000 --federal 12x 2>&1)"
[[ $? == 1 ]] || fail "a bad amount was accepted"
grep -q 'NON numerial' <<<"$err" || fail "no number message: $err"
[[ -e "$WORK/.2027.opn" ]] && fail "a bad amount saved the file"
"$CLI" --folder "$WORK" opening --year 2027 --gross '50,000' --federal 6000 > /dev/null || fail "opening exited $?"
"$CLI" --folder "$WORK" opening --year 2027 --net 39000 > /dev/null || fail "opening --net exited $?"
out="$("$CLI" --folder "$WORK" opening --year 2027 --json)" || fail "opening --json exited $?"
grep -q '"Gross": "50000.00"' <<<"$out" || fail "gross not kept: $out"
grep -q '"Fed": "6000.00"' <<<"$out" || fail "federal not kept when net was set: $out"
grep -q '"Net": "39000.00"' <<<"$out" || fail "net not kept: $out"
"$CLI" --folder "$WORK" --date 1/8/2027 calc --amounts 40 --post 1 > /dev/null || fail "calc of 2027 exited $?"
out="$("$CLI" --folder "$WORK" ledger --json)"
grep -q '"TotFed": "6000.00"' <<<"$out" && fail "the period's federal tax is missing from the total"
grep -q '"TotGross": "50300.00"' <<<"$out" || fail "the year's gross lacks the opening gross: $out"
out="$("$CLI" --folder "$WORK" ledger --year 2027 --json)" || fail "ledger --year of the open year exited $?"
grep -q '"YrDate": "1/8/2027"' <<<"$out" || fail "the open year's row not shown with --year: $out"
"$CLI" --folder "$WORK" ledger-print --out "$WORK/open.txt" > /dev/null || fail "ledger-print exited $?"
grep -A1 '^ *Before 1/8/2027 *$' "$WORK/open.txt" | grep -q '^ *6000  *0 ' || fail "no Before row: $(cat "$WORK/open.txt")"
"$CLI" --folder "$WORK" opening --year 2026 --gross 5 > /dev/null 2>&1 && fail "a closed year's opening balances changed"
exit 0
