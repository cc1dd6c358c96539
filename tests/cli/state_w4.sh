#!/usr/bin/env bash
# An Oregon company's new employee paid by Oregon's own rules: the new
# employee starts with the employer's state, the certificate set by state-w4,
# a 2026 calc withholding Oregon tax and the transit tax on the local line;
# the refusals (a form's value, a PARTIAL locality, a damaged state file or
# certificate) save nothing; 2018 keeps the tables.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
data="$3"
source "$(dirname "$0")/lib/scratch.sh"
q() { "$cli" --folder "$work" "$@"; }
# The bytes of every file of employee $1, to see that nothing was saved.
snapshot() { (cd "$work" && cat "$1".* | md5sum); }

cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$work/"
mkdir -p "$work/state"
cp -r "$data/state/2026" "$work/state/"

# Without an employer state the new employee gets no certificate, and is told.
out="$(q --date 3/6/2026 new Nobody 2>&1)"
[ -e "$work/Nobody.sw4" ] && fail "new without an employer state wrote a certificate"
echo "$out" | grep -q "No state was named for the new employee" || fail "new without a state: not said ($out)"

# Asked for the state instead, the answer is the new employee's state.
q --date 3/6/2026 new Bea --state wa >/dev/null 2>&1 || fail "new Bea --state: exit $?"
[ "$(cat "$work/Bea.sw4")" = "$(printf '"WA","",#TRUE#\r')" ] || fail "Bea.sw4: $(cat -A "$work/Bea.sw4")"

q employer --name "Rose City Bakery" --ein 12-3456789 --state OR --schedule monthly >/dev/null || fail "employer"

q --date 3/6/2026 new Ada >/dev/null 2>&1 || fail "new Ada: exit $?"
[ "$(cat "$work/Ada.sw4")" = "$(printf '"OR","",#TRUE#\r')" ] || fail "Ada.sw4: $(cat -A "$work/Ada.sw4")"
grep -q "^1" <(sed -n 11p "$work/Ada.cti") || fail "the new employee has city tax: $(sed -n 11p "$work/Ada.cti")"

# The certificate as the window saves it: labels kept by their codes.
out="$(q --user Ada state-w4 --field status=single --field allowances=1 --json)" || fail "state-w4 set: exit $?"
want='{"state":"OR","locality":"","rules":"state","year":2026,"form":"OR-W-4","fields":{"status":"S","allowances":"1","extra":null,"exempt":null}}'
[ "$out" = "$want" ] || fail "state-w4: $out"
[ "$(q --user Ada state-w4 --json)" = "$want" ] || fail "state-w4 shown again differs"

# Refused values: a message, the file unchanged.
before="$(snapshot Ada)"
for field in status=H allowances=-1 county=49 colour=red; do
  q --user Ada state-w4 --field "$field" >/dev/null 2>&1 && fail "state-w4 --field $field accepted"
done
[ "$(snapshot Ada)" = "$before" ] || fail "a refused certificate changed the files"

# A 2018 pay date keeps the table and methods: the same sheet with or without the certificate.
with="$(q --user Ada --date 6/1/2018 calc --amounts 40 --json)" || fail "2018 calc: exit $?"
mv "$work/Ada.sw4" "$work/Ada.sw4.aside"
without="$(q --user Ada --date 6/1/2018 calc --amounts 40 --json)" || fail "2018 calc without: exit $?"
mv "$work/Ada.sw4.aside" "$work/Ada.sw4"
[ "$with" = "$without" ] || fail "the certificate changed a 2018 sheet"

# 2026 pay: Oregon's tax for the certificate and the transit tax on the local line.
out="$(q --user Ada --date 3/6/2026 calc --amounts 40,,,,,,1700 --post 10 --json)" || fail "calc: exit $?"
lines="$(echo "$out" | tr -d ' \n' | grep -o '"lbTaxDed":\[[^]]*\]')"
fed="$(echo "$lines" | cut -d'"' -f4)"
expected="$(q state-tax --year 2026 --state OR --weekly --wages 2000 --federal-withheld "$fed" \
  --field status=S --field allowances=1 --json)"
state="$(echo "$expected" | sed 's/.*"state": \([0-9.]*\).*/\1/')"
transit="$(echo "$expected" | sed 's/.*"OR-STT": \([0-9.]*\).*/\1/')"
echo "$lines" | grep -q "\"$state\",\"$transit\"" || fail "calc: state and local lines $lines, expected $state and $transit"
echo "$out" | grep -q '"OR-STT Tax"' || fail "calc: the local caption does not say the transit tax"

# The W-2: the employee's own state in box 15, the transit tax in boxes 18 to 20.
w2="$(q w2 --year 2026 --employee Ada)" || fail "w2: exit $?"
for want in "15	OR	State" "16	2000.00	" "17	$state	" "18	2000.00	" "19	$transit	" "20	OR-STT	"; do
  echo "$w2" | grep -q "^  $want" || fail "w2: no '$want' in $w2"
done

# A PARTIAL locality and a damaged state file: refused, nothing saved.
q --user Ada state-w4 --state NY --locality NYC --field status=S >/dev/null || fail "state-w4 NY/NYC"
before="$(snapshot Ada)"
out="$(q --user Ada --date 3/6/2026 calc --amounts 40 2>&1)" && fail "calc with NYC accepted"
echo "$out" | grep -q "New York City withholding for 2026 cannot be worked out" || fail "NYC refusal: $out"
[ "$(snapshot Ada)" = "$before" ] || fail "the NYC refusal saved files"
q --user Ada state-w4 --state OR --field status=M >/dev/null || fail "state-w4 back to OR"
before="$(snapshot Ada)"
echo '"Nonsense",1' >>"$work/state/2026/OR.txt"
out="$(q --user Ada --date 3/6/2026 calc --amounts 40 2>&1)" && fail "calc with a damaged state file accepted"
echo "$out" | grep -q '"state/2026/OR.txt" is damaged' || fail "damaged state file: $out"
[ "$(snapshot Ada)" = "$before" ] || fail "the damaged state file's refusal saved files"
cp "$data/state/2026/OR.txt" "$work/state/2026/OR.txt"

# A damaged certificate is named and refused.
printf '"OR",#TRUE#\r\n' >"$work/Ada.sw4"
out="$(q --user Ada state-w4 2>&1)" && fail "a damaged certificate was read"
echo "$out" | grep -q "Ada.sw4" || fail "the damaged certificate not named: $out"

exit $((failures > 0))
