#!/usr/bin/env bash
# The payroll in the books: a quarter of runs posted for a small company,
# its journal in the three formats (the plain-text one read back by hledger,
# whose balances are the registers' totals and the returns' figures), the
# deposits made and the 941's balance due.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -euo pipefail
cli="$1"; data="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
w="$dir/co"
mkdir "$w"
cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$w/"
for name in Adams Baker Clark; do
  "$cli" --folder "$w" new "$name" >/dev/null || fail "new $name"
done
"$cli" --folder "$w" employer --name "Juniper Street Press" --ein 12-3456789 --schedule monthly --state OR \
  --sui-rate 2.4 --sui-base 52800 >/dev/null || fail "employer"
# Baker's commission keeps the quarter's 941 taxes above 2,500, so they are
# deposited month by month rather than paid with the return.
printf 'employee,straight1,ot15,dollars,ot2x\r\nAdams,40,2,,0\r\nBaker,32,,1125.50,0\r\nClark,40,,,1\r\n' > "$dir/hours.csv"
dates=(1/2/2026 1/9/2026 2/6/2026 3/6/2026 3/27/2026)
for d in "${dates[@]}"; do
  "$cli" --folder "$w" payroll --date "$d" --hours "$dir/hours.csv" --post \
    --register "$dir/reg-${d//\//-}.csv" >/dev/null 2>&1 || fail "payroll $d"
done
# The registers' totals, column by column (cents).
col() { # heading
  local sum=0 v
  for f in "$dir"/reg-*.csv; do
    v="$(awk -F, -v h="$1" '{sub(/\r$/,"")} NR==1{for(i=1;i<=NF;i++) if($i==h) c=i} $1=="TOTALS"{print $c}' "$f")"
    sum=$((sum + $(awk -v v="$v" 'BEGIN{printf "%.0f", v * 100}')))
  done
  echo "$sum"
}
net=$(col Net); gross=$(col Gross); fed=$(col Federal); state=$(col State)
[ "$net" -gt 0 ] || fail "no net pay in the registers"

"$cli" --folder "$w" journal --from 2026-01-01 --to 2026-03-31 --format ledger --out "$dir/q1.journal" ||
  fail "journal ledger"
"$cli" --folder "$w" journal --from 1/1/2026 --to 3/31/2026 --format iif --out "$dir/q1.iif" || fail "journal iif"
"$cli" --folder "$w" journal --from 2026-01-01 --to 2026-03-31 --format gnucash --out "$dir/q1.csv" ||
  fail "journal gnucash"

# IIF: the three heading lines, nine tab-separated columns, each transaction
# adding to zero.
head -n 3 "$dir/q1.iif" | tr -d '\r' | cut -f1 | paste -sd, | grep -qx '!TRNS,!SPL,!ENDTRNS' || fail "IIF headings"
awk -F'\t' 'NR>3{sub(/\r$/,"")} NR>3 && $1!="ENDTRNS"{if(NF!=9){print "columns: " $0; bad=1}; s+=$7*100}
  NR>3 && $1=="ENDTRNS"{n++; if(sprintf("%.0f",s)!="0"){print "unbalanced: " n; bad=1}; s=0}
  END{if(n!=5){print "transactions: " n; bad=1}; exit bad}' "$dir/q1.iif" || fail "IIF transactions"
# GnuCash: eighteen columns, the splits of each transaction adding to zero.
awk -F, 'NR==1{if(NF!=18) bad=1; next} {if(NF!=18) bad=1; s[$2]+=$13*100}
  END{for(k in s) if(sprintf("%.0f",s[k])!="0") bad=1; exit bad}' "$dir/q1.csv" || fail "GnuCash rows"

