#!/usr/bin/env bash
# Checks a manual page: man formats it without a warning, and it has the
# hand-written sections and the options of the program's --help.
# Usage: manpage.sh PAGE SECTION-OR-TEXT...
set -euo pipefail
page=$1
shift
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || true
if [ -n "$warnings" ]; then
  echo "$page: man warns:" >&2
  echo "$warnings" >&2
  exit 1
fi
text=$(MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
for wanted in "$@"; do
  grep -qF -- "$wanted" <<<"$text" || { echo "$page: no \"$wanted\"" >&2; exit 1; }
done
