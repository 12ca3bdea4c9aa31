#!/usr/bin/env python3
"""Walks a failed allocation of the host's main thread over a whole run.

For each N the host runs on INPUT with the preload that makes the Nth
allocation of its main thread fail (counted from main). Every run must end
by an exit, never by a signal; once the run folder holds a runtime log, the
log must end with a status line or the host's marker, the exit code must
not be 2 (nothing was run) and standard error must never show a bare
exception text. Prints one line per outcome class and the failures.

  alloc_sweep.py ZORVA PRELOAD INPUT [--first K] [--stride S] [--jobs J]

N runs over 1..K and then every S-th allocation up to the count of an
undisturbed run (measured first)."""
import argparse
import collections
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

STATUS_MARKS = ("    ANALYSIS COMPLETED", "* ERROR IN ANALYSIS *", "*** ANALYSIS STOPPED BY USER ***")


def run_once(zorva, preload, input_text, base, n, workdir):
    folder = pathlib.Path(workdir) / f"n{n}"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    inp = folder / f"{base}.inp"
    inp.write_text(input_text)
    env = dict(os.environ, OMP_WAIT_POLICY="passive", LD_PRELOAD=preload,
               ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=0")
    if n > 0:
        env["ZORVA_FAIL_ALLOC"] = str(n)
    else:
        env["ZORVA_FAIL_ALLOC_COUNT"] = str(folder / "count")
    p = subprocess.run([zorva, str(inp)], cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       timeout=600)
    log_path = folder / base / f"{base}.log"
    log = log_path.read_text(errors="replace") if log_path.exists() else None
    err = p.stderr.decode(errors="replace")
    count = int((folder / "count").read_text()) if n == 0 else None
    shutil.rmtree(folder, ignore_errors=True)
    return n, p.returncode, log, err, count


def classify(code, log, err):
    """(outcome class, problem or None)."""
    if code < 0:
        return f"signal {-code}", "ended by a signal"
    if "std::bad_alloc" in err or "terminate called" in err:
        return f"exit {code}", "bare exception text on stderr"
    if log is None:
        return f"exit {code}, before the run", None if code in (0, 2, 48) else "unexpected code before the run"
    tail = log[-2000:]
    if code == 2:
        return "exit 2 after the run started", "exit 2 after the run started"
    if "*** HOST FAILURE:" in tail:
        return f"exit {code}, marker", None
    if any(m in tail for m in STATUS_MARKS):
        return f"exit {code}, status line", None
    return f"exit {code}, log without status line or marker", "log without status line or marker"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("zorva")
    ap.add_argument("preload")
    ap.add_argument("input")
    ap.add_argument("--first", type=int, default=400)
    ap.add_argument("--stride", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=2)
    a = ap.parse_args()
    text = pathlib.Path(a.input).read_text()
    base = pathlib.Path(a.input).stem
    with tempfile.TemporaryDirectory(prefix="zorva_sweep_") as work:
        _, code, _, _, total = run_once(a.zorva, a.preload, text, base, 0, work)
        print(f"undisturbed run: exit {code}, {total} allocations of the main thread")
        ns = list(range(1, min(a.first, total) + 1)) + list(range(a.first + a.stride, total + 1, a.stride))
        outcomes = collections.Counter()
        examples = collections.defaultdict(list)
        problems = []
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
            for n, code, log, err, _ in pool.map(lambda n: run_once(a.zorva, a.preload, text, base, n, work), ns):
                cls, problem = classify(code, log, err)
                outcomes[cls] += 1
                examples[cls].append(n)
                if problem:
                    problems.append((n, problem, code, err.strip().splitlines()[-3:]))
        print(f"{len(ns)} runs (N = 1..{min(a.first, total)}, then every {a.stride} up to {total})")
        for cls, k in sorted(outcomes.items()):
            shown = examples[cls][:6]
            print(f"  {k:6d}  {cls} (N = {', '.join(map(str, shown))}{', ...' if k > len(shown) else ''})")
        for n, problem, code, err in problems:
            print(f"FAIL N={n}: {problem} (exit {code}) {err}")
        sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
