#!/usr/bin/env bash
# quorvane-cli import-employees: the sample file of twenty employees gives,
# file for file, what `new`, `profile`, `w4`, `state-w4` and `deposit` make of the same rows, and a
# run pays them; each refusal names its row and column and writes nothing;
# --update changes only the named fields.
set -euo pipefail
cli="$1"; data="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
sample="$data/sample-employees.csv"
mkdir "$dir/imported" "$dir/typed"
"$cli" --folder "$dir/imported" import-employees "$sample" > "$dir/out" 2>&1 || fail "import: $(cat "$dir/out")"
grep -q "20 employees made" "$dir/out" || fail "import says: $(cat "$dir/out")"

# The same rows typed through the commands, one by one.
python3 - "$sample" > "$dir/commands" <<'PY'
import csv, shlex, sys
for r in csv.DictReader(open(sys.argv[1], newline='')):
    n = shlex.quote(r['employee'])
    print(f"new {n} --state {r['state']}")
    p = [f"--name {shlex.quote(r['name'])}", f"--ssn {r['ssn']}", f"--address {shlex.quote(r['address'])}",
         f"--city-state-zip {shlex.quote(r['city_state_zip'])}", f"--rate {r['rate']}", f"--status {r['status']}",
         f"--exemptions {r['exemptions']}", "--weekly" if r['frequency'] == 'Weekly' else "--biweekly"]
    print(f"--user {n} profile " + " ".join(p))
    w = [f"--w4 {r['w4']}"]
    if r['w4'] == '2020':
        w += [f"--status {shlex.quote(r['w4_status'])}", "--step2" if r['w4_step2'] == 'yes' else "--no-step2"]
        w += [f"--{k[3:]} {r[k]}" for k in ('w4_step3', 'w4_step4a', 'w4_step4b') if r[k]]
    if r['w4_step4c']:
        w.append(f"--step4c {r['w4_step4c']}")
    print(f"--user {n} w4 " + " ".join(w))
    c = [f"--field {k[6:]}={r[k]}" for k in r if k.startswith('state_') and k not in ('state_locality', 'state_rules') and r[k]]
    if r['state_locality']:
        c.append(f"--locality {r['state_locality']}")
    if r['state_rules']:
        c.append(f"--rules {r['state_rules']}")
    if c:
        print(f"--user {n} state-w4 --state {r['state']} " + " ".join(c))
    if r['bank_routing']:
        share = f"--amount {r['bank_amount']}" if r['bank_amount'] else f"--percent {r['bank_percent']}" if r['bank_percent'] else "--rest"
        print(f"--user {n} deposit --add --routing {r['bank_routing']} --account {r['bank_account']} --type {r['bank_type']} {share}")
    d = [f"--{k} {r[k]}" for k in ('hired', 'ended') if r[k]]
    if d:
        print(f"--user {n} profile " + " ".join(d))
PY
while IFS= read -r line; do
  eval "set -- $line"
  "$cli" --folder "$dir/typed" "$@" > /dev/null 2>&1 || fail "typed: $line"
done < "$dir/commands"
files() { (cd "$1" && find . -maxdepth 1 -type f ! -name '.*' | sort); }
[ "$(files "$dir/imported")" = "$(files "$dir/typed")" ] ||
  fail "the import made other files: $(diff <(files "$dir/imported") <(files "$dir/typed") || true)"
for f in $(files "$dir/imported"); do
  cmp -s "$dir/imported/$f" "$dir/typed/$f" || fail "$f differs from the typed employee's"
done
[ "$(ls "$dir/imported"/*.use | wc -l)" = 20 ] || fail "not twenty employees"
[ "$(ls "$dir/imported"/*.dep | wc -l)" = 2 ] || fail "not two employees with a bank account"

# A run pays them: all but the two who left, with the hours of a time clock.
printf 'employee,straight1\n' > "$dir/hours.csv"
for n in $(cd "$dir/imported" && ls *.use | sed 's/\.use$//'); do
  [ "$n" = Foster ] || [ "$n" = Lopez ] || echo "$n,40" >> "$dir/hours.csv"
done
out="$("$cli" --folder "$dir/imported" payroll --date 12/4/2026 --hours "$dir/hours.csv" 2>&1)" || fail "payroll: $out"
[ "$(grep -c '^NOT IN THE RUN ' <<<"$out")" = 2 ] || fail "the leavers are in the run: $out"
[ "$(grep -cE '^[A-Z][a-z]+ +[0-9]+\.[0-9]{2}' <<<"$out")" = 18 ] || fail "not 18 paid: $out"

