"""Two analyses of one input in one process, through ctypes.

    python3 python_host.py LIBRARY INPUT RUN_FOLDER

Loads LIBRARY (libzorva.so), prepares RUN_FOLDER as minimal_host.c does,
calls IZORVA twice in it and compares the reports of the two calls, the
lines that tell the date and the times aside. Prints the status and the wall
time of each call; exit code 0 when both calls gave status 0 and the same
reports.
"""
import ctypes
import os
import sys
import time

REQUEST_CODE = 100  # ZORVA_REQUEST_CODE of engine/zorva.h
RUN_FILE_EXTENSIONS = [  # records 6 to 27, in record order
    ".echo", ".out", ".sum", ".plot", ".log", ".stat", ".pdat", ".prog",
    ".tzqw", ".fsc1", ".fsc2", ".psc", ".stop", ".eqk", ".ktr", ".wsc",
    ".str", ".axd", ".crv", ".capk", ".stab", ".mphi"]


def names_records(input_path, base):
    """The 27 records of Names.dat."""
    records = ["1.0.0", "python host", "", "", input_path]
    records += [base + extension for extension in RUN_FILE_EXTENSIONS]
    return records


def reports(base):
    """Every run file of the folder as bytes, without the lines of dates and
    times (they differ from run to run)."""
    kept = {}
    for extension in RUN_FILE_EXTENSIONS:
        name = base + extension
        if not os.path.exists(name):
            continue
        with open(name, "rb") as f:
            lines = f.read().split(b"\n")
        kept[name] = [line for line in lines
                      if b"Date:" not in line and b"Time" not in line
                      and b"processing" not in line]
    return kept


def main(library_path, input_arg, run_folder):
    engine = ctypes.CDLL(os.path.abspath(library_path))
    izorva = engine.IZORVA
    izorva.argtypes = [ctypes.c_int]
    izorva.restype = ctypes.c_int

    input_path = os.path.abspath(input_arg)
    base = os.path.splitext(os.path.basename(input_path))[0]
    os.makedirs(run_folder, exist_ok=True)
    os.chdir(run_folder)  # the run happens in the current directory
    with open("Names.dat", "w") as f:
        f.write("".join(r + "\n" for r in names_records(input_path, base)))

    results = []
    for call in (1, 2):
        open(base + ".stop", "w").close()  # no stop request
        start = time.perf_counter()
        status = izorva(REQUEST_CODE)
        seconds = time.perf_counter() - start
        print("call %d: status %d, %.3f s" % (call, status, seconds))
        results.append((status, reports(base)))

    same = results[0][1] == results[1][1]
    print("reports of the two calls: %s" % ("identical" if same else "DIFFERENT"))
    return 0 if same and results[0][0] == 0 and results[1][0] == 0 else 1


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: python3 python_host.py LIBRARY INPUT RUN_FOLDER")
    sys.exit(main(*sys.argv[1:]))
