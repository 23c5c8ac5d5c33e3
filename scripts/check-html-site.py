#!/usr/bin/env python3
"""Checks an exported HTML site in headless Chromium (Debian's chromium).

usage: check-html-site.py SITE_DIR [EXPECTED_TEXTS_FILE]

Every page is loaded by the browser and its DOM read back: no page may hold
script elements, event attributes or markup from catalog texts (b, i), every
link and image must name a file of the site, and each line of the expected
texts file must appear as text somewhere in the site, exactly as typed.
"""
import html.parser
import os
import re
import subprocess
import sys
import urllib.parse

FLAGS = "--headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking".split()


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.text, self.tags, self.events, self.targets = [], set(), 0, []

    def handle_starttag(self, tag, attrs):
        self.tags.add(tag)
        self.events += sum(1 for name, _ in attrs if name.startswith("on"))
        for name, value in attrs:
            if (tag, name) in (("a", "href"), ("img", "src")):
                self.targets.append(value)

    def handle_data(self, data):
        self.text.append(data)


def main():
    site = os.path.abspath(sys.argv[1])
    expected = []
    if len(sys.argv) > 2:
        expected = [l.rstrip("\n") for l in open(sys.argv[2], encoding="utf-8") if l.strip()]
    problems, text, pages = [], "", 0
    for folder, _, files in os.walk(site):
        for name in files:
            if not name.endswith(".html"):
                continue
            path = os.path.join(folder, name)
            dom = subprocess.run(["chromium", *FLAGS, "--dump-dom", "file://" + urllib.parse.quote(path)],
                                 capture_output=True, text=True, timeout=120).stdout
            page = Page()
            page.feed(dom)
            pages += 1
            if {"script", "b", "i"} & page.tags or page.events:
                problems.append(f"{path}: markup from a catalog text")
            for target in page.targets:
                if not os.path.isfile(os.path.join(folder, urllib.parse.unquote(target))):
                    problems.append(f"{path}: broken link {target}")
            text += "".join(page.text)
    problems += [f"text not shown: {t}" for t in expected if t not in text]
    print(f"{pages} pages checked, {len(problems)} problems")
    for p in problems:
        print("  " + p)
    return 1 if problems or pages == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
