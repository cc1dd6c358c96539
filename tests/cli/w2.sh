#!/usr/bin/env bash
# The year's W-2s from the command line: the boxes as JSON, the EFW2 file and
# its check, the printed copies, and the refusals that write nothing.
# Usage: w2.sh <quorvane-cli> <fixtures dir> <data dir>
set -u
CLI="$1"
FIXTURES="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cp "$FIXTURES"/w2year/* "$3"/TaxYear*.txt "$WORK"/

# JSON: keyed by employee, amounts as numbers, the W-3 the sum.
out="$("$CLI" --folder "$WORK" w2 --year 2026 --json 2>"$WORK/notes")" || fail "w2 --json exited $?"
python3 - "$out" <<'PY' || fail "JSON boxes: $out"
import json, sys
j = json.loads(sys.argv[1])
assert list(j) == ["Adams", "Baker", "Chen", "Diaz", "Evans", "W-3"], list(j)
assert list(j["Adams"]) == ["1", "2", "3", "4", "5", "6", "7", "12D", "16", "17", "18", "19"]
assert j["Baker"]["1"] == 195000 and j["Baker"]["3"] == 182200 and j["Baker"]["19"] == 1040
assert j["Diaz"]["12D"] == 500 and j["Chen"]["7"] == 5200
for box in j["W-3"]:
    assert round(sum(j[e][box] for e in j if e != "W-3"), 2) == j["W-3"][box], box
PY
grep -q 'Evans: period 6 ("12/30/2025") is not dated in 2026' "$WORK/notes" || fail "the left-out row is not named: $(cat "$WORK/notes")"

# One employee.
out="$("$CLI" --folder "$WORK" w2 --year 2026 --employee Chen --json 2>/dev/null)" || fail "w2 --employee exited $?"
grep -q '"Chen"' <<<"$out" && ! grep -q '"Adams"' <<<"$out" || fail "--employee Chen: $out"

# The EFW2 file: written, every record 512 characters and CR LF, accepted by the check.
cd "$WORK"
"$CLI" --folder "$WORK" w2 --year 2026 --efw2 W2REPORT > /dev/null 2>&1 || fail "w2 --efw2 exited $?"
# Adams and Baker had Illinois tax withheld: each RW is followed by an RS record.
[[ $(stat -c %s W2REPORT) == $((11 * 514)) ]] || fail "W2REPORT is $(stat -c %s W2REPORT) bytes"
[[ $(head -c 2 W2REPORT) == RA ]] || fail "W2REPORT does not begin with RA"
[[ "$(cut -c1-2 W2REPORT | tr -d '\r' | tr '\n' ' ')" == "RA RE RW RS RW RS RW RW RW RT RF " ]] ||
    fail "records: $(cut -c1-2 W2REPORT | tr -d '\r' | tr '\n' ' ')"
[[ $(sed -n 7p W2REPORT | cut -c 3-11) == 345678901 ]] || fail "Chen's SSN not at 3-11"
"$CLI" --folder "$WORK" w2 --year 2026 --check W2REPORT > "$WORK/check" 2>&1 || fail "w2 --check refused: $(cat "$WORK/check")"
grep -q 'agrees with the 5 W-2s of 2026' "$WORK/check" || fail "check said: $(cat "$WORK/check")"

# A changed amount is found.
sed '3s/^\(.\{190\}\)./\19/' W2REPORT > W2BAD
if "$CLI" --folder "$WORK" w2 --year 2026 --check W2BAD > "$WORK/check" 2>&1; then fail "a changed box 1 passed the check"; fi
grep -q 'the total of box 1' "$WORK/check" || fail "check of W2BAD said: $(cat "$WORK/check")"

# A refusal names the employee and the field and writes nothing.
sed -i 's/"345-67-8901"/"345-67-890"/' Chen.and Chen.use 2>/dev/null
if "$CLI" --folder "$WORK" w2 --year 2026 --efw2 W2NEW > "$WORK/out" 2>&1; then fail "a short SSN was written"; fi
grep -q 'employee Chen ("Chen, Li"), SSN' "$WORK/out" || fail "refusal said: $(cat "$WORK/out")"
[[ ! -e W2NEW ]] || fail "a refused file was written"

# Printed copies: a PDF of six pages (five W-2s, the W-3), or the text grid.
if [[ "${QUORVANE_CLI_PRINTS_PDF:-0}" == 1 ]]; then
    "$CLI" --folder "$WORK" w2 --year 2026 --out "$WORK/w2.pdf" > /dev/null 2>&1 || fail "w2 --out pdf exited $?"
    [[ $(head -c 4 "$WORK/w2.pdf") == %PDF ]] || fail "no PDF written"
    if command -v pdfinfo > /dev/null; then
        pages=$(pdfinfo "$WORK/w2.pdf" | awk '/^Pages:/ {print $2}')
        [[ $pages == 6 ]] || fail "the PDF has $pages pages"
    fi
fi
"$CLI" --folder "$WORK" w2 --year 2026 --out "$WORK/w2.txt" > /dev/null 2>&1 || fail "w2 --out txt exited $?"
grep -q 'Copy B -- To Be Filed With Employee' "$WORK/w2.txt" || fail "no Copy B printed"
grep -q 'Form W-3' "$WORK/w2.txt" || fail "no W-3 page printed"

# Usage: a year is required.
if "$CLI" --folder "$WORK" w2 > /dev/null 2>&1; then fail "w2 without --year ran"; fi
exit 0
