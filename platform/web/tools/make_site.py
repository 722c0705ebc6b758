#!/usr/bin/env python3
"""Assembles the static site folder of the browser build.

Copies the given files into SITE (flat) and writes the service worker with the list of every file and
a build name taken from their content, so that a new build is a new cache and an unchanged build
keeps the old one. Files left in SITE by an earlier build are removed: the folder holds one build.

The large files named after --packed go into the site gzip-compressed only (NAME.gz), so that a host
that compresses nothing still sends them small; the page's loader decodes them and learns their sizes
here. The files after --later (under the assets folder ROOT) are the packaged assets that follow the
first frame: the loader learns where each goes in the game's file system. Those after --later-packed
follow it too, joined into the one file NAME and shipped packed (NAME.gz): the later screens' pictures
are many small files, and text that compresses. The page's stylesheet is
written into the page itself, so that nothing holds back its first paint. The page's script named by
--bundle is replaced by one minified file of it and every module it imports (esbuild), so that a
phone asks for one small file instead of fourteen, shipped packed as the large ones are (the page's
inline script decodes it); the modules stay beside it for the tests' pages.
Usage: make_site.py SITE FILE... [--packed FILE...] [--later ROOT FILE...] [--later-packed NAME FILE...]
                    [--bundle NAME --esbuild PATH]
"""
import argparse
import concurrent.futures
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

# The service worker is the one file not in its own list: the browser fetches it to see a new build.
WORKER = "sw.js"
LOADER = "loader.js"
PAGE = "index.html"
STYLESHEET = "page.css"
STYLESHEET_LINK = '<link rel="stylesheet" href="page.css">'


def packed(data: bytes, zopfli: str = "") -> bytes:
    """gzip, by zopfli where it is given: some 5-10 % smaller than gzip -9, and any gzip reader takes it.
    No time stamp in the header either way: the same build gives the same bytes."""
    if not zopfli:
        return gzip.compress(data, compresslevel=9, mtime=0)
    with tempfile.NamedTemporaryFile() as source:
        source.write(data)
        source.flush()
        done = subprocess.run([zopfli, "--i10", "-c", source.name], capture_output=True, check=False)
    if done.returncode != 0 or not done.stdout:
        raise RuntimeError("zopfli failed: " + done.stderr.decode(errors="replace"))
    return done.stdout


def fill_loader(text: str, sizes: dict, later: dict) -> str:
    for mark, value in (("@PACKED_SIZES@", sizes), ("@LATER_FILES@", later)):
        if mark not in text:
            raise ValueError(f"{LOADER} has no {mark}")
        text = text.replace(mark, json.dumps(value, indent=2, sort_keys=False))
    return text


def bundled(contents: dict, entry: str, esbuild: str) -> bytes:
    """The entry module with everything it imports, as the site has them, in one minified module."""
    with tempfile.TemporaryDirectory() as folder:
        for name, data in contents.items():
            if name.endswith(".js"):
                (pathlib.Path(folder) / name).write_bytes(data)
        done = subprocess.run(
            [esbuild, entry, "--bundle", "--minify", "--format=esm", "--target=es2020", "--log-level=warning"],
            cwd=folder, capture_output=True, check=False)
        if done.returncode != 0:
            raise RuntimeError(f"esbuild could not bundle {entry}: {done.stderr.decode(errors='replace')}")
        return done.stdout


