#!/usr/bin/env python3
"""Assembles the static site folder of the browser build.

Copies the given files into SITE (flat) and writes the service worker with the list of every file and
a build name taken from their content, so that a new build is a new cache and an unchanged build
keeps the old one. Files left in SITE by an earlier build are removed: the folder holds one build.
Usage: make_site.py SITE FILE...
"""
import hashlib
import json
import pathlib
import shutil
import sys

# The service worker is the one file not in its own list: the browser fetches it to see a new build.
WORKER = "sw.js"


def main() -> int:
    if len(sys.argv) < 3:
        print("usage: make_site.py SITE FILE...", file=sys.stderr)
        return 2
    site = pathlib.Path(sys.argv[1])
    sources = [pathlib.Path(f) for f in sys.argv[2:]]
    names = [s.name for s in sources]
    if len(set(names)) != len(names):
        print("make_site.py: two files of one name: " + ", ".join(sorted(names)), file=sys.stderr)
        return 2
    site.mkdir(parents=True, exist_ok=True)
    for old in site.iterdir():
        if old.name not in names and old.name != WORKER:
            shutil.rmtree(old) if old.is_dir() else old.unlink()
    digest = hashlib.sha256()
    worker = None
    for source in sorted(sources, key=lambda s: s.name):
        if source.name == WORKER:
            worker = source.read_text(encoding="utf-8")
            continue
        data = source.read_bytes()
        digest.update(source.name.encode() + b"\0" + len(data).to_bytes(8, "little") + data)
        target = site / source.name
        if not target.exists() or target.read_bytes() != data:
            target.write_bytes(data)
    if worker is None:
        print("make_site.py: no sw.js among the files", file=sys.stderr)
        return 2
    files = ["./"] + sorted(n for n in names if n != WORKER)
    worker = worker.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    (site / WORKER).write_text(worker, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
