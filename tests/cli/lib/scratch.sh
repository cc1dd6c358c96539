# Sourced by the command-line scripts that count their failures: a scratch
# folder "$work", removed on exit however the script ends, and fail(), which
# says what went wrong and counts it for the script's exit status.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