# Each refusal names the row and the column, and nothing is written.
header="employee,name,ssn,rate,status,exemptions,hired,ended,state,w4,w4_status"
good='Zed,Zed Z,123-45-6789,15.50,Single,1,1/5/2026,,NY,2020,Head of household'
refusals=(
  "Zed,Zed Z,123-45-678,15.50,Single,1,,,NY,,|Row 3, column \"ssn\""
  "Zed,Zed Z,123-45-6789,15,50,Single,1,,,NY,,|Row 3: it has 12 cells"
  "Zed,Zed Z,123-45-6789,fifteen,Single,1,,,NY,,|Row 3, column \"rate\""
  "Zed,Zed Z,123-45-6789,15.50,Widowed,1,,,NY,,|Row 3, column \"status\""
  "Zed,Zed Z,123-45-6789,15.50,Single,12,,,NY,,|Row 3, column \"exemptions\""
  "Zed,Zed Z,123-45-6789,15.50,Single,1,2/30/2026,,NY,,|Row 3, column \"hired\""
  "Zed,Zed Z,123-45-6789,15.50,Single,1,5/1/2026,4/1/2026,NY,,|Row 3, column \"ended\""
  "Zed,Zed Z,123-45-6789,15.50,Single,1,,,New York,,|Row 3, column \"state\""
  "Zed,Zed Z,123-45-6789,15.50,Single,1,,,NY,2021,|Row 3, column \"w4\""
  "Zed,Zed Z,123-45-6789,15.50,Single,1,,,NY,2019,Head of household|Row 3, column \"w4\""
  "Yan,Yan Y,123-45-6789,15.50,Single,1,,,NY,,|Row 3, column \"employee\": \"Yan\" is also on row 2"
  "Adams,A A,123-45-6789,15.50,Single,1,,,NY,,|Row 3, column \"employee\": \"Adams\" is an employee already"
  "../Zed,Z,123-45-6789,15.50,Single,1,,,NY,,|Row 3, column \"employee\""
)
state() { (cd "$dir/imported" && find . -maxdepth 1 ! -name '.*' -printf '%f %s %T@\n' | sort && cat *.use *.emp | md5sum); }
before="$(state)"
for case in "${refusals[@]}"; do
  row="${case%%|*}"; says="${case#*|}"
  printf '%s\r\n%s\r\n%s\r\n' "$header" "Yan,Yan Y,987-65-4321,20,Married,2,,,NY,," "$row" > "$dir/bad.csv"
  set +e
  err="$("$cli" --folder "$dir/imported" import-employees "$dir/bad.csv" 2>&1)"; status=$?
  set -e
  [ $status = 1 ] || fail "refusal exits $status: $row"
  grep -qF "$says" <<<"$err" || fail "no \"$says\" for $row: $err"
done
printf 'employee,salary\nZed,1\n' > "$dir/bad.csv"
if "$cli" --folder "$dir/imported" import-employees "$dir/bad.csv" 2>"$dir/err"; then fail "unknown column accepted"; fi
grep -q 'Row 1: "salary" is not a column' "$dir/err" || fail "unknown column: $(cat "$dir/err")"
[ "$(state)" = "$before" ] ||
  fail "a refused import wrote something"

# The state certificate's columns: a value of no known shape, or one the
# state's form does not allow, is refused with its row; nothing written.
for case in "Zed,NY,Brooklyn,,S|Row 2, column \"state_locality\"" "Zed,NY,,tables,S|Row 2, column \"state_rules\"" \
            "Zed,NY,,,Widowed|Row 2: the state certificate is refused" "Zed,NY,NYC,,Q|Row 2: the state certificate is refused"; do
  printf 'employee,state,state_locality,state_rules,state_status\r\n%s\r\n' "${case%%|*}" > "$dir/bad.csv"
  if err="$("$cli" --folder "$dir/imported" import-employees "$dir/bad.csv" 2>&1)"; then fail "accepted: $case"; fi
  grep -qF "${case#*|}" <<<"$err" || fail "no \"${case#*|}\" for ${case%%|*}: $err"
done
[ "$(state)" = "$before" ] || fail "a refused certificate wrote something"

