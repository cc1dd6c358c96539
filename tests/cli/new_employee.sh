#!/usr/bin/env bash
# `new` writes a new employee's files byte for byte as the desktop's File New
# does (the files tests/employee/new_employee_files_test.cpp keeps): in a
# company folder (it holds the federal tables) given the shipped tax years and
# state files it lacks by its first command, an Oregon employer, a day of 2026.
# Arguments: quorvane-cli, the fixtures folder, the data folder.
set -u
cli="$1"
golden="$2/../printing/golden"
source "$(dirname "$0")/lib/scratch.sh"
# The program's day is the computer's: the kept files are of a 2026 day.
if [ "$(date +%Y)" != 2026 ]; then
  echo "new_employee: the computer's year is not 2026; nothing compared"
  exit 0
fi
mkdir "$work/bakery"
cp "$3/Federal18.dtt" "$work/bakery/"
q() { "$cli" --folder "$work/bakery" "$@"; }
q employer --name "Rose City Bakery" --ein 12-3456789 --state OR --schedule monthly > /dev/null 2>&1 || fail "employer"
q new Ada > "$work/out" 2>&1 || fail "new Ada: $(cat "$work/out")"
[ "$(cd "$work/bakery" && ls Ada.* | sort)" = "$(sort "$golden/new-employee-2026-files")" ] \
  || fail "new wrote other files: $(cd "$work/bakery" && ls Ada.*)"
while read -r name; do
  cmp -s "$work/bakery/$name" "$golden/new-employee-2026-$name" || fail "$name differs from the desktop's"
done < "$golden/new-employee-2026-files"
[ "$failures" -eq 0 ] || exit 1
echo "new_employee: all passed"
