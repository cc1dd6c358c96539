#!/usr/bin/env bash
# A year of weekly runs with a hire in April and a leaver in September: each
# is paid only while employed, the 941's line 1 counts them by the pay period
# of the 12th, both have W-2s; the leaver is back with --include-left; a
# rehire clears the end date and keeps the earlier one.
set -euo pipefail
cli="$1"; data="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
f="$dir/co"; mkdir "$f"
cp "$data/Federal18.dtt" "$data/TaxYear2026.txt" "$f/"
for n in Adams Baker Clark; do "$cli" --folder "$f" new "$n" >/dev/null || fail "new $n"; done
"$cli" --folder "$f" --user Adams profile --hired 4/6/2026 --ssn 111-22-3333 >/dev/null || fail "Adams hired"
"$cli" --folder "$f" --user Baker profile --ended 9/11/2026 --ssn 222-33-4444 >/dev/null || fail "Baker ended"
"$cli" --folder "$f" --user Clark profile --ssn 333-44-5555 >/dev/null || fail "Clark ssn"
shown="$("$cli" --folder "$f" --user Baker profile --json)"
grep -q '"ended": "9/11/2026"' <<<"$shown" || fail "Baker's end date not shown: $shown"

# An end date before the hire date, a date that is none: refused, nothing written.
before="$(cat "$f/Baker.emp")"
if "$cli" --folder "$f" --user Baker profile --hired 10/1/2026 2>/dev/null; then fail "end before hire accepted"; fi
if "$cli" --folder "$f" --user Baker profile --hired 13/1/2026 2>/dev/null; then fail "no date accepted"; fi
[ "$(cat "$f/Baker.emp")" = "$before" ] || fail "a refused date was written"

day=2  # 1/2/2026 is a Friday
paid_adams=0; paid_baker=0
while [ $day -le 359 ]; do
  date="$(date -d "2026-01-01 + $((day - 1)) days" +%-m/%-d/%Y)"
  iso="$(date -d "2026-01-01 + $((day - 1)) days" +%Y%m%d)"
  expect=(Clark)
  [ "$iso" -ge 20260406 ] && expect+=(Adams)
  [ "$iso" -le 20260911 ] && expect+=(Baker)
  { echo "employee,straight1"; for n in "${expect[@]}"; do echo "$n,40"; done; } > "$dir/hours.csv"
  out="$("$cli" --folder "$f" payroll --date "$date" --hours "$dir/hours.csv" --post 2>&1)" || fail "run $date: $out"
  for n in Adams Baker Clark; do
    if [[ " ${expect[*]} " == *" $n "* ]]; then
      grep -q "^$n " <<<"$out" || fail "$n not paid on $date: $out"
    else
      grep -q "^NOT IN THE RUN $n: " <<<"$out" || fail "$n not listed as left out on $date: $out"
    fi
  done
  [ "$iso" -ge 20260406 ] && paid_adams=$((paid_adams + 1))
  [ "$iso" -le 20260911 ] && paid_baker=$((paid_baker + 1))
  day=$((day + 7))
done
grep -q "NOT IN THE RUN Baker: left on 9/11/2026" <<<"$out" || fail "the last run does not say Baker left: $out"

"$cli" --folder "$f" employer --name "Acme Widgets" --ein 12-3456789 --address "1 Main St" \
  --city-state-zip "Albany, NY 12207" --schedule monthly >/dev/null || fail "employer"
for q in 1:2 2:3 3:2 4:2; do
  n="$("$cli" --folder "$f" report 941 --quarter "2026Q${q%%:*}" --json | sed -n 's/^ *"1": \([0-9]*\),*$/\1/p')"
  [ "$n" = "${q##*:}" ] || fail "941 line 1 of Q${q%%:*} is $n, not ${q##*:}"
done

w2="$("$cli" --folder "$f" w2 --year 2026)" || fail "w2"
for n in Adams Baker Clark; do grep -q "^$n " <<<"$w2" || fail "no W-2 for $n"; done
wages() { awk -v who="$1" '$1 == who {on = 1; next} /SSN|W-3/ {on = 0} on && $1 == "1" {print $2; exit}' <<<"$w2"; }
per_week="$(awk '$1 == "Clark" {on = 1; next} on && $1 == "1" {print $2; exit}' <<<"$w2")"
[ -n "$(wages Adams)" ] && [ -n "$(wages Baker)" ] || fail "W-2 wages missing: $w2"
# Everyone earns the same each week: the W-2 wages stand in the ratio of the weeks paid.
awk -v a="$(wages Adams)" -v b="$(wages Baker)" -v c="$per_week" -v na="$paid_adams" -v nb="$paid_baker" \
  'BEGIN { ok = (a / na == c / 52) && (b / nb == c / 52); exit ok ? 0 : 1 }' ||
  fail "W-2 wages not by weeks paid: Adams $(wages Adams) ($paid_adams), Baker $(wages Baker) ($paid_baker), Clark $per_week (52)"

# The lists skip the leaver unless asked.
list="$("$cli" --folder "$f" employees --on 12/31/2026)"
grep -qx "Baker.*" <<<"$list" && fail "employees lists the leaver: $list"
list="$("$cli" --folder "$f" employees --on 12/31/2026 --include-left)"
grep -q "^Baker (left on 9/11/2026)$" <<<"$list" || fail "--include-left does not list the leaver: $list"
printf 'employee,straight1\nBaker,40\n' > "$dir/baker.csv"
out="$("$cli" --folder "$f" payroll --date 12/31/2026 --include-left --employees Baker --hours "$dir/baker.csv")" || fail "--include-left run"
grep -q "^Baker " <<<"$out" || fail "--include-left does not pay the leaver: $out"
if "$cli" --folder "$f" payroll --date 12/31/2026 --employees Baker 2>/dev/null >&2; then
  fail "naming a leaver without --include-left is accepted"
fi

# A rehire: the end date cleared, the earlier spell kept; paid again.
"$cli" --folder "$f" --user Baker profile --rehire --hired 12/1/2026 >/dev/null || fail "rehire"
shown="$("$cli" --folder "$f" --user Baker profile)"
grep -qx "Hired: 12/1/2026" <<<"$shown" || fail "rehire date: $shown"
grep -qx "Ended: " <<<"$shown" || fail "rehire kept the end date: $shown"
grep -qx "Earlier: 1/1/2026 to 9/11/2026\|Earlier:  to 9/11/2026" <<<"$shown" || fail "earlier spell lost: $shown"
out="$("$cli" --folder "$f" payroll --date 12/31/2026 --hours "$dir/baker.csv" 2>/dev/null)"
grep -q "^Baker " <<<"$out" || fail "the rehired employee is not paid: $out"
if "$cli" --folder "$f" --user Clark profile --rehire 2>/dev/null; then fail "rehire of one who never left"; fi
exit 0
