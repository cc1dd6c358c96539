#!/usr/bin/env bash
# quorvane-cli profile end to end: shown as the profile screen shows it, set
# as its Save saves it, as JSON, and every refusal leaving each file's bytes
# as they were.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
data="$3"
source "$(dirname "$0")/lib/scratch.sh"
state() { (cd "$work" && find . -type f ! -name '.quorvane.lock' -print0 | sort -z | xargs -0 md5sum); }

cp "$data/Federal18.dtt" "$work/"
cp "$data"/TaxYear*.txt "$work/"
"$cli" --folder "$work" new Smith >/dev/null 2>&1 || fail "new Smith: exit $?"

# Shown as the screen opens it: a new employee's placeholders, rate 7.5.
before="$(state)"
out="$("$cli" --folder "$work" --user Smith profile)" || fail "show: exit $?"
grep -qx "Name: Employee's Name" <<<"$out" || fail "show: name: $out"
grep -qx "Hourly Rate 1: 7.5" <<<"$out" || fail "show: rate: $out"
grep -qx "Federal status: Single" <<<"$out" || fail "show: status: $out"
grep -qx "Pay frequency: Weekly" <<<"$out" || fail "show: frequency: $out"
[ "$(state)" = "$before" ] || fail "show wrote a file"

# Set: every value lands where the screen's Save puts it.
"$cli" --folder "$work" --user Smith profile --name 'Jane "JR" Roe' --ssn 123-45-6789 --address "12 Elm Street" \
  --city-state-zip "Salem, OR 97301" --rate 12.5 --status Married --exemptions 2 --biweekly >/dev/null \
  || fail "set: exit $?"
sed -n 3p "$work/Smith.use" | grep -q '^12\.5,' || fail "set: rate not in Smith.use: $(sed -n 3p "$work/Smith.use")"
sed -n 4p "$work/Smith.use" | grep -q '^"2","Married",' || fail "set: status and exemptions: $(sed -n 4p "$work/Smith.use")"
sed -n 7p "$work/Smith.use" | grep -q '^#FALSE#,#TRUE#,' || fail "set: not bi-weekly: $(sed -n 7p "$work/Smith.use")"
[ "$(sed -n 5p "$work/Smith.and")" = $'"12 Elm Street","Salem, OR 97301","123-45-6789"\r' ] \
  || fail "set: address line: $(sed -n 5p "$work/Smith.and")"
# A double quote cannot stand inside a record line's text.
sed -n 6p "$work/Smith.and" | grep -q "^\"Jane 'JR' Roe\"," || fail "set: name line: $(sed -n 6p "$work/Smith.and")"
[ -e "$work/Smith.ovb" ] || fail "set: a bi-weekly employee's overtime file is not written"

# The set values come back, as text and as JSON.
out="$("$cli" --folder "$work" --user Smith profile --json)" || fail "json: exit $?"
for pair in '"name": "Jane '"'"'JR'"'"' Roe"' '"ssn": "123-45-6789"' '"rate": "12.5"' '"status": "Married"' \
            '"exemptions": "2"' '"frequency": "Bi-Weekly"' '"cityStateZip": "Salem, OR 97301"'; do
  grep -qF "$pair" <<<"$out" || fail "json: no $pair in $out"
done
if command -v python3 >/dev/null; then
  python3 -c 'import json,sys; json.load(sys.stdin)' <<<"$out" || fail "json: not valid JSON"
fi

# A second save of the same values writes the same bytes.
before="$(state)"
"$cli" --folder "$work" --user Smith profile --rate 12.5 >/dev/null || fail "same values: exit $?"
[ "$(state)" = "$before" ] || fail "saving the same values changed a file"

# Refusals: the screen's message and exit 1, or a usage error; nothing written.
refused() {  # expected exit, expected message (empty: any), arguments...
  local want="$1" message="$2"; shift 2
  local before err rc
  before="$(state)"
  err="$("$cli" --folder "$work" --user Smith profile "$@" 2>&1 >/dev/null)"; rc=$?
  [ "$rc" -eq "$want" ] || fail "profile $*: exit $rc, expected $want"
  [ -z "$message" ] || [ "$err" = "$message" ] || fail "profile $*: said '$err'"
  [ "$(state)" = "$before" ] || fail "profile $*: a file changed"
}
refused 1 "Hourly Rate 1 must be a number." --rate 12x --name Changed
refused 1 "Hourly Rate 1 must be a number." --rate abc
refused 1 "Federal exemptions must be a whole number from 0 to 9." --exemptions 12
refused 1 "Federal exemptions must be a whole number from 0 to 9." --exemptions 2.5 --weekly
refused 2 "" --ssn 12345
refused 2 "" --ssn 123-456-789
refused 2 "" --status Divorced
refused 2 "" --weekly --biweekly
refused 1 "Hourly Rate 1 must be a number." --rate 1e40
refused 1 "Hourly Rate 1 must be a number." --rate 99999999999999999999999999999999999999999999

# Another run holding the folder waits, then gives up without writing.
flock -o "$work/.quorvane.lock" sleep 15 &
holder=$!
sleep 1
refused 1 "The working folder is in use by another Quorvane." --rate 20
kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null

exit $((failures > 0))
