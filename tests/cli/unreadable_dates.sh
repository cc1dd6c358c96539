#!/usr/bin/env bash
# An employee whose file of dates cannot be read is not paid: the run leaves
# them out, naming the file, with --include-left too, and naming them alone
# is refused; the others are paid as usual.
set -euo pipefail
cli="$1"; data="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
f="$dir/co"; mkdir "$f"
cp "$data/Federal18.dtt" "$data/TaxYear2026.txt" "$f/"
for n in Adams Dunn; do "$cli" --folder "$f" new "$n" >/dev/null || fail "new $n"; done
printf '"13/45/2026",""\r\n' > "$f/Dunn.emp"
printf 'employee,straight1\nAdams,40\n' > "$dir/hours.csv"

for extra in "" "--include-left"; do
  out="$("$cli" --folder "$f" payroll --date 3/6/2026 --hours "$dir/hours.csv" $extra 2>&1)" || fail "run $extra: $out"
  grep -q "^Adams " <<<"$out" || fail "Adams not paid $extra: $out"
  grep -q "^Dunn " <<<"$out" && fail "Dunn paid on unreadable dates $extra: $out"
  grep -q '^NOT IN THE RUN Dunn: dates unreadable: .*Dunn\.emp' <<<"$out" || fail "Dunn.emp not named $extra: $out"
done
json="$("$cli" --folder "$f" payroll --date 3/6/2026 --hours "$dir/hours.csv" --json 2>/dev/null)" || fail "json run"
grep -q '"unreadable": true' <<<"$json" || fail "the JSON does not mark Dunn unreadable: $json"

printf 'employee,straight1\nDunn,40\n' > "$dir/dunn.csv"
if err="$("$cli" --folder "$f" payroll --date 3/6/2026 --employees Dunn --hours "$dir/dunn.csv" --include-left 2>&1)"; then
  fail "a run of Dunn alone went through: $err"
fi
grep -q 'Dunn.emp' <<<"$err" || fail "the refusal does not name Dunn.emp: $err"
grep -q 'include-left' <<<"$err" && fail "the refusal suggests --include-left: $err"
exit 0
