#!/usr/bin/env bash
# Direct deposit end to end: accounts from the command line, the employer's
# bank, a posted run's deposit file read back by the program's own reader with
# the register's deposits as its credits, deposit advices among the checks,
# and the refusals that write nothing.
set -euo pipefail
cli="$1"; data="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
f="$dir/co"
mkdir "$f"
cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$f/"
for name in Adams Baker Clark Diaz; do
  "$cli" --folder "$f" new "$name" >/dev/null || fail "new $name"
done
printf 'employee,straight1,ot15,dollars,ot2x\r\nAdams,40,2,,0\r\nBaker,32,,125.50,0\r\nClark,40,,,0\r\nDiaz,20,,,0\r\n' > "$dir/hours.csv"

# Accounts: a split in two for Baker, one each for Clark and Diaz; Adams by check.
"$cli" --folder "$f" --user Baker deposit --add --routing 021000021 --account 123456789 --type checking --rest >/dev/null
out="$("$cli" --folder "$f" --user Baker deposit --add --routing 011000015 --account 5550001 --type savings --amount 50)"
[ "$(echo "$out" | head -n 1)" = "1. Savings   routing 011000015  account ***0001  \$50.00" ] || fail "amount not first: $out"
echo "$out" | grep -q "123456789" && fail "an account number shown whole: $out"
"$cli" --folder "$f" --user Clark deposit --add --routing 121000358 --account 77-1 --type savings --rest >/dev/null
"$cli" --folder "$f" --user Diaz deposit --add --routing 026009593 --account 4444 --type checking --rest >/dev/null

# A routing number that fails its check digit is refused, naming the field.
set +e
err="$("$cli" --folder "$f" --user Adams deposit --add --routing 011000016 --account 1 --type checking --rest 2>&1)"; status=$?
set -e
[ $status = 1 ] || fail "bad routing number accepted ($status)"
echo "$err" | grep -q 'Adams, deposit account 1: the routing number "011000016" fails its check digit' || fail "$err"
[ -e "$f/Adams.dep" ] && fail "Adams.dep written for a refused account"

# The employer's bank, in a file of its own.
"$cli" --folder "$f" employer --bank-routing 021000021 --bank-name "First Harbor Bank" --company-id 1123456789 \
  --company-bank-name "Harbor Bakery" >/dev/null || fail "employer bank"
[ -e "$f/Employer.sav" ] && fail "the bank's fields wrote the employer's record"

"$cli" --folder "$f" payroll --date 1/9/2026 --hours "$dir/hours.csv" --post --ach "$dir/payroll.ach" \
  --register "$dir/register.csv" > "$dir/register.txt" 2>"$dir/said.txt" || fail "payroll --ach: $(cat "$dir/said.txt")"
grep -q '^Adams  *Check$' "$dir/register.txt" || fail "register: Adams not by check: $(cat "$dir/register.txt")"
grep -q '^Baker  *Deposit$' "$dir/register.txt" || fail "register: Baker not by deposit"
deposited="$(sed -n 's/^Deposited,//p' "$dir/register.csv" | tr -d '\r')"
checks="$(sed -n 's/^Checks,//p' "$dir/register.csv" | tr -d '\r')"
net="$(grep '^TOTALS' "$dir/register.csv" | cut -d, -f17)"
[ "$(echo "$deposited + $checks" | bc)" = "$net" ] || fail "deposits $deposited + checks $checks != net $net"

"$cli" deposit-file "$dir/payroll.ach" --json > "$dir/ach.json" || fail "the program's reader refused its own file"
credits="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["credits"].replace(",",""))' "$dir/ach.json")"
[ "$credits" = "$deposited" ] || fail "file credits $credits != register deposits $deposited"
[ "$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["entryCount"])' "$dir/ach.json")" = 4 ] || fail "entries"
[ $(( $(wc -l < "$dir/payroll.ach") % 10 )) = 0 ] || fail "not blocked by ten"

# Never over an existing file without --force; a program file never.
before="$(md5sum "$dir/payroll.ach")"
set +e
"$cli" --folder "$f" payroll --date 1/9/2026 --hours "$dir/hours.csv" --post --ach "$dir/payroll.ach" >/dev/null 2>&1; status=$?
"$cli" --folder "$f" payroll --date 1/9/2026 --hours "$dir/hours.csv" --post --ach "$f/Baker.dep" --force >/dev/null 2>&1; status2=$?
"$cli" --folder "$f" payroll --date 1/9/2026 --hours "$dir/hours.csv" --ach "$dir/x.ach" >/dev/null 2>&1; status3=$?
set -e
[ $status = 1 ] && [ $status2 = 1 ] || fail "an existing file or a program file replaced ($status, $status2)"
[ $status3 = 2 ] || fail "--ach without --post ($status3)"
[ "$(md5sum "$dir/payroll.ach")" = "$before" ] || fail "payroll.ach changed without --force"

# A missing employer field stops the run before it posts, names the field,
# writes nothing.
"$cli" --folder "$f" employer --company-id "" >/dev/null 2>&1 && fail "an empty --company-id accepted"
printf '"021000021","First Harbor Bank","","Harbor Bakery","PAYROLL",#FALSE#,"",#FALSE#\r\n' > "$f/EmployerBank.sav"
set +e
err="$("$cli" --folder "$f" payroll --date 1/9/2026 --hours "$dir/hours.csv" --post --ach "$dir/no.ach" 2>&1)"; status=$?
set -e
[ $status = 1 ] || fail "file written without the company identification"
echo "$err" | grep -q "The employer's bank: the company identification is missing" || fail "$err"
[ -e "$dir/no.ach" ] && fail "no.ach written"
ls "$f/Backups" | grep -c post | grep -qx 1 || fail "the refused run was posted (a second backup)"

if [ "${QUORVANE_CLI_PRINTS_PDF:-1}" = 1 ]; then
  "$cli" --folder "$f" payroll --date 1/9/2026 --hours "$dir/hours.csv" --checks "$dir/checks.pdf" >/dev/null 2>&1 ||
    fail "checks"
  [ "$(pdfinfo "$dir/checks.pdf" | sed -n 's/^Pages: *//p')" = 4 ] || fail "checks.pdf is not four pages"
  pdftotext -layout -f 1 -l 1 "$dir/checks.pdf" - | grep -q "DEPOSIT ADVICE" && fail "Adams's check is an advice"
  pdftotext -layout -f 2 -l 2 "$dir/checks.pdf" - > "$dir/baker.txt"
  grep -q "NON-NEGOTIABLE — DEPOSIT ADVICE" "$dir/baker.txt" || fail "Baker's page is no advice: $(cat "$dir/baker.txt")"
  grep -q "Savings account ending 0001 .*\$50.00" "$dir/baker.txt" || fail "Baker's savings line"
  grep -q "Checking account ending 6789" "$dir/baker.txt" || fail "Baker's checking line"
  grep -q "For Week Ending: 1/9/2026" "$dir/baker.txt" || fail "the advice has no stub"
fi
echo ok
