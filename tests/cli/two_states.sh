#!/usr/bin/env bash
# An employee paid in Ohio from January to June and in Indiana (Marion
# County) from July to December 2026, posted one period at a time with calc
# and, in a second folder, by payroll runs: the same ledger and the same
# state of each period both roads; the W-2 with a line a state, an EFW2 state
# record for each, the state unemployment report of each quarter in the state
# paid, the 940's Schedule A; a row taken out takes its state's line along.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
data="$3"
source "$(dirname "$0")/lib/scratch.sh"

one="$work/one"
run="$work/run"
mkdir -p "$one/state"
cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$one/"
cp -r "$data/state/2026" "$one/state/"
q() { "$cli" --folder "$one" "$@"; }

q employer --name "Buckeye Parts" --ein 12-3456789 --address "1 High St" --city-state-zip "Columbus, OH 43215" \
  --state OH --state-id 51-234567 --schedule monthly --sui-rate 2.7 --sui-base 9000 --bso-id AB12CD34 \
  --contact Pat --phone 6145550100 --email pat@buckeye.example >/dev/null || fail "employer"
q employer --state-account OH --withholding-id 51-234567 --sui-id 7654321 --sui-rate 2.7 --sui-base 9000 \
  >/dev/null || fail "employer --state-account OH"
q employer --state-account IN --withholding-id 0123456789-001 --sui-id 1122334 --sui-rate 2.5 --sui-base 9500 \
  >/dev/null || fail "employer --state-account IN"
q --date 1/9/2026 new Mo >/dev/null 2>&1 || fail "new Mo"
q --user Mo profile --name "Mo Miller" --ssn 123-45-6789 --address "9 Elm St" \
  --city-state-zip "Columbus, OH 43215" --rate 30 >/dev/null || fail "profile Mo"
q --user Mo state-w4 --state OH --field allowances=1 >/dev/null || fail "state-w4 OH"
cp -r "$one" "$run"

# The two roads: calc --post one period at a time, and a payroll run a date.
printf 'employee,straight1\r\nMo,40\r\n' > "$work/hours.csv"
row=1
for d in 1/9/2026 6/26/2026 7/10/2026 12/18/2026; do
  if [ "$d" = 7/10/2026 ]; then
    for f in "$one" "$run"; do
      "$cli" --folder "$f" --user Mo state-w4 --state IN --field county=49 --field allowances=1 >/dev/null ||
        fail "state-w4 IN in $f"
    done
  fi
  q --user Mo --date "$d" calc --amounts 40 --post $row >/dev/null 2>&1 || fail "calc --post $row ($d)"
  "$cli" --folder "$run" payroll --date "$d" --hours "$work/hours.csv" --post >/dev/null 2>&1 ||
    fail "payroll --post $d"
  row=$((row + 1))
done
cmp -s "$one/Mo.yrw" "$run/Mo.yrw" || fail "the run's ledger differs from calc's"
cmp -s "$one/Mo.yst" "$run/Mo.yst" || fail "the run's period states differ from calc's"
want="$(printf '"1/9/2026","OH",""\r\n"6/26/2026","OH",""\r\n"7/10/2026","IN","Marion"\r\n"12/18/2026","IN","Marion"\r\n')"
[ "$(cat "$one/Mo.yst")" = "$want" ] || fail "Mo.yst: $(cat -A "$one/Mo.yst")"

# The W-2: a line a state, each with its own wages and tax and the account there.
json="$(q w2 --year 2026 --json 2>/dev/null)" || fail "w2 --json"
w2="$(q w2 --year 2026)" || fail "w2"
for want in "15	OH	State" "15	51-234567	Employer's state ID number" "15	IN	State" \
  "15	0123456789-001	Employer's state ID number" "20	Marion	Locality name"; do
  echo "$w2" | grep -qF "  $want" || fail "w2: no '$want' in $w2"
