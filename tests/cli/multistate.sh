#!/usr/bin/env bash
# A Texas employer paying an Oregon worker and a Texas worker from the
# command line: the accounts of each state set with employer --state-account,
# the W-2's box 15 with each state's account, the EFW2 file's state record
# checked back, the state unemployment report a state, the 940's Schedule A,
# and the refusals that save nothing.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
data="$3"
source "$(dirname "$0")/lib/scratch.sh"
q() { "$cli" --folder "$work" "$@"; }

cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$work/"
mkdir -p "$work/state"
cp -r "$data/state/2026" "$work/state/"

q employer --name "Lone Star Freight" --ein 12-3456789 --address "100 Main St" --city-state-zip "Austin, TX 78701" \
  --state TX --state-id 99-887766-5 --schedule monthly --sui-rate 2.7 --sui-base 9000 --bso-id AB12CD34 \
  --contact Pat --phone 5125550100 --email pat@freight.example >/dev/null || fail "employer"
record="$(md5sum < "$work/Employer.sav")"
q employer --state-account or --withholding-id 0123456-7 --sui-id 9876543 --sui-rate 2.4 --sui-base 52800 \
  >/dev/null || fail "employer --state-account: exit $?"
[ "$(md5sum < "$work/Employer.sav")" = "$record" ] || fail "--state-account changed Employer.sav"
[ "$(cat "$work/EmployerStates.sav")" = "$(printf '"OR","0123456-7","9876543",2.4,52800\r')" ] ||
  fail "EmployerStates.sav: $(cat -A "$work/EmployerStates.sav")"
out="$(q employer)"
echo "$out" | grep -q "^State OR: withholding account 0123456-7, unemployment account 9876543, rate 2.40 %, wage base 52,800.00$" ||
  fail "employer shows no OR line: $out"

# Refusals: a message, no file changed.
states="$(md5sum < "$work/EmployerStates.sav")"
for args in "--state-account OR --sui-rate 140" "--state-account Oregon --sui-id 1" "--sui-id 5" \
  "--state-account OR --name Other" "--remove-state WA" "--state-account OR --remove-state OR"; do
  # shellcheck disable=SC2086
  q employer $args >/dev/null 2>&1 && fail "employer $args accepted"
done
[ "$(md5sum < "$work/EmployerStates.sav")" = "$states" ] || fail "a refused state changed EmployerStates.sav"
[ "$(md5sum < "$work/Employer.sav")" = "$record" ] || fail "a refused state changed Employer.sav"

# Ollie works in Oregon, Tess in Texas; two weeks each in March.
q --date 3/6/2026 new Ollie >/dev/null 2>&1 || fail "new Ollie"
q --date 3/6/2026 new Tess >/dev/null 2>&1 || fail "new Tess"
q --user Ollie state-w4 --state OR --field status=S --field allowances=1 >/dev/null || fail "state-w4 OR"
q --user Ollie profile --name "Ollie Olsen" --ssn 123-45-6789 --address "1 Pine St" \
  --city-state-zip "Portland, OR 97201" --rate 25 >/dev/null || fail "profile Ollie"
q --user Tess profile --name "Tess Tran" --ssn 234-56-7890 --address "2 Oak St" \
  --city-state-zip "Austin, TX 78702" --rate 30 >/dev/null || fail "profile Tess"
slot=1
for d in 3/6/2026 3/13/2026; do
  q --user Ollie --date $d calc --amounts 40 --post $slot >/dev/null 2>&1 || fail "calc Ollie $d"
  q --user Tess --date $d calc --amounts 40 --post $slot >/dev/null 2>&1 || fail "calc Tess $d"
  slot=$((slot + 1))
done

w2="$(q w2 --year 2026)" || fail "w2: exit $?"
for want in "15	OR	State" "15	0123456-7	Employer's state ID number" "15	TX	State" \
  "15	99-887766-5	Employer's state ID number" "16	2000.00	"; do
  echo "$w2" | grep -q "^  $want" || fail "w2: no '$want' in $w2"
done

