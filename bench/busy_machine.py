#!/usr/bin/env python3
"""The default threads against one thread on a busy machine.

busy_machine.py BUILD_DIR [--rounds N] [--only NAME]

Runs the host program BUILD_DIR/zorva on three models (the 2D example, the
16-pile deck bench/decks/group16_3d.inp and the 400-pile grid that
BUILD_DIR/zorva_scale writes), each run a process of its own in a folder of
its own, in two ways, and prints for each the default threads' wall time
over that of --threads 1, measured in the same sitting, the two taken in
turn over N rounds (default 3; one thread first in every second round),
and the median of the rounds' figures:

  - P runs at once on a machine of P processors (its affinity), each run
    with the default threads, each run K times in a row; the wall time of
    the whole set;
  - one run beside P busy processes (endless loops of their own, at the
    default priority), K times each way, the two ways taken in turn run by
    run (the machine's state under busy processes moves from second to
    second); the wall time per run.

The figure holds on a machine with other work on it too (both ways meet the
same machine), but the spread grows with that work.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_set(host, folders, threads, repeat):
    """Runs the host once per folder, all at once, each REPEAT times in a
    row; returns the wall time of the set."""
    argv = [host]
    if threads:
        argv += ["--threads", str(threads)]
    script = "for k in $(seq %d); do rm -rf out; %s model.inp --out out >/dev/null 2>&1 || exit 1; done" % (
        repeat, " ".join(argv))
    start = time.monotonic()
    procs = [subprocess.Popen(["sh", "-c", script], cwd=f) for f in folders]
    codes = [p.wait() for p in procs]
    wall = time.monotonic() - start
    if any(codes):
        sys.exit("a run of %s ended with a fault" % folders[0])
    return wall


def in_turn(round_number, measure):
    """The default threads' and one thread's figures of MEASURE(threads), the
    default first in even rounds, one thread first in odd ones."""
    if round_number % 2 == 0:
        d = measure(0)
        return d, measure(1)
    o = measure(1)
    return measure(0), o


def show(ratios):
    text = ", ".join("%.2f s / %.2f s = %.2f" % (d, o, d / o) for d, o in ratios)
    r = sorted(d / o for d, o in ratios)
    return "%s; median %.2f" % (text, (r[(len(r) - 1) // 2] + r[len(r) // 2]) / 2)


def busy_processes(count):
    loop = "while True: pass"
    return [subprocess.Popen([sys.executable, "-c", loop]) for _ in range(count)]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    rounds = 3
    only = None
    args = sys.argv[2:]
    while args:
        if args[0] == "--rounds" and len(args) > 1:
            rounds = int(args[1])
            args = args[2:]
        elif args[0] == "--only" and len(args) > 1:
            only = args[1]
            args = args[2:]
        else:
            sys.exit(__doc__)
    host = os.path.join(build, "zorva")
    procs = len(os.sched_getaffinity(0))
    work = tempfile.mkdtemp(prefix="zorva_busy_")
    try:
        grid = os.path.join(work, "grid400.inp")
        subprocess.run([os.path.join(build, "zorva_scale"), "--write-input", "20", grid], check=True)
        # name, input, runs of each at once, runs beside the busy processes
        models = [
            ("2D example", os.path.join(SOURCE, "examples", "example2d.inp"), 4, 8),
            ("16 piles", os.path.join(SOURCE, "bench", "decks", "group16_3d.inp"), 2, 4),
            ("400 piles", grid, 1, 1),
        ]
        if only:
            models = [m for m in models if m[0].startswith(only)]
        load = open("/proc/loadavg").read().split()[:3]
        print("\nBusy machine: the default threads' wall time over --threads 1's, %d processors, "
              "load %s before" % (procs, " ".join(load)))
        print("(P runs at once: the set's wall time; beside P busy processes: seconds a run)")
        for name, model, at_once, beside in models:
            folders = []
            for k in range(procs):
                f = os.path.join(work, "%s_%d" % (name.replace(" ", "_"), k))
                os.makedirs(f, exist_ok=True)
                shutil.copyfile(model, os.path.join(f, "model.inp"))
                folders.append(f)
            ratios = []
            for r in range(rounds):
                d, o = in_turn(r, lambda t: run_set(host, folders, t, at_once))
                ratios.append((d, o))
            print("  %d runs at once of the %s, %d each: %s" % (procs, name, at_once, show(ratios)))
            busy = busy_processes(procs)
            try:
                time.sleep(0.5)
                ratios = []
                for r in range(rounds):
                    d = o = 0.0
                    for k in range(beside):
                        dk, ok = in_turn(r + k, lambda t: run_set(host, folders[:1], t, 1))
                        d += dk / beside
                        o += ok / beside
                    ratios.append((d, o))
            finally:
                for b in busy:
                    b.kill()
                    b.wait()
            print("  one run of the %s beside %d busy processes: %s" % (name, procs, show(ratios)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
