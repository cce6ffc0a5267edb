#!/usr/bin/env python3
"""Peak memory of whole runs of the session runner.

Writes two sessions to a temporary folder and runs build/bin/korvane on each,
printing the peak resident memory of the process:
  - 100,000 closed squares and one closed-graphic pick among them;
  - 1,000 closed squares, each picked in turn by the section tool.

  python3 bench/runner_memory.py [PROGRAM]    (default: build/bin/korvane)
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
START = {"do": "start", "command": "AddOns|Special Tools|Analyze|Beam Geometric Parameters"}


def squares(count, per_row):
    for i in range(count):
        yield 2 * (i % per_row), 2 * (i // per_row)


def square(x, y):
    return {"kind": "outline", "closed": True,
            "vertices": [[x, y], [x + 1, y], [x + 1, y + 1], [x, y + 1]]}


def write_session(file, description, corners, clicks):
    # Written piece by piece: this process stays small, since a child's peak
    # counts the memory it had from its parent until it starts the program.
    with open(file, "w") as out:
        out.write(json.dumps({"description": description,
                              "drawing": {"properties": {"TileMode": 1,
                                                         "LinearUnitName": "mm"}},
                              "view": {"pixels": [1000, 600]}})[:-1])
        out.write(', "graphics": [')
        for i, (x, y) in enumerate(corners):
            out.write((", " if i else "") + json.dumps(square(x, y)))
        out.write('], "steps": [' + json.dumps(START))
        for x, y in clicks:
            out.write(", " + json.dumps({"do": "click", "at": [x, y]}))
        out.write("]}")


def peak_mb(program, file, out):
    child = subprocess.Popen([str(program), "run", str(file), "--out", str(out)],
                             stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{program} failed on {file} with status {child.returncode}")
    return usage.ru_maxrss / 1024  # KiB


def main():
    program = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/bin/korvane"
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        file = folder / "session.json"
        write_session(file, "1,000 picks", squares(1000, 40),
                      ((x + 0.5, y) for x, y in squares(1000, 40)))
        print(f"1,000 section picks: peak resident memory "
              f"{peak_mb(program, file, folder / 'out'):.0f} MB")
        write_session(file, "100,000 closed squares", squares(100000, 300), [(0.5, 0)])
        print(f"100,000 closed squares, one pick: peak resident memory "
              f"{peak_mb(program, file, folder / 'out'):.0f} MB")


if __name__ == "__main__":
    main()
