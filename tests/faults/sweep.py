#!/usr/bin/env python3
"""The storage fault sweep: plays purchase.scn on a saved game once for every call the game makes on
its data folder (open, read, write, fsync, rename, close, unlink, getdents64), each time making that one
call fail with EIO, or with ENOSPC, or killing the game at it (strace's fault injection; a listing also
fails with EDQUOT and EINTR), and judges
what is left in the folder:

  - no crash: a failed call never ends the game by a signal (only the injected SIGKILL does);
  - every save file still reads as its record, and none was set aside as damaged;
  - the gold taken equals the price of what is owned; the only allowance is the payment of the last
    purchase when the game stopped (or its wallet write failed) between that purchase's record and the
    wallet: the item is then owned and not yet paid, never paid and not owned;
  - the next launch, without faults, starts, plays and sets nothing aside.

usage: sweep.py BUILD_DIR [--jobs N] [--only SYSCALL]
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
FIXTURE = os.path.join(SOURCE, "tests", "scenarios", "fixtures", "kayitli_oyuncu")
SCRIPT = os.path.join(HERE, "purchase.scn")
SYSCALLS = ["openat", "read", "write", "fsync", "rename", "close", "unlink", "getdents64"]
FAULTS = ["error=EIO", "error=ENOSPC", "signal=SIGKILL"]
# A folder listing fails in more ways that a start must outlive.
MORE_FAULTS = {"getdents64": ["error=EDQUOT", "error=EINTR"]}
# A temporary file of a writer that can never run (no process id has eight digits): the start's sweep
# removes it, so that unlink is among the calls.
STALE = ".G7O05T51.zeq.tmp-99999999-0"

START_GOLD = 12345
# What the script buys, by the save file and member that records it, and its price.
PURCHASES = [("3T50ANDZ.zeq", "nesne102KY", 1000), ("3T50ANDZ.zeq", "nesne104KY", 2000),
             ("2125THY3.zeq", "kategoriBilimAK", 5000)]
SAVE_FILES = ["G7O05T51.zeq", "U27PNN03.zeq", "902HOAR3.zeq", "2125THY3.zeq", "YMD2C7SI.zeq", "3T50ANDZ.zeq"]


class Sweep:
    def __init__(self, build):
        self.game = os.path.join(build, "app", "yedisoru")
        self.reader = os.path.join(build, "tools", "yedisoru-kayit", "yedisoru-kayit")
        self.scratch = tempfile.mkdtemp(prefix="ys_fault_sweep_")
        self.next_launch = os.path.join(self.scratch, "next.scn")
        with open(self.next_launch, "w") as f:
            f.write("wait 3.5\nclick @SCOnYukleyici.baslatBTN\nframes 5\n")

    def fresh_folder(self, name):
        folder = os.path.join(self.scratch, name)
        shutil.copytree(FIXTURE, os.path.join(folder, "data"))
        with open(os.path.join(folder, "data", STALE), "w") as f:
            f.write("half written")
        return folder

    def play(self, folder, script, strace_args):
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                   XDG_DATA_HOME=os.path.join(folder, "xdg"), XDG_CACHE_HOME=os.path.join(folder, "cache"))
        command = [self.game, "--headless", "--seed", "1", "--locale", "tr_TR", "--data-dir",
                   os.path.join(folder, "data"), "--log", os.path.join(folder, "log.txt"), "--script", script]
        if strace_args is not None:
            command = ["strace", "-f", "-qq", "-y", "-o", os.path.join(folder, "trace.txt")] + strace_args + command
        done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
        return done.returncode, done.stderr.decode("utf-8", "replace")

    def data_calls(self, folder):
        """Per system call, the positions (from 1, in the game's main thread) of the calls on the data folder."""
        data = os.path.join(folder, "data")
        calls = {name: [] for name in SYSCALLS}
        counts = {name: 0 for name in SYSCALLS}
        main = None
        with open(os.path.join(folder, "trace.txt")) as trace:
            for line in trace:
                match = re.match(r"(\d+)\s+(\w+)\(", line)
                if not match:
                    continue
                pid, name = match.groups()
                main = main or pid
                if pid != main or name not in counts:
                    continue
                counts[name] += 1
                if data in line:
                    calls[name].append(counts[name])
        return calls

    def record(self, path):
        done = subprocess.run([self.reader, path], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if done.returncode != 0:
            return None
        members = json.loads(done.stdout)["objects"][0]["members"]
        return {m["name"]: m["value"] for m in members}

    def judge(self, folder, prize, killed):
        """What is wrong with the data folder after a run, or an empty list."""
        data = os.path.join(folder, "data")
        problems = []
        for root, _, names in os.walk(data):
            problems += ["set aside: " + n for n in names if ".bozuk-" in n]
        records = {}
        for name in SAVE_FILES:
            records[name] = self.record(os.path.join(data, name))
            if records[name] is None:
                problems.append(name + " does not read as its record")
        if problems:
            return problems
        gold = records["G7O05T51.zeq"]["altinSRC"]
        owned = [price for file, member, price in PURCHASES if records[file][member]]
        taken = {START_GOLD - gold, START_GOLD + prize - gold}
        # Owned and not yet paid: one purchase whose wallet write never came.
        allowed = {sum(owned)} | {sum(owned) - price for price in owned}
        if not taken & allowed:
            problems.append(f"gold {gold}: taken {sorted(taken)} for owned worth {sum(owned)} ({owned})")
        return problems

    def case(self, name, index, fault):
        label = f"{name}#{index} {fault}"
        folder = self.fresh_folder(f"{name}-{index}-{fault.split('=')[1]}")
        code, err = self.play(folder, SCRIPT, ["-e", f"trace={name}", "-e", f"inject={name}:{fault}:when={index}"])
        problems = []
        killed = fault == "signal=SIGKILL"
        with open(os.path.join(folder, "trace.txt")) as trace:
            lines = [line for line in trace if not line.split(None, 1)[1].startswith("+++")]
        # A failed call is marked; a kill comes at the last call, left unfinished.
        hit = lines[-1:] if killed else [line for line in lines if "INJECTED" in line][:1]
        if not hit or os.path.join(folder, "data") not in hit[0]:
            problems.append("the fault did not land on the data folder: " + (hit[0].strip() if hit else "none"))
        # strace ends as its game did: by the same signal, or with 128 plus its number.
        if killed and code not in (-signal.SIGKILL, 128 + signal.SIGKILL):
            problems.append(f"exit {code}, expected the kill")
        if not killed and (code < 0 or code > 3):
            problems.append(f"crashed: exit {code}: {err.strip()[-300:]}")
        problems += self.judge(folder, self.prize, killed)
        if not problems:
            code, err = self.play(folder, self.next_launch, None)
            if code != 0:
                problems.append(f"the next launch exited {code}: {err.strip()[-300:]}")
            problems += ["next launch: " + p for p in self.judge(folder, self.prize, killed)]
        if not problems:
            shutil.rmtree(folder)
        return label, problems

    def run(self, jobs, only):
        base = self.fresh_folder("baseline")
        traced = ["-e", "trace=" + ",".join(SYSCALLS)]
        code, err = self.play(base, SCRIPT, traced)
        if code != 0:
            sys.exit(f"the sweep's script does not play without faults: exit {code}: {err}")
        final = self.record(os.path.join(base, "data", "G7O05T51.zeq"))["altinSRC"]
        self.prize = final - START_GOLD + sum(price for _, _, price in PURCHASES)
        calls = self.data_calls(base)
        for name in SYSCALLS:
            if not calls[name]:
                sys.exit(f"the script makes no {name} call on the data folder: the sweep would not cover it")
        cases = [(name, index, fault) for name in SYSCALLS if not only or name == only
                 for index in calls[name] for fault in FAULTS + MORE_FAULTS.get(name, [])]
        print(f"fault sweep: {len(cases)} runs, " +
              ", ".join(f"{name} {len(calls[name])}" for name in SYSCALLS) + " calls on the data folder")
        failures = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            for label, problems in pool.map(lambda c: self.case(*c), cases):
                if problems:
                    failures.append(label)
                    print(f"FAIL {label}: " + "; ".join(problems))
        if failures:
            print(f"fault sweep: {len(failures)} of {len(cases)} runs failed; folders kept in {self.scratch}")
            return 1
        shutil.rmtree(self.scratch)
        print(f"fault sweep: all {len(cases)} runs held")
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--only", choices=SYSCALLS)
    args = parser.parse_args()
    if shutil.which("strace") is None:
        sys.exit("strace is missing: scripts/install-deps.sh installs it")
    sys.exit(Sweep(args.build).run(args.jobs, args.only))


if __name__ == "__main__":
    main()
