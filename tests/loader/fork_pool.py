"""Models run through a fork-context multiprocessing pool after a call.

    python3 fork_pool.py LIBRARY MINIMAL_HOST ROOT INPUT...

Loads LIBRARY with ctypes and runs the first INPUT in this process (so the
pool's workers are forked from a process that has made a call), then runs
every INPUT through a multiprocessing.Pool of 4 in the fork context, each in
ROOT/pool_<n>, and each once more in a fresh process of its own
(MINIMAL_HOST, in ROOT/fresh_<n>). Prints one line per INPUT with the pool's
status and whether every run file equals the fresh run's, the lines of dates
and times aside (the thread counts are compared). Exit code 0 when every
status is 0 and every report is equal.
"""
import ctypes
import multiprocessing
import os
import subprocess
import sys

REQUEST_CODE = 100
RUN_FILE_EXTENSIONS = [
    ".echo", ".out", ".sum", ".plot", ".log", ".stat", ".pdat", ".prog",
    ".tzqw", ".fsc1", ".fsc2", ".psc", ".stop", ".eqk", ".ktr", ".wsc",
    ".str", ".axd", ".crv", ".capk", ".stab", ".mphi"]

engine = None


def base_of(input_path):
    return os.path.splitext(os.path.basename(input_path))[0]


def run_in(folder, input_path):
    """Prepares FOLDER as minimal_host does and runs INPUT_PATH in it."""
    base = base_of(input_path)
    os.makedirs(folder, exist_ok=True)
    os.chdir(folder)
    with open("Names.dat", "w") as f:
        f.write("1.0.0\nminimal host\n\n\n%s\n" % input_path)
        f.write("".join(base + e + "\n" for e in RUN_FILE_EXTENSIONS))
    open(base + ".stop", "w").close()
    return engine.IZORVA(REQUEST_CODE)


def pool_task(job):
    folder, input_path = job
    return run_in(folder, input_path)


def reports(folder, base):
    """The run files of FOLDER without the lines of dates and times."""
    kept = {}
    for extension in RUN_FILE_EXTENSIONS:
        name = os.path.join(folder, base + extension)
        if os.path.exists(name):
            with open(name, "rb") as f:
                kept[extension] = [line for line in f.read().split(b"\n")
                                   if b"Date:" not in line and b"Time" not in line
                                   and b"processing" not in line]
    return kept


def main(library, minimal_host, root, inputs):
    global engine
    engine = ctypes.CDLL(os.path.abspath(library))
    engine.IZORVA.argtypes = [ctypes.c_int]
    engine.IZORVA.restype = ctypes.c_int
    root = os.path.abspath(root)
    inputs = [os.path.abspath(i) for i in inputs]

    first = run_in(os.path.join(root, "parent"), inputs[0])
    print("parent status %d" % first)
    jobs = [(os.path.join(root, "pool_%d" % n), i) for n, i in enumerate(inputs)]
    with multiprocessing.get_context("fork").Pool(4) as pool:
        statuses = pool.map(pool_task, jobs, chunksize=1)

    ok = first == 0
    for n, (job, status) in enumerate(zip(jobs, statuses)):
        fresh = os.path.join(root, "fresh_%d" % n)
        subprocess.run([minimal_host, library, job[1], fresh], stdout=subprocess.DEVNULL, check=False)
        base = base_of(job[1])
        mine, theirs = reports(job[0], base), reports(fresh, base)
        same = mine == theirs and len(mine) >= 10
        print("%s: status %d, reports %s" % (base, status, "equal" if same else "DIFFERENT"))
        ok = ok and status == 0 and same
    return 0 if ok else 1


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit("usage: python3 fork_pool.py LIBRARY MINIMAL_HOST ROOT INPUT...")
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
