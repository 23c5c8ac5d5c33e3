#!/usr/bin/env python3
"""Writes the COMMANDS section of the command-line program's manual page
(a help2man include file) from the --help of each of its subcommands, so
that the page lists what the program really accepts.

Usage: cli-commands-h2m.py PROGRAM OUTPUT
"""
import re
import subprocess
import sys

ENTRY = re.compile(r"^  (\S.*?)(?:\s{2,}(\S.*))?$")
CONTINUATION = re.compile(r"^ {10,}(\S.*)$")
# What an option or argument takes, as CLI11 writes it: TEXT, INT:NUMBER...
VALUE = re.compile(r"^([A-Z]+(:\S+)?|\(\d+x\))$")


def help_text(program, *words):
    result = subprocess.run([program, *words, "--help"], check=True, capture_output=True, text=True)
    return result.stdout


def subcommands(program):
    names, inside = [], False
    for line in help_text(program).splitlines():
        if line.rstrip().endswith(":") and not line.startswith(" "):
            inside = line.lower().startswith("subcommands")
        elif inside and (match := ENTRY.match(line)):
            names.append(match.group(1).split()[0])
    return names


def roff(text, dashes=False):
    text = text.replace("\\", "\\e")
    if dashes:
        text = text.replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def entry(line):
    """Splits an option or argument line into its term and description;
    a long term leaves a single space before the description."""
    term, description = ENTRY.match(line).groups()
    if description is None:
        words = term.split()
        count = 1
        while count < len(words) and VALUE.match(words[count]):
            count += 1
        term, description = " ".join(words[:count]), " ".join(words[count:])
    return term, description


def term(text):
    """An option or argument: its name in bold, what it takes in italics."""
    words = [w for w in text.split() if w != "REQUIRED"]
    name = roff(words[0], dashes=True)
    rest = roff(" ".join(words[1:]), dashes=True)
    return f"\\fB{name}\\fR" + (f" \\fI{rest}\\fR" if rest else "")


def section(program, name):
    lines = help_text(program, name).splitlines()
    out = [f'.SS "{name}"', roff(lines[0] if lines else "")]
    for line in lines[1:]:
        if not line.strip() or line.startswith("Positionals:") or line.startswith("Options:"):
            continue
        if line.startswith("Usage:"):
            out += [".PP", f"\\fB{roff(line[len('Usage:'):].strip(), dashes=True)}\\fR"]
        elif match := CONTINUATION.match(line):
            out.append(roff(match.group(1)))
        elif ENTRY.match(line):
            name_and_value, description = entry(line)
            if not name_and_value.startswith("-h,--help"):
                out += [".TP", term(name_and_value)] + ([roff(description)] if description else [])
        else:
            out += [".PP", roff(line.strip())]
    return out


def main():
    program, output = sys.argv[1], sys.argv[2]
    lines = ["[COMMANDS]", "Each command takes its own options; "
             "\\fBquillerbrooke\\-cli\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR prints them."]
    for name in subcommands(program):
        lines += section(program, name)
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