if command -v hledger >/dev/null; then
  bal() { # account -> cents
    hledger -f "$dir/q1.journal" bal --flat --no-total -O csv "^$1\$" | tail -n 1 | cut -d, -f2 | tr -d '"$' |
      awk '{printf "%.0f\n", $1 * 100}'
  }
  hledger -f "$dir/q1.journal" check >/dev/null || fail "hledger cannot read the journal"
  [ "$(hledger -f "$dir/q1.journal" bal --no-total -O csv | wc -l)" -gt 8 ] || fail "hledger: too few accounts"
  [ "$(hledger -f "$dir/q1.journal" bal -O csv | tail -n 1 | cut -d, -f2 | tr -d '"')" = 0 ] ||
    fail "hledger: the books do not balance"
  [ "$(bal Assets:Checking)" = "-$net" ] || fail "bank $(bal Assets:Checking), registers' net -$net"
  [ "$(bal Expenses:Payroll:Wages)" = "$gross" ] || fail "wages $(bal Expenses:Payroll:Wages), gross $gross"
  [ "$(bal 'Liabilities:Payroll:Federal withholding')" = "-$fed" ] || fail "federal withholding"
  [ "$(bal 'Liabilities:Payroll:State withholding')" = "-$state" ] || fail "state withholding"
  # The registers show the employer's taxes the books record, to the cent.
  for pair in "Social Security=Employer SS" "Medicare=Employer Medicare" "FUTA=FUTA" "SUI=Employer SUI"; do
    [ "$(bal "Expenses:Payroll:${pair%%=*}")" = "$(col "${pair#*=}")" ] ||
      fail "registers' ${pair#*=} $(col "${pair#*=}"), books $(bal "Expenses:Payroll:${pair%%=*}")"
  done
  # The liabilities are the returns' figures.
  r941="$("$cli" --folder "$w" report 941 --quarter 2026Q1 --json)"
  l12=$(jq '."12" * 100 | round' <<<"$r941")
  owed=$(( -$(bal 'Liabilities:Payroll:Federal withholding') - $(bal 'Liabilities:Payroll:Social Security') \
           - $(bal 'Liabilities:Payroll:Medicare') ))
  [ "$owed" = "$l12" ] || fail "941 liabilities $owed, line 12 $l12"
  l8=$(jq '."8" * 100 | round' <<<"$("$cli" --folder "$w" report 940 --year 2026 --json)")
  [ "$(bal Liabilities:Payroll:FUTA)" = "-$l8" ] || fail "FUTA $(bal Liabilities:Payroll:FUTA), 940 line 8 $l8"
  sui=$(jq '.contributions * 100 | round' <<<"$("$cli" --folder "$w" report sui --quarter 2026Q1 --json)")
  [ "$(bal Liabilities:Payroll:SUI)" = "-$sui" ] || fail "SUI $(bal Liabilities:Payroll:SUI), report $sui"
else
  echo "hledger is not installed: the plain-text journal was not read back" >&2
fi

# Another chart of accounts reaches every format.
"$cli" --folder "$w" accounts --set "bank=Assets:Bank:Payroll Checking" >/dev/null || fail "accounts --set"
grep -q '"bank","Assets:Bank:Payroll Checking"' "$w/Accounts.sav" || fail "Accounts.sav: $(cat "$w/Accounts.sav")"
"$cli" --folder "$w" journal --from 2026-01-01 --to 2026-01-31 --format ledger | grep -q 'Assets:Bank:Payroll Checking' ||
  fail "the journal does not take the chart's bank"
set +e
"$cli" --folder "$w" accounts --set "bank=Assets  Bank" >/dev/null 2>&1; [ $? = 2 ] || fail "two blanks accepted"
"$cli" --folder "$w" accounts --set "nobody=Assets" >/dev/null 2>&1; [ $? = 2 ] || fail "unknown key accepted"
# The output guard: never the program's files, an existing file only with --force.
"$cli" --folder "$w" journal --from 2026-01-01 --to 2026-03-31 --format iif --out "$w/Deposits.sav" 2>/dev/null
[ $? = 1 ] || fail "journal wrote over a program file"
"$cli" --folder "$w" journal --from 2026-01-01 --to 2026-03-31 --format iif --out "$dir/q1.iif" 2>/dev/null
[ $? = 1 ] || fail "journal replaced a file without --force"
"$cli" --folder "$w" journal --from 2026-03-31 --to 2026-01-01 --format iif >/dev/null 2>&1
[ $? = 2 ] || fail "a range backwards is not a usage error"
"$cli" --folder "$w" journal --from 2026-01-01 --to 2026-03-31 --format qif >/dev/null 2>&1
[ $? = 2 ] || fail "an unknown format is not a usage error"
set -e
"$cli" --folder "$w" journal --from 2026-01-01 --to 2026-03-31 --format iif --out "$dir/q1.iif" --force ||
  fail "--force"

# Deposits: the calendar, a deposit recorded, the 941's balance due.
cal="$("$cli" --folder "$w" deposits --year 2026 --json)" || fail "deposits"
[ "$(jq '[.liabilities[] | select(.kind == "941")] | length' <<<"$cal")" = 3 ] || fail "941 deposits: $cal"
[ "$(jq -r '[.liabilities[] | select(.kind == "941")][0].due' <<<"$cal")" = 2026-02-17 ] || fail "January's due date"
first=$(jq '[.liabilities[] | select(.kind == "941")][0].amount' <<<"$cal")
"$cli" --folder "$w" deposit-made --date 2026-02-13 --kind 941 --amount "$first" | grep -q 'for 2026Q1' ||
  fail "deposit-made"
cal="$("$cli" --folder "$w" deposits --year 2026 --json)"
[ "$(jq -r '[.liabilities[] | select(.kind == "941")][0].status' <<<"$cal")" = paid ] || fail "not paid: $cal"
r941="$("$cli" --folder "$w" report 941 --quarter 2026Q1 --json)"
[ "$(jq '."13" * 100 | round' <<<"$r941")" = "$(jq "$first * 100 | round" <<<null)" ] || fail "line 13: $r941"
[ "$(jq '((."12" - ."13" - ."14") | fabs) < 0.005' <<<"$r941")" = true ] || fail "line 14: $r941"
"$cli" --folder "$w" report 941 --quarter 2026Q1 | grep -q 'Balance due' || fail "the report shows no balance due"
set +e
"$cli" --folder "$w" deposit-made --date 2026-02-13 --kind 944 --amount 5 >/dev/null 2>&1; [ $? = 2 ] || fail "kind 944"
"$cli" --folder "$w" deposit-made --date 2026-02-13 --kind 941 --amount -5 >/dev/null 2>&1; [ $? = 2 ] || fail "amount -5"
printf 'damaged' > "$w/Deposits.sav"
"$cli" --folder "$w" deposits --year 2026 >/dev/null 2>&1; [ $? = 1 ] || fail "a damaged Deposits.sav is not refused"
"$cli" --folder "$w" deposit-made --date 2026-02-13 --kind 941 --amount 5 >/dev/null 2>&1
[ $? = 1 ] || fail "a deposit was added to a damaged Deposits.sav"
[ "$(cat "$w/Deposits.sav")" = damaged ] || fail "the damaged file was replaced"
set -e
echo "books: ok"