# The EFW2 file: Ollie's RW followed by an Oregon RS record; Texas has no income tax.
q w2 --year 2026 --efw2 "$work/W2REPORT" >/dev/null || fail "w2 --efw2: exit $?"
[ "$(cut -c1-2 "$work/W2REPORT" | tr '\n\r' '  ' | tr -s ' ')" = "RA RE RW RS RW RT RF " ] ||
  fail "records: $(cut -c1-2 "$work/W2REPORT" | tr -d '\r' | tr '\n' ' ')"
rs="$(sed -n 4p "$work/W2REPORT")"
[ "${rs:2:2}${rs:273:2}" = "4141" ] || fail "RS state codes: '${rs:2:2}' '${rs:273:2}'"
[ "${rs:9:9}" = "123456789" ] || fail "RS SSN: ${rs:9:9}"
[ "${rs:247:9}" = "0123456-7" ] || fail "RS account: ${rs:247:20}"
[ "${rs:275:11}" = "00000200000" ] || fail "RS state wages: ${rs:275:11}"
[ "${rs:202:22}" = "0000000000000000000000" ] || fail "RS unused money not zero-filled: ${rs:202:22}"
q w2 --year 2026 --check "$work/W2REPORT" >/dev/null 2>&1 || fail "the check refused the file with its RS record"
sed -i '4s/^\(.\{285\}\)./\19/' "$work/W2REPORT"
out="$(q w2 --year 2026 --check "$work/W2REPORT" 2>&1)" && fail "a changed RS box 16 passed the check"
echo "$out" | grep -q "state OR, box 16" || fail "the changed box 16 not named: $out"

# The state unemployment report: a section a state, each at its rate and base.
out="$(q report sui --quarter 2026Q1)" || fail "report sui: exit $?"
for want in "State TX, account 99-887766-5" "State OR, account 9876543" \
  "TX account 99-887766-5. Wage base 9,000.00, rate 2.7 %: contributions 64.80." \
  "OR account 9876543. Wage base 52,800.00, rate 2.4 %: contributions 48.00."; do
  echo "$out" | grep -qF "$want" || fail "report sui: no '$want' in $out"
done
json="$(q report sui --quarter 2026Q1 --json)" || fail "report sui --json"
python3 - "$json" <<'PY' || fail "report sui --json: $json"
import json, sys
j = json.loads(sys.argv[1])
assert list(j["states"]) == ["TX", "OR"], list(j["states"])
assert j["states"]["OR"]["contributions"] == 48.0 and j["states"]["TX"]["contributions"] == 64.8
assert j["contributions"] == 112.8
PY
json="$(q report 940 --year 2026 --json)" || fail "report 940 --json"
python3 - "$json" <<'PY' || fail "report 940 Schedule A: $json"
import json, sys
j = json.loads(sys.argv[1])
a = j["schedule A"]
assert list(a) == ["OR", "TX"], list(a)
assert a["OR"]["futa wages"] == 2000.0 and a["TX"]["futa wages"] == 2400.0
assert j["11"] == 0.0 and a["OR"]["reduction"] == 0.0
PY

# --remove-state: Oregon's line goes; its wages then show with no account.
q employer --remove-state or >/dev/null || fail "--remove-state"
[ -s "$work/EmployerStates.sav" ] && fail "EmployerStates.sav still holds: $(cat "$work/EmployerStates.sav")"
q report sui --quarter 2026Q1 | grep -q "OR has no account" || fail "a state without an account is not said"

# A new year carries the state files, so Oregon's tax is worked out for 2027 at once.
out="$(q tax-year new 2027 --from 2026)" || fail "tax-year new 2027: $out"
echo "$out" | grep -q "Carried the [0-9]* state files of 2026 to 2027." || fail "tax-year new: the state files not carried: $out"
grep -q '^"Year",2027$' "$work/state/2027/OR.txt" || fail "state/2027/OR.txt: $(head -c 300 "$work/state/2027/OR.txt")"
q state-tax --year 2027 --state OR --weekly --wages 1000 --field status=S --json >/dev/null || fail "state-tax 2027 OR"

exit $((failures > 0))
