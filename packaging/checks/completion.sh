#!/usr/bin/env bash
# Runs the bash completion of quillerbrooke-cli as bash would on a few
# command lines and checks what it offers.
# Usage: completion.sh COMPLETION_FILE PROGRAM WORK_DIR
set -uo pipefail
completion=$1 program=$2 work=$3
rm -rf "$work" && mkdir -p "$work/folder" && cd "$work" || exit 1
touch a.sav b.txt c.xlsx
ln -sf "$program" quillerbrooke-cli

# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$completion"

failed=0
# expect "WORDS..." "OFFERED..." : completes the last word of WORDS.
expect()
{
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _quillerbrooke_cli
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    if [[ $got != "$2 " ]]; then
        echo "completing \"$1\": got \"$got\", wanted \"$2 \"" >&2
        failed=1
    fi
}

expect "./quillerbrooke-cli sc" "scan"
expect "./quillerbrooke-cli export-" "export-html export-list"
expect "./quillerbrooke-cli search --c" "--category --comments --count"
expect "./quillerbrooke-cli info " "a.sav folder"
expect "./quillerbrooke-cli scan --level 3 a.sav f" "folder"
expect "./quillerbrooke-cli export-html a.sav " "folder"
expect "./quillerbrooke-cli export-list a.sav Books " "c.xlsx folder"
expect "./quillerbrooke-cli search --category " ""
exit $failed