done
python3 - "$json" "$w2" <<'PY' || fail "W-2 state lines do not add up: $w2"
import json, re, sys
j = json.loads(sys.argv[1])["Mo"]
lines = {m[1]: (float(m[0]),) for m in re.findall(r"  16\t([\d.]+)\tState wages, tips, etc. \((\w\w)\)", sys.argv[2])}
tax = {m[1]: float(m[0]) for m in re.findall(r"  17\t([\d.]+)\tState income tax \((\w\w)\)", sys.argv[2])}
assert set(lines) == {"OH", "IN"} and set(tax) == {"OH", "IN"}, (lines, tax)
assert lines["OH"][0] == lines["IN"][0] == 2400.0, lines
assert tax["OH"] > 0 and tax["IN"] > tax["OH"], tax
assert round(lines["OH"][0] + lines["IN"][0], 2) == j["16"] and round(tax["OH"] + tax["IN"], 2) == j["17"], j
PY

# The EFW2 file: an RS record for each state line, accepted by the check.
q w2 --year 2026 --efw2 "$work/W2REPORT" >/dev/null || fail "w2 --efw2"
[ "$(cut -c1-2 "$work/W2REPORT" | tr '\n\r' '  ' | tr -s ' ')" = "RA RE RW RS RS RT RF " ] ||
  fail "records: $(cut -c1-2 "$work/W2REPORT" | tr -d '\r' | tr '\n' ' ')"
[ "$(sed -n 4p "$work/W2REPORT" | cut -c3-4)$(sed -n 5p "$work/W2REPORT" | cut -c3-4)" = "3918" ] ||
  fail "RS state codes: $(sed -n 4,5p "$work/W2REPORT" | cut -c3-4 | tr '\n\r' '  ')"
q w2 --year 2026 --check "$work/W2REPORT" >/dev/null 2>&1 || fail "the check refused the two state records"

# Unemployment: the first half in Ohio, the second in Indiana.
for quarter in 2026Q2:OH:IN 2026Q3:IN:OH; do
  IFS=: read -r qtr paid other <<<"$quarter"
  out="$(q report sui --quarter "$qtr" --json)" || fail "report sui $qtr"
  python3 - "$out" "$paid" "$other" <<'PY' || fail "report sui $qtr: $out"
import json, sys
j = json.loads(sys.argv[1])
states = j.get("states", {j.get("state", ""): j})
assert sys.argv[3] not in states, states.keys()
PY
  q report sui --quarter "$qtr" | grep -q "$paid account" || fail "report sui $qtr names no $paid account"
done
json="$(q report 940 --year 2026 --json)" || fail "report 940 --json"
python3 - "$json" <<'PY' || fail "report 940 Schedule A: $json"
import json, sys
a = json.loads(sys.argv[1])["schedule A"]
assert sorted(a) == ["IN", "OH"], list(a)
assert a["OH"]["futa wages"] == 2400.0 and a["IN"]["futa wages"] == 2400.0, a
PY

# A row taken out takes its state's line along, in the same write.
q --user Mo ledger --delete 4 >/dev/null 2>&1 || fail "ledger --delete 4"
grep -q "12/18/2026" "$one/Mo.yst" && fail "the deleted period's state is still in Mo.yst"
grep -q "7/10/2026" "$one/Mo.yst" || fail "ledger --delete took other lines out of Mo.yst"

# Saved under a new name and closed: the states go along, under the closed year's name.
q --user Mo --date 1/2/2027 close-year --early >/dev/null 2>&1 || fail "close-year"
[ -s "$one/Mo.2026.yst" ] || fail "no Mo.2026.yst after the close"
[ -s "$one/Mo.yst" ] && fail "Mo.yst still holds the closed year: $(cat "$one/Mo.yst")"
q w2 --year 2026 | grep -qF "  15	IN	State" || fail "the closed year's W-2 lost its Indiana line"

exit $((failures > 0))