# The bank account's columns, checked as `deposit --add` checks them.
bank="employee,state,bank_routing,bank_account,bank_type,bank_amount,bank_percent,bank_rest"
for case in "Zed,NY,021000022,123,checking,,,yes|Row 3, column \"bank_routing\": the routing number \"021000022\" fails its check digit" \
            "Zed,NY,02100002,123,checking,,,yes|Row 3, column \"bank_routing\"" \
            "Zed,NY,021000021,12 34,checking,,,yes|Row 3, column \"bank_account\"" \
            "Zed,NY,021000021,123456789012345678,checking,,,yes|Row 3, column \"bank_account\"" \
            "Zed,NY,021000021,123,money market,,,yes|Row 3, column \"bank_type\"" \
            "Zed,NY,021000021,123,checking,12.345,,|Row 3, column \"bank_amount\"" \
            "Zed,NY,021000021,123,checking,,101,|Row 3, column \"bank_percent\"" \
            "Zed,NY,021000021,123,checking,100,,yes|Row 3, column \"bank_rest\"" \
            "Zed,NY,021000021,123,checking,,,|Row 3, column \"bank_rest\"" \
            "Zed,NY,,123,checking,,,yes|Row 3, column \"bank_routing\"" \
            "Adams,NY,,,,,,yes|Row 3, column \"employee\": \"Adams\" is an employee already"; do
  printf '%s\r\n%s\r\n%s\r\n' "$bank" "Yan,NY,011000015,55,savings,,,yes" "${case%%|*}" > "$dir/bad.csv"
  if err="$("$cli" --folder "$dir/imported" import-employees "$dir/bad.csv" 2>&1)"; then fail "accepted: $case"; fi
  grep -qF "${case#*|}" <<<"$err" || fail "no \"${case#*|}\" for ${case%%|*}: $err"
done
[ "$(state)" = "$before" ] && [ ! -e "$dir/imported/Yan.dep" ] || fail "a refused bank account wrote something"

# --update: only the named fields change; a new name among them is made.
printf 'employee,rate,ended\nAdams,19.25,\nBrooks,,10/2/2026\nZed,15,\n' > "$dir/update.csv"
if "$cli" --folder "$dir/imported" import-employees "$dir/update.csv" 2>/dev/null; then fail "update without --update"; fi
json="$("$cli" --folder "$dir/imported" import-employees "$dir/update.csv" --update --json)" || fail "update: $json"
grep -q '"created": \[\s*"Zed"' <<<"$(tr -d '\n' <<<"$json")" || fail "update json: $json"
a="$("$cli" --folder "$dir/imported" --user Adams profile --json)"
grep -q '"rate": "19.25"' <<<"$a" || fail "rate not updated: $a"
grep -q '"name": "Avery Adams"' <<<"$a" || fail "name lost: $a"
grep -q '"ended": "10/2/2026"' <<<"$("$cli" --folder "$dir/imported" --user Brooks profile --json)" || fail "end date not set"
cmp -s "$dir/imported/Brooks.use" "$dir/typed/Brooks.use" || fail "an end date changed the profile"

# --update replaces the first bank account and keeps the others.
"$cli" --folder "$dir/imported" --user Adams deposit --add --routing 026009593 --account 31 --type savings --percent 10 > /dev/null
"$cli" --folder "$dir/typed" --user Adams deposit --add --routing 026009593 --account 31 --type savings --percent 10 > /dev/null
"$cli" --folder "$dir/typed" --user Adams deposit --remove 1 > /dev/null
"$cli" --folder "$dir/typed" --user Adams deposit --add --routing 011000015 --account 8-8 --type checking --amount 75.50 > /dev/null
printf 'employee,bank_routing,bank_account,bank_type,bank_amount\nAdams,011000015,8-8,checking,75.50\n' > "$dir/update.csv"
"$cli" --folder "$dir/imported" import-employees "$dir/update.csv" --update > /dev/null || fail "bank update refused"
cmp -s "$dir/imported/Adams.dep" "$dir/typed/Adams.dep" ||
  fail "the updated accounts differ: $(cat "$dir/imported/Adams.dep") vs $(cat "$dir/typed/Adams.dep")"
printf 'employee,bank_rest\nAdams,yes\n' > "$dir/update.csv"
if err="$("$cli" --folder "$dir/imported" import-employees "$dir/update.csv" --update 2>&1)"; then fail "the first of two took the rest"; fi
grep -qF 'Row 2, column "bank_rest"' <<<"$err" || fail "first takes the rest: $err"
cmp -s "$dir/imported/Adams.dep" "$dir/typed/Adams.dep" || fail "a refused update changed the accounts"
exit 0
