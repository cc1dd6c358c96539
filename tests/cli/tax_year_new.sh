#!/usr/bin/env bash
# Adding a later tax year from the command line: tax-year new from the year
# before, the year's figures shown and checked, refused figures writing
# nothing, and a calculation of the new year.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
source "$(dirname "$0")/lib/scratch.sh"
folder="$work/company"
# A company folder (it holds the federal tables): the shipped years it lacks
# are copied in by the first command.
mkdir "$folder"
cp "$3/Federal18.dtt" "$folder/"

# Refused figures: the figure named, status 1, no file.
refused() {
  local says="$1"; shift
  "$cli" --folder "$folder" tax-year new 2027 "$@" > /dev/null 2> "$work/err" && fail "accepted: $*"
  grep -qF "$says" "$work/err" || fail "$*: $(cat "$work/err")"
  [ -e "$folder/TaxYear2027.txt" ] && fail "$*: a file was written"
}
refused '"Medicare rate": 1.45 is 100 % or more' --set "Medicare rate=1.45"
refused '"Social Security wage base" must be above 0' --set "Social Security wage base=0"
refused "\"Bracket 3 start, Head of household\": 17000 does not rise" --set "Bracket 3 start, Head of household=17000"
refused '"Line 1g" is not a figure' --set "Line 1g=5"
refused "No tax tables for 2025" --from 2025
rm -f "$folder/TaxYear2027.txt"

# The next year from 2026, one figure typed anew; then a calculation dated in it.
"$cli" --folder "$folder" tax-year new 2027 --from 2026 --set "Social Security wage base=190,800" > "$work/out" 2>&1 \
  || fail "tax-year new: $(cat "$work/out")"
[ -f "$folder/TaxYear2027.txt" ] || fail "no TaxYear2027.txt"
"$cli" --folder "$folder" tax-year check 2027 > "$work/out" 2>&1 || fail "check 2027: $(cat "$work/out")"
"$cli" --folder "$folder" tax-year show 2027 --json > "$work/show.json" || fail "show --json"
grep -q '"value": "190800"' "$work/show.json" || fail "show does not list the typed wage base"
grep -q '"name": "Bracket 2 start, Married filing jointly"' "$work/show.json" || fail "show does not list the brackets"
"$cli" --folder "$folder" tax-year show 2027 | grep -q '^Social Security wage base = 190800' || fail "show as text"
"$cli" --folder "$folder" --date 1/8/2027 calc --amounts 40 > "$work/calc.out" 2>&1 || fail "calc in 2027: $(cat "$work/calc.out")"
grep -q "No tax tables" "$work/calc.out" && fail "calc in 2027 found no tables"
# Without --from, the latest earlier year; an existing year is never replaced.
"$cli" --folder "$folder" tax-year new 2028 > /dev/null 2>&1 || fail "tax-year new 2028"
grep -q '^"Social Security wage base",190800' "$folder/TaxYear2028.txt" || fail "2028 is not made from 2027"
cp "$folder/TaxYear2027.txt" "$work/2027.txt"
"$cli" --folder "$folder" tax-year new 2027 > /dev/null 2>&1 && fail "an existing year was written again"
cmp -s "$folder/TaxYear2027.txt" "$work/2027.txt" || fail "an existing year was changed"

# check names a row a hand edit broke.
sed -i 's/^"Head of household, standard",33250,1770,.12/"Head of household, standard",33250,1777,.12/' "$folder/TaxYear2027.txt"
"$cli" --folder "$folder" tax-year check 2027 > /dev/null 2> "$work/err" && fail "check passed a broken row"
grep -q '"Head of household, standard"' "$work/err" && grep -q 33250 "$work/err" || fail "check: $(cat "$work/err")"

[ "$failures" -eq 0 ] || exit 1
echo "tax_year_new: all passed"
