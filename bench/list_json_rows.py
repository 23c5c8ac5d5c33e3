#!/usr/bin/env python3
"""Writes a catalog dump (as `quillerbrooke-cli dump` prints it) with one
"Other" list of N rows, for measuring the peak memory of `build`:

    bench/list_json_rows.py 1000000 > rows.json
    /usr/bin/time -v build/src/quillerbrooke-cli build rows.json rows.sav
"""
import json
import sys

rows = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
out = sys.stdout
out.write('{"format": "quillerbrooke-catalog", "version": 1, "iconStream": "",\n')
out.write(' "categories": [{"name": "Discs", "type": "discs", "discs": []},\n')
out.write('  {"name": "Other", "type": "other", "lists": [{"name": "Books",\n')
out.write('   "columns": [[0, 200, "Title"], [0, 120, "Author"], [0, 60, "Year"], [0, 150, "Note"]],\n')
out.write('   "rows": [\n')
for i in range(rows):
    row = {"value": 0, "texts": ["Title %d" % i, "Author %d" % (i % 977), str(1900 + i % 120),
                                 "shelf %d, row %d" % (i % 40, i % 7)]}
    out.write(("    " if i == 0 else "   ,") + json.dumps(row) + "\n")
out.write(']}]}],\n "debtors": []}\n')
