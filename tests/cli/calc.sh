#!/usr/bin/env bash
# quorvane-cli new, calc and get-period on a fresh folder: the files of a new
# employee, a calculation with a saved period restored, and bad arguments.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
data="$3"
source "$(dirname "$0")/lib/scratch.sh"

cp "$data/Federal18.dtt" "$work/"
# The tax year files as a first start leaves them: the pay date picks the year.
cp "$data"/TaxYear*.txt "$work/"

"$cli" --folder "$work" new Smith >/dev/null 2>&1 || fail "new Smith: exit $?"
for ext in use and cfe ovw hol sta cti nci; do
  [ -e "$work/Smith.$ext" ] || fail "new Smith: no Smith.$ext"
done

out="$("$cli" --folder "$work" --user Smith --date 12/8/2017 calc --amounts 40,,,2 --save-period --json)" || fail "calc: exit $?"
echo "$out" | grep -q '"lbGross": "\$322.50"' || fail "calc: gross pay not \$322.50"
echo "$out" | grep -q '"title": "Smith"' || fail "calc: title not Smith"
[ -e "$work/12_8_2017  Smith.prv" ] || fail "calc --save-period: no .prv file"

out="$("$cli" --folder "$work" --user Smith get-period "12_8_2017  Smith.prv" --json)" || fail "get-period: exit $?"
echo "$out" | grep -q '"txtWeek": "12/8/2017"' || fail "get-period: pay date not restored"
echo "$out" | grep -q '"lbGross": "322.50"' || fail "get-period: gross not restored"

# An employee whose state file chose Oregon but still holds other tables (a
# file saved before the preset changed, or written by hand): the first calc
# already taxes by the Oregon preset, as every later one does.
"$cli" --folder "$work" new Ore >/dev/null 2>&1 || fail "new Ore: exit $?"
# The last line's ninth field is the Oregon flag.
sed -i '$ s/^\(\([^,]*,\)\{8\}\)0/\11/' "$work/Ore.sta"
newYorkTables="$(head -n 10 "$work/Ore.sta")"
# (A 2018 pay date: the built-in state methods hold 2018 law.)
first="$("$cli" --folder "$work" --user Ore --date 6/1/2018 calc --amounts 40 --json | grep -o '"StateTax": [^,]*')"
# The calculation saved the tables it ran on: Oregon's, not the file's.
[ "$(head -n 10 "$work/Ore.sta")" != "$newYorkTables" ] || fail "the first calc ran on the file's tables"
[ "$(tail -n 1 "$work/Ore.sta" | cut -d, -f9)" = 1 ] || fail "Ore.sta: Oregon not chosen"
second="$("$cli" --folder "$work" --user Ore --date 6/1/2018 calc --amounts 40 --json | grep -o '"StateTax": [^,]*')"
[ -n "$first" ] && [ "$first" = "$second" ] || fail "Oregon preset not applied on the first calc: $first then $second"

# The default employee's first calculation, on a folder that has none of
# its files, keeps the same non-resident table a new employee starts with
# (it once saved a table of zeros, which then withheld nothing).
"$cli" --folder "$work" --date 1/9/2026 calc --amounts 40 >/dev/null 2>&1 || fail "calc of the default employee: exit $?"
cmp -s "$work/.nci" "$work/Smith.nci" || fail "the default employee's .nci is not the new employee's table"

"$cli" --folder "$work" --user Nobody calc >/dev/null 2>&1; rc=$?
[ "$rc" -eq 1 ] || fail "missing employee: exit $rc, expected 1"
"$cli" --folder "$work" calc --amounts 1,2,3,4,5,6,7,8,9 >/dev/null 2>&1; rc=$?
[ "$rc" -eq 2 ] || fail "nine amounts: exit $rc, expected 2"
"$cli" --folder "$work" calc --amounts 1.2.3 >/dev/null 2>&1; rc=$?
[ "$rc" -eq 1 ] || fail "bad amount: exit $rc, expected 1"
"$cli" --folder "$work" new "../evil" >/dev/null 2>&1; rc=$?
[ "$rc" -eq 2 ] || fail "bad name: exit $rc, expected 2"
[ -e "$work/../evil.use" ] && fail "bad name: a file was written outside the folder"

exit $((failures > 0))
