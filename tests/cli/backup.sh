#!/usr/bin/env bash
# Backup and restore from the command line, a backup before close-year, and a
# company folder named with --folder made ready like the user's own.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
fixtures="$2"
data="$3"
source "$(dirname "$0")/lib/scratch.sh"

# An empty folder named with --folder is a new company, made ready at once:
# the shipped files copied in, and said so; a calculation there works.
mkdir "$work/acme"
"$cli" --folder "$work/acme" --date 1/9/2026 calc --amounts 40 > "$work/calc.out" 2> "$work/calc.err" \
  || fail "calc in a new company folder: $(cat "$work/calc.err")"
grep -q "A new company folder was made ready" "$work/calc.err" || fail "the new folder is not announced: $(cat "$work/calc.err")"
for f in Federal18.dtt TaxYear2018.txt TaxYear2026.txt state/2026/OR.txt; do
  [ -f "$work/acme/$f" ] || fail "$f not copied into the new folder"
done
"$cli" --folder "$work/acme" --date 1/9/2026 calc --amounts 40 > /dev/null 2> "$work/calc.err" || fail "calc again"
grep -q "A new company folder" "$work/calc.err" && fail "a company folder is announced as new twice"
# A company folder of an earlier version receives what it lacks; the user's
# own copy of a shipped file stays.
mkdir "$work/older"
cp "$data/Federal18.dtt" "$work/older/"
printf 'mine\r\n' > "$work/older/TaxYear2018.txt"
"$cli" --folder "$work/older" federal --year 2026 --w4 2020 --status "Head of household" --biweekly --wages 3000 \
  > "$work/older.out" 2> "$work/older.err" || fail "federal in an older company folder: $(cat "$work/older.err")"
[ "$(cat "$work/older.out")" = "234.92" ] || fail "federal in an older company folder printed $(cat "$work/older.out")"
[ "$(cat "$work/older/TaxYear2018.txt")" = $'mine\r' ] || fail "the user's own file was replaced"
# Its state files too: those it lacks come in, its own copy stays.
mkdir -p "$work/older2/state/2026"
cp "$data/Federal18.dtt" "$work/older2/"
printf 'my Oregon\r\n' > "$work/older2/state/2026/OR.txt"
"$cli" --folder "$work/older2" federal --year 2026 --w4 2020 --status "Head of household" --weekly --wages 1000 > /dev/null 2> "$work/older2.err" \
  || fail "federal in a company folder without state files: $(cat "$work/older2.err")"
for f in "$data"/state/2026/*.txt; do
  name="$(basename "$f")"
  [ "$name" = OR.txt ] && continue
  cmp -s "$f" "$work/older2/state/2026/$name" || fail "state/2026/$name not copied into a company folder made before"
done
[ "$(cat "$work/older2/state/2026/OR.txt")" = $'my Oregon\r' ] || fail "the user's own state file was replaced"

# Backup, then restore into a new folder: every byte equal, Backups/ left out.
company="$work/company"
mkdir -p "$company/Backups"
cp "$fixtures"/profile/Smith.* "$company/"
printf 'old backup' > "$company/Backups/old.qvb"
"$cli" --folder "$company" backup --out "$work/company.qvb" > "$work/backup.out" 2>&1 || fail "backup: $(cat "$work/backup.out")"
"$cli" --folder "$company" restore "$work/company.qvb" --to "$work/restored" > "$work/restore.out" 2>&1 \
  || fail "restore: $(cat "$work/restore.out")"
diff -r -x Backups -x .quorvane.lock "$company" "$work/restored" > /dev/null || fail "the restored folder differs"
[ -e "$work/restored/Backups" ] && fail "Backups/ went into the backup"

# Never over a folder that holds files, nor from a damaged archive.
"$cli" --folder "$company" restore "$work/company.qvb" --to "$company" 2> "$work/err" && fail "restored over a company"
grep -q "already exists" "$work/err" || fail "restore over a company: $(cat "$work/err")"
head -c -5 "$work/company.qvb" > "$work/cut.qvb"
"$cli" --folder "$company" restore "$work/cut.qvb" --to "$work/cut" 2> "$work/err" && fail "a cut archive was restored"
grep -q "cut short" "$work/err" || fail "cut archive: $(cat "$work/err")"
[ -e "$work/cut" ] && fail "a refused restore left a folder"

# close-year writes a backup into Backups/ first and says where; it holds the
# ledger as it was before the close.
source "$(dirname "$0")/lib/ledger_file.sh"
year="$work/year"
mkdir "$year"
write_ledger "$year/.yrw" 53 2/6/2026
write_ledger "$year/.yrb" 27 2/6/2026
before="$(cat "$year"/.yr? | md5sum)"
"$cli" --folder "$year" close-year --early > "$work/close.out" 2>&1 || fail "close-year: $(cat "$work/close.out")"
grep -q "A backup of the working folder was written first" "$work/close.out" || fail "close-year: $(cat "$work/close.out")"
archive="$(ls "$year"/Backups/*-close-year.qvb 2>/dev/null | head -1)"
[ -n "$archive" ] || fail "close-year wrote no backup"
"$cli" --folder "$year" restore "$archive" --to "$work/before-close" > /dev/null 2>&1 || fail "the close-year backup does not restore"
[ "$(cat "$work/before-close"/.yr? | md5sum)" = "$before" ] || fail "the backup does not hold the ledger before the close"

[ "$failures" -eq 0 ] || exit 1
echo "backup: all passed"
