#!/usr/bin/env bash
# quorvane-cli state-tax: a period's state and local withholding by the state
# files of the working folder, the certificate's description, and what is
# refused (a missing or damaged file, a field the form does not allow, bad
# arguments).
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
data="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect STATUS EXPECTED_STDOUT ARGS...
expect() {
  local status="$1" want="$2"; shift 2
  local out rc
  out="$("$cli" --folder "$work" state-tax "$@" 2>"$work/stderr")"
  rc=$?
  [ "$rc" -eq "$status" ] || fail "state-tax $*: exit $rc, expected $status ($(cat "$work/stderr"))"
  [ "$out" = "$want" ] || fail "state-tax $*: printed '$out', expected '$want'"
}

# No state files in the folder: refused, naming the missing file.
expect 1 "" --year 2026 --state OR --biweekly --wages 2000
grep -q '"state/2026/OR.txt" is missing' "$work/stderr" || fail "missing file: $(cat "$work/stderr")"

mkdir -p "$work/state"
cp -r "$data/state/2026" "$work/state/"

expect 0 '{"state": 148.65, "local": {"OR-STT": 2.31}}' --year 2026 --state OR --biweekly --wages 2307.69 \
  --federal-withheld 240.85 --field status=S --field allowances=1 --json
expect 0 "$(printf 'Oregon: 148.65\nOR-STT: 2.31')" --year 2026 --state or --biweekly --wages 2307.69 \
  --federal-withheld 240.85 --field status=Single --field allowances=1
# Without an OR-W-4: 8 % of wages, said so.
expect 0 "$(printf 'Oregon: 160.00\nOR-STT: 2.00\nWithout a certificate: a flat 8 %% of wages.')" \
  --year 2026 --state OR --biweekly --wages 2000
expect 0 '{"state": 57.87, "local": {"county": 39.62}}' --year 2026 --state IN --biweekly --wages 2000 \
  --field allowances=1 --field county=49 --json
expect 0 '{"state": 70.85, "local": {}}' --year 2026 --state PA --biweekly --wages 2307.69 --json
# Georgia's second set applies from 11 May; without --date, the year's last day.
expect 0 '{"state": 79.85, "local": {}}' --year 2026 --state GA --biweekly --wages 2000 --field status=A \
  --date 5/10/2026 --json
expect 0 '{"state": 71.01, "local": {}}' --year 2026 --state GA --biweekly --wages 2000 --field status=A --json
expect 0 'Texas: 0.00 (no wage income tax)' --year 2026 --state TX --weekly --wages 1000
expect 0 '{"state": 0.00, "local": {}}' --year 2026 --state TX --weekly --wages 1000 --json

expect 0 '{"form":"OR-W-4","verdict":"VERIFIED","fields":[{"name":"status","values":["S","M"]},{"name":"allowances","type":"count"},{"name":"extra","type":"dollars"},{"name":"exempt","type":"flag"}]}' \
  --year 2026 --state OR --describe --json
expect 0 '{"form":"none","verdict":"VERIFIED (no wage income tax)","fields":[]}' --year 2026 --state TX --describe --json

# New York: the state, Yonkers as its own jurisdiction (a share of the state's
# tax for a resident, a rate of the wages for a nonresident), and New York City
# refused for want of its rate tables.
expect 0 '{"state": 100.84, "local": {}}' --year 2026 --state NY --biweekly --wages 2307.69 \
  --field status=S --field allowances=1 --json
expect 0 '{"state": 16.89, "local": {}}' --year 2026 --state yonkers --biweekly --wages 2307.69 \
  --field status=S --field allowances=1 --json
expect 0 '{"state": 4.62, "local": {}}' --year 2026 --state YONKERS --biweekly --wages 961.54 \
  --field resident=no --json
expect 1 "" --year 2026 --state NYC --biweekly --wages 2000 --field status=S
grep -q 'New York City withholding for 2026 cannot be worked out: "state/2026/NYC.txt" lacks the city.s rate tables' \
  "$work/stderr" || fail "NYC: $(cat "$work/stderr")"
expect 0 '{"form":"IT-2104","verdict":"PARTIAL (rate tables)","fields":[{"name":"status","values":["S","M","MS"]},{"name":"allowances","type":"count"},{"name":"extra","type":"dollars"},{"name":"exempt","type":"flag"}]}' \
  --year 2026 --state NYC --describe --json
"$cli" --folder "$work" state-tax --year 2026 --state NYC --describe | grep -q '^Not worked out for 2026: the figures lack' \
  || fail "NYC describe does not say it is not worked out"
# West Virginia's 2026 tables from 12 June; the 2025 tables before.
expect 0 '{"state": 83.00, "local": {}}' --year 2026 --state WV --biweekly --wages 2307.69 --field allowances=1 \
  --date 6/11/2026 --json
expect 0 '{"state": 79.00, "local": {}}' --year 2026 --state WV --biweekly --wages 2307.69 --field allowances=1 --json

# A field or value the form does not allow: refused with the form's name.
expect 1 "" --year 2026 --state GA --biweekly --wages 2000 --field status=E
grep -q "Georgia's G-4 does not allow status \"E\"" "$work/stderr" || fail "bad status: $(cat "$work/stderr")"
expect 1 "" --year 2026 --state PA --biweekly --wages 2000 --field allowances=2
grep -q "has no field \"allowances\"" "$work/stderr" || fail "bad field: $(cat "$work/stderr")"
expect 1 "" --year 2026 --state IN --biweekly --wages 2000 --field county=Atlantis
grep -q "does not allow county \"Atlantis\"" "$work/stderr" || fail "bad county: $(cat "$work/stderr")"

# Bad arguments: usage, status 2.
expect 2 "" --year 2026 --state OR --wages 2000
expect 2 "" --year 2026 --state OR --weekly --biweekly --wages 2000
expect 2 "" --year 2026 --state OR --weekly --wages 20x
expect 2 "" --year 2026 --state OR --weekly --wages 2000 --field status
expect 2 "" --year 2026 --state OR --weekly --wages 2000 --field status=S --field status=M
expect 2 "" --year 2026 --state OR --weekly --wages 2000 --date 1/1/2027
expect 2 "" --year 2026 --state ../x --weekly --wages 2000
expect 2 "" --year 2018 --state OR --weekly --wages 2000

# A damaged file: refused, naming the file, the line and the figure.
sed -i 's/"Allowance credit","\*",263/"Allowance credit","*",26x3/' "$work/state/2026/OR.txt"
expect 1 "" --year 2026 --state OR --biweekly --wages 2000
grep -q '"state/2026/OR.txt" is damaged: line [0-9]*, "Allowance credit": "26x3" is not a number' "$work/stderr" \
  || fail "damaged file: $(cat "$work/stderr")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "state-tax: all passed"
