#!/usr/bin/env python3
"""Writes a scenario that plays a few hundred contests of every kind and photographs the statistics
pages after them, to look at the pages as a long-time player sees them.

    python3 tools/stats_soak.py [--contests N] [--shots DIR | --no-shots] > soak.scn
    build/release/app/yedisoru --offscreen --seed 1 --data-dir DATA --script soak.scn

The contests are drawn from a fixed seed: the same script every time. It starts from the saved
player of tests/scenarios/fixtures/kayitli_oyuncu (copy it into the data folder first), who has the
gold to open the one category still locked.
"""

import argparse
import random

CONTEST = "&SCYarismaIslemleri."
REVEAL = "frames 20"


def contest(rng):
    mode = rng.randrange(5)
    lines = ["click %sYarismaBaslatmaIslemleri(%d)" % (CONTEST, mode)]
    level = 1
    while True:
        way = rng.random()
        if way < 0.06:  # leave by the back button
            lines.append("click &SCButonIslemleri.BTN_YarismaEkraniGeri")
            return lines
        if way < 0.06 + 0.30:  # a wrong answer: lost
            lines += ["answer wrong", REVEAL, "click %sBTN_OdulAl(2)" % CONTEST]
            return lines
        lines += ["answer right", REVEAL]
        if level == 7 or rng.random() < 0.25:  # collect the prize
            lines.append("click %sBTN_OdulAl(1)" % CONTEST)
            return lines
        lines.append("click %sBTN_YarismayaDevam" % CONTEST)
        level += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--contests", type=int, default=300)
    parser.add_argument("--shots", default=".", help="folder of the screenshots")
    parser.add_argument("--no-shots", action="store_true", help="only play, for a headless run")
    args = parser.parse_args()
    rng = random.Random(25)
    out = ["# fixture: kayitli_oyuncu", "wait 3.5", "click @SCOnYukleyici.baslatBTN",
           "click &SCKategoriIslemleri.BTN_KategoriAc(3)"]
    for _ in range(args.contests):
        out += contest(rng)
    if args.no_shots:
        print("\n".join(out))
        return
    out += ["click /Canvas/Kategoriler/IstatistikButonu", "frames 30",
            "screenshot %s/istatistikler.png" % args.shots,
            "click /Canvas/Istatistikler/YanlislarimButonu", "frames 5",
            "screenshot %s/yanlislarim.png" % args.shots,
            "click /Canvas/Yanlislarim/SonrakiButonu", "frames 5",
            "screenshot %s/yanlislarim-2.png" % args.shots]
    print("\n".join(out))


if __name__ == "__main__":
    main()
