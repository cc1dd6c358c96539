#!/usr/bin/env bash
# Files kept safe from the command line: a filing after a payroll run cut
# short, outputs that would replace the program's own files or what is not a
# regular file, names that would take another employee's files, and values
# that name nothing.
# Usage: files_kept_safe.sh <quorvane-cli> <fixtures dir> <data dir>
set -u
CLI="$1"
FIXTURES="$2"
DATA="$3"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
fresh() { rm -rf "$1" && mkdir -p "$1" && cp "$FIXTURES"/w2year/* "$DATA"/TaxYear*.txt "$1"/; }
q941() { "$CLI" --folder "$1" report 941 --quarter 2026Q1 --json 2>"$WORK/notes"; }

# ---- A run of two ledgers cut short: a filing sees it wholly before or after.
fresh "$WORK/before"
fresh "$WORK/after"
for who in Adams Baker; do
    "$CLI" --folder "$WORK/after" --user "$who" ledger --delete 1 > /dev/null 2>&1 || fail "ledger --delete for $who"
done
before="$(q941 "$WORK/before")" && after="$(q941 "$WORK/after")" || fail "report 941 exited $?"
[[ "$before" != "$after" ]] || fail "the run changed no figure of the 941"
"$CLI" --folder "$WORK/after" w2 --year 2026 --efw2 "$WORK/after.efw2" > /dev/null 2>&1 || fail "w2 --efw2 after"

# The state a run killed at CUT leaves in folder DIR.
cutShort() {
    local dir="$1" cut="$2"
    fresh "$dir"
    cp "$WORK/after/Adams.yrw" "$dir/.Adams.yrw.qvrun"
    cp "$WORK/after/Baker.yrb" "$dir/.Baker.yrb.qvrun"
    [[ $cut == before-record ]] && return 0
    printf '%s\n%s\nend\n' "$dir/Adams.yrw" "$dir/Baker.yrb" > "$dir/.quorvane.run"
    [[ $cut == between-renames ]] && mv "$dir/.Adams.yrw.qvrun" "$dir/Adams.yrw"
    return 0
}
"$CLI" --folder "$WORK/before" w2 --year 2026 --efw2 "$WORK/before.efw2" > /dev/null 2>&1 || fail "w2 --efw2 before"
for cut in before-record after-record between-renames; do
    want=after
    [[ $cut == before-record ]] && want=before
    cutShort "$WORK/cut" $cut
    got="$(q941 "$WORK/cut")" || fail "$cut: report 941 exited $?"
    [[ "$got" == "$(q941 "$WORK/$want")" ]] || fail "$cut: the 941 is not the one $want the run: $got"
    cutShort "$WORK/cut" $cut
    "$CLI" --folder "$WORK/cut" w2 --year 2026 --efw2 "$WORK/cut.efw2" --force > /dev/null 2>"$WORK/notes" ||
        fail "$cut: w2 --efw2 exited $?"
    grep -q "A payroll run was interrupted" "$WORK/notes" || fail "$cut: the recovery was not told: $(cat "$WORK/notes")"
    cmp -s "$WORK/cut.efw2" "$WORK/$want.efw2" || fail "$cut: the EFW2 file is not the one $want the run"
done
# A record naming files of another folder is refused: nothing renamed there or here.
cutShort "$WORK/cut" after-record
mv "$WORK/cut/.quorvane.run" "$WORK/record"
cutShort "$WORK/cut2" before-record
cp "$WORK/record" "$WORK/cut2/.quorvane.run"
got="$(q941 "$WORK/cut2")" || fail "report 941 with a foreign record exited $?"
[[ "$got" == "$before" ]] || fail "a foreign record was followed: $got"
grep -q "was refused" "$WORK/notes" || fail "the refusal was not told: $(cat "$WORK/notes")"
cmp -s "$WORK/cut/Adams.yrw" "$WORK/before/Adams.yrw" || fail "the other folder's ledger was replaced"

# ---- Outputs never replace the program's files, nor what is not a regular file.
fresh "$WORK/g"
cd "$WORK/g"
ln -s "$WORK/g/Adams.yrw" "$WORK/link.txt"
mkfifo "$WORK/fifo.txt"
# What a file is and holds (a FIFO is not read: that would wait for a writer).
fingerprint() { stat -c '%F %s %Y' "$1"; [[ -f "$1" ]] && md5sum < "$1"; }
refused() {  # refused WHY TARGET COMMAND...: the command fails naming the target, which is unchanged
    local why="$1" target="$2"
    shift 2
    local keep
    keep="$(fingerprint "$target")"
    if "$CLI" --folder "$WORK/g" "$@" > "$WORK/out" 2>&1; then fail "$* replaced $target"; fi
    grep -qF "$why" "$WORK/out" || fail "$*: $(cat "$WORK/out")"
    [[ "$(fingerprint "$target")" == "$keep" ]] ||
        fail "$* changed $target"
}
own="one of the program's own files"
refused "$own" Adams.yrw w2 --year 2026 --efw2 Adams.yrw --force
refused "$own" TaxYear2026.txt w2 --year 2026 --out TaxYear2026.txt --force
refused "$own" TaxYear2026.txt report 941 --quarter 2026Q1 --out "$WORK/g/TaxYear2026.txt" --force
refused "$own" Employer.sav w2 --year 2026 --efw2 ./Employer.sav --force
refused "$own" Adams.yrw w2 --year 2026 --out "$WORK/link.txt" --force
# An employee's state certificate and the copies kept before a close or post.
printf '"OR","",#TRUE#\r\n' > "$WORK/g/Adams.sw4"
mkdir -p "$WORK/g/Backups" && echo "kept" > "$WORK/g/Backups/2026-12-01-120000-post.qvb"
refused "$own" Adams.sw4 w2 --year 2026 --efw2 Adams.sw4 --force
refused "$own" "$WORK/g/Backups/2026-12-01-120000-post.qvb" w2 --year 2026 \
    --efw2 "$WORK/g/Backups/2026-12-01-120000-post.qvb" --force
refused "not a regular file" "$WORK/fifo.txt" w2 --year 2026 --efw2 "$WORK/fifo.txt" --force
refused "not a regular file" "$WORK/fifo.txt" report 941 --quarter 2026Q1 --out "$WORK/fifo.txt" --force
[[ -p "$WORK/fifo.txt" ]] || fail "the FIFO was replaced"
# A file of the user's is replaced only when --force says so.
echo "mine" > "$WORK/mine.txt"
refused "give --force" "$WORK/mine.txt" report 941 --quarter 2026Q1 --out "$WORK/mine.txt"
refused "give --force" "$WORK/mine.txt" w2 --year 2026 --efw2 "$WORK/mine.txt"
"$CLI" --folder "$WORK/g" report 941 --quarter 2026Q1 --out "$WORK/mine.txt" --force > /dev/null 2>&1 ||
    fail "--force did not replace the user's file"
grep -q "941" "$WORK/mine.txt" || fail "the report was not written over the user's file"

# ---- Names that would take another employee's files, or that no file can hold.
long="$(printf 'N%.0s' {1..240})"
for name in Adams.2026 Evans.2026 "$long"; do
    if "$CLI" --folder "$WORK/g" new "$name" > "$WORK/out" 2>&1; then fail "new $name was taken"; fi
    grep -q "cannot be an employee's name" "$WORK/out" || fail "new ${name:0:20}: $(cat "$WORK/out")"
    [[ ! -e "$WORK/g/$name.use" ]] || fail "new ${name:0:20} wrote a profile"
done
if "$CLI" --folder "$WORK/g" --user Evans.2026 w4 > "$WORK/out" 2>&1; then fail "--user Evans.2026 opened"; fi

# ---- Values that name nothing, quarters and EINs that are none: usage errors.
expect_usage() {
    "$CLI" --folder "$WORK/g" "$@" > "$WORK/out" 2>&1
    local rc=$?
    [[ $rc == 2 ]] || fail "$* exited $rc, not 2: $(cat "$WORK/out")"
}
expect_usage w2 --year 2026 --efw2 ""
expect_usage payroll --date 1/2/2026 --hours ""
expect_usage payroll --date 1/2/2026 --employees ""
expect_usage report 941 --quarter ""
for q in 2026Q-1 -2026Q1 "2026 Q2" 2026Q5 Q1-2026; do expect_usage report 941 --quarter="$q"; done
expect_usage employer --ein 000000000
expect_usage employer --ein 00-0000000
ls "$WORK/g" | grep -q 'qvrun\|\.part$' && fail "a temporary file was left"
exit 0