def main() -> int:
    parser = argparse.ArgumentParser(description="Assembles the static site folder of the browser build.")
    parser.add_argument("site")
    parser.add_argument("files", nargs="+")
    parser.add_argument("--packed", nargs="+", default=[])
    parser.add_argument("--later", nargs="+", default=[], metavar="ROOT FILE")
    parser.add_argument("--later-packed", nargs="+", default=[], metavar="NAME FILE")
    parser.add_argument("--bundle", default=None, metavar="NAME")
    parser.add_argument("--esbuild", default="esbuild")
    parser.add_argument("--zopfli", default="")
    args = parser.parse_args()
    site = pathlib.Path(args.site)
    packed_sources = {pathlib.Path(f).name for f in args.packed}
    if args.bundle:
        packed_sources.add(args.bundle)
    later_root = pathlib.Path(args.later[0]).resolve() if args.later else None
    later_sources = [pathlib.Path(f) for f in args.later[1:]]
    pack_name = args.later_packed[0] if args.later_packed else None
    pack_sources = [pathlib.Path(f) for f in args.later_packed[1:]]
    if pack_name and not later_root:
        print("make_site.py: --later-packed needs the ROOT of --later", file=sys.stderr)
        return 2
    if pack_name:
        packed_sources.add(pack_name)
    sources = [pathlib.Path(f) for f in args.files + args.packed] + later_sources
    names = [s.name + (".gz" if s.name in packed_sources else "") for s in sources]
    names += [pack_name + ".gz"] if pack_name else []
    if len(set(names)) != len(names):
        print("make_site.py: two files of one name: " + ", ".join(sorted(names)), file=sys.stderr)
        return 2
    site.mkdir(parents=True, exist_ok=True)
    for old in site.iterdir():
        if old.name not in names and old.name != WORKER:
            shutil.rmtree(old) if old.is_dir() else old.unlink()
    in_game = lambda s: "/assets/" + s.resolve().relative_to(later_root).as_posix()
    # Each later file: its place in the game, the site's file that holds it, its size and where in
    # that file it begins. The sounds in the order they are fetched: the small ones (a tap's click)
    # before the music.
    by_size = sorted(later_sources, key=lambda s: (s.stat().st_size, s.name))
    later = [[in_game(s), s.name, s.stat().st_size, 0] for s in by_size]
    sizes = {}
    contents = {source.name: source.read_bytes() for source in sources}
    if pack_name:
        pack = bytearray()
        for s in sorted(pack_sources, key=in_game):
            data = s.read_bytes()
            later.append([in_game(s), pack_name + ".gz", len(data), len(pack)])
            pack += data
        contents[pack_name] = bytes(pack)
    # The packed files side by side: zopfli takes some seconds for each.
    # The bundle is packed once it is made, below; the loader it holds learns the others' sizes first.
    to_pack = [n for n in contents if n in packed_sources and n != args.bundle]
    try:
        with concurrent.futures.ThreadPoolExecutor() as pool:
            for name, data in zip(to_pack, pool.map(lambda n: packed(contents[n], args.zopfli), to_pack)):
                contents[name] = data
                # The loading bar's whole: what comes before the first frame.
                if name != pack_name:
                    sizes[name] = len(data)
    except RuntimeError as e:
        print(f"make_site.py: {e}", file=sys.stderr)
        return 2
    if LOADER in contents:
        contents[LOADER] = fill_loader(contents[LOADER].decode("utf-8"), sizes, later).encode("utf-8")
    if args.bundle:
        if args.bundle not in contents:
            print(f"make_site.py: no {args.bundle} to bundle", file=sys.stderr)
            return 2
        try:
            contents[args.bundle] = packed(bundled(contents, args.bundle, args.esbuild), args.zopfli)
        except RuntimeError as e:
            print(f"make_site.py: {e}", file=sys.stderr)
            return 2
    if PAGE in contents and STYLESHEET in contents and STYLESHEET_LINK.encode() in contents[PAGE]:
        style = b"<style>\n" + contents[STYLESHEET].rstrip(b"\n") + b"\n</style>"
        contents[PAGE] = contents[PAGE].replace(STYLESHEET_LINK.encode(), style)
    digest = hashlib.sha256()
    worker = None
    for plain in sorted(contents):
        if plain == WORKER:
            worker = contents[plain].decode("utf-8")
            continue
        data = contents[plain]
        name = plain + (".gz" if plain in packed_sources else "")
        digest.update(name.encode() + b"\0" + len(data).to_bytes(8, "little") + data)
        target = site / name
        if not target.exists() or target.read_bytes() != data:
            target.write_bytes(data)
    if worker is None:
        print("make_site.py: no sw.js among the files", file=sys.stderr)
        return 2
    files = ["./"] + sorted(n for n in names if n != WORKER)
    worker = worker.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    worker = worker.replace("@PACKED@", json.dumps(sorted(packed_sources)))
    (site / WORKER).write_text(worker, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
