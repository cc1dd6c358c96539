#!/usr/bin/env bash
# quorvane-cli payroll end to end: hours from a time clock, the register,
# Post into every ledger, every check in one PDF whose pages read as the
# single `check` prints; a stopped employee posts nothing and exits 1.
set -euo pipefail
cli="$1"; data="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir "$dir/run" "$dir/one"
cp "$data/Federal18.dtt" "$data"/TaxYear*.txt "$dir/run/"
for name in Adams Baker Clark; do
  "$cli" --folder "$dir/run" new "$name" >/dev/null || fail "new $name"
done
cp "$dir/run/"* "$dir/run/".[!.]* "$dir/one/" 2>/dev/null || true
printf 'employee,straight1,ot15,dollars,ot2x\r\nAdams,40,2,,0\r\nBaker,32,,125.50,0\r\nClark,40,,,1\r\n' > "$dir/hours.csv"

"$cli" --folder "$dir/run" payroll --date 6/15/2018 --hours "$dir/hours.csv" --post \
  --register "$dir/register.csv" > "$dir/register.txt" || fail "payroll run"
grep -q '^TOTALS' "$dir/register.txt" || fail "no totals line: $(cat "$dir/register.txt")"
[ "$(wc -l < "$dir/register.csv")" = 5 ] || fail "register.csv: $(cat "$dir/register.csv")"
head -n 1 "$dir/register.csv" | grep -q '^Employee,Gross,Federal' || fail "register.csv header"
for name in Adams Baker Clark; do
  grep -q '"6/15/2018"' "$dir/run/$name.yrw" || fail "$name's ledger has no period"
done

# One at a time through the pay sheet gives the same ledgers.
i=0
for amounts in "40,,,2" "32,,,,,,125.50" "40"; do
  name=(Adams Baker Clark); n="${name[$i]}"; i=$((i + 1))
  "$cli" --folder "$dir/one" --user "$n" --date 6/15/2018 calc --amounts "$amounts" --post 1 >/dev/null || fail "calc $n"
done
cmp -s "$dir/run/Adams.yrw" "$dir/one/Adams.yrw" || fail "Adams's ledger differs from the pay sheet's"
cmp -s "$dir/run/Baker.yrw" "$dir/one/Baker.yrw" || fail "Baker's ledger differs from the pay sheet's"

if [ "${QUORVANE_CLI_PRINTS_PDF:-1}" = 1 ]; then
  "$cli" --folder "$dir/run" payroll --date 6/15/2018 --hours "$dir/hours.csv" --employees Adams,Baker \
    --checks "$dir/checks.pdf" --register "$dir/register.pdf" >/dev/null || fail "payroll prints"
  [ "$(pdfinfo "$dir/checks.pdf" | sed -n 's/^Pages: *//p')" = 2 ] || fail "checks.pdf is not two pages"
  pdfinfo "$dir/register.pdf" | grep -q "792 x 612" || fail "register not landscape"
  grep -q "TOTALS" <(pdftotext -layout "$dir/register.pdf" -) || fail "register without totals"
  mkdir "$dir/single"
  cp -r "$dir/run/"* "$dir/single/"
  page=1
  for n in Adams Baker; do
    amounts=$([ $n = Adams ] && echo "40,,,2" || echo "32,,,,,,125.50")
    "$cli" --folder "$dir/single" --user $n --date 6/15/2018 check --amounts "$amounts" --out "$dir/$n.pdf" || fail "check $n"
    diff <(pdftotext -layout "$dir/$n.pdf" -) <(pdftotext -layout -f $page -l $page "$dir/checks.pdf" -) >/dev/null ||
      fail "page $page of checks.pdf is not $n's check"
    page=$((page + 1))
  done
fi

# A stopped employee (a city file that cannot be read): exit 1, the row says
# why, nothing posted.
before="$(md5sum "$dir/run/"*.yrw)"
printf 'not a city table' > "$dir/run/Adams.cti"
set +e
out="$("$cli" --folder "$dir/run" payroll --date 6/22/2018 --hours "$dir/hours.csv" --post --json 2>/dev/null)"; status=$?
set -e
[ $status = 1 ] || fail "a stopped employee exits $status"
grep -q '"stopped": "You have corupted a file. Find file, Adams.cti and delete it."' <<<"$out" ||
  fail "no stopped employee in the JSON: $out"
[ "$(md5sum "$dir/run/"*.yrw)" = "$before" ] || fail "a stopped run posted"

# Refused hours: the line named, exit 1.
printf 'employee,straight1\nAdams,40\nNobody,8\n' > "$dir/unknown.csv"
set +e
err="$("$cli" --folder "$dir/run" payroll --date 6/22/2018 --hours "$dir/unknown.csv" 2>&1 >/dev/null)"; status=$?
"$cli" --folder "$dir/run" payroll 2>/dev/null; usage=$?
set -e
[ $status = 1 ] || fail "unknown employee exits $status"
grep -q 'Line 3' <<<"$err" || fail "no line number: $err"
[ $usage = 2 ] || fail "missing --date is not a usage error"

# The first run of a new year: ledgers that still hold 2026 refuse it (the
# employees and close-year named, nothing written); --close-year closes each
# year first, byte for byte, and the new year pays Social Security in full.
mkdir "$dir/year"
cp "$data/Federal18.dtt" "$data/TaxYear2026.txt" "$dir/year/"
# 2026's figures stand in for 2027's, which are not out yet.
sed 's/^"Year",2026/"Year",2027/' "$data/TaxYear2026.txt" > "$dir/year/TaxYear2027.txt"
for name in Adams Baker Clark; do
  "$cli" --folder "$dir/year" new "$name" >/dev/null || fail "new $name"
done
printf 'employee,dollars\nAdams,190000\nBaker,190000\nClark,190000\n' > "$dir/december.csv"
"$cli" --folder "$dir/year" payroll --date 12/18/2026 --hours "$dir/december.csv" --post >/dev/null || fail "December run"
for name in Adams Baker Clark; do cp "$dir/year/$name.yrw" "$dir/$name.december"; done
state() { (cd "$dir/year" && find . -type f ! -name '.quorvane.lock' -print0 | sort -z | xargs -0 md5sum); }
before="$(state)"
printf 'employee,dollars\nAdams,4000\nBaker,4000\nClark,4000\n' > "$dir/january.csv"
set +e
err="$("$cli" --folder "$dir/year" payroll --date 1/8/2027 --hours "$dir/january.csv" --post 2>&1 >/dev/null)"; status=$?
set -e
[ $status = 1 ] || fail "a run over last year's ledgers exits $status"
grep -q 'the ledgers of Adams, Baker and Clark still hold 2026' <<<"$err" || fail "the refusal names no employees: $err"
grep -q '"close-year"' <<<"$err" || fail "the refusal does not name close-year: $err"
[ "$(state)" = "$before" ] || fail "the refused run wrote files"

"$cli" --folder "$dir/year" payroll --date 1/8/2027 --hours "$dir/january.csv" --post --close-year --json \
  > "$dir/january.json" || fail "payroll --close-year"
for name in Adams Baker Clark; do
  cmp -s "$dir/year/$name.2026.yrw" "$dir/$name.december" || fail "$name.2026.yrw is not the December ledger"
  grep -q '"1/8/2027"' "$dir/year/$name.yrw" || fail "$name's January period is not posted"
  grep -q '"12/18/2026"' "$dir/year/$name.yrw" && fail "$name's new ledger still holds December"
done
[ "$(grep -c '"Soc Sec": "248.00"' "$dir/january.json")" = 3 ] || fail "Social Security not taxed in full: $(cat "$dir/january.json")"
echo ok
