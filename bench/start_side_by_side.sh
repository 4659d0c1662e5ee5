#!/usr/bin/env bash
# Start-up of several tambrell binaries (and of GNU units, when installed)
# side by side: one request on the command line (`-t 10 km miles`) and one
# answer of the dialogue read from a pipe. Each program is started directly
# (no shell), standard output to /dev/null; the programs take turns, 500 runs
# each after 20 for warming up, so that all see the same load; the medians.
# Usage: bench/start_side_by_side.sh TAMBRELL... (for instance build/release/tambrell
# and the packaged build/deb/_CPack_Packages/Linux/DEB/tambrell-<version>-Linux/usr/bin/tambrell)
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 TAMBRELL..." >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" "$@" <<'PY'
import os, shutil, sys, time

work, binaries = sys.argv[1], [os.path.realpath(path) for path in sys.argv[2:]]
dialogue = os.path.join(work, "one.txt")
with open(dialogue, "w") as f:
    f.write("\n62 MILES PER HOUR\nKILO_METRES PER HOUR\n/\n")
env = dict(os.environ, HOME=work, XDG_STATE_HOME=work)  # no history is touched anyway

def wall_ms(args, stdin_path):
    actions = [(os.POSIX_SPAWN_OPEN, 0, stdin_path, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    os.waitpid(os.posix_spawn(args[0], args, env, file_actions=actions), 0)
    return (time.perf_counter() - start) * 1000

units = shutil.which("units")
measures = [
    ("one-shot request (-t 10 km miles)", ["-t", "10", "km", "miles"], os.devnull,
     [units, "-t", "10 km", "miles"]),
    ("start-up to answer, dialogue from a pipe", [], dialogue,
     [units, "-t", "62 miles/hour", "km/hour"]),
]
for title, arguments, stdin_path, theirs in measures:
    runs = [([binary] + arguments, stdin_path, binary) for binary in binaries]
    if units:
        runs.append((theirs, os.devnull, "GNU units"))
    times = {label: [] for _, _, label in runs}
    for i in range(520):
        for args, stdin, label in runs:
            elapsed = wall_ms(args, stdin)
            if i >= 20:
                times[label].append(elapsed)
    print(f"{title}, median wall ms:")
    for label, values in times.items():
        print(f"  {sorted(values)[len(values) // 2]:7.3f}  {label}")
PY
