#!/usr/bin/env bash
# Measures TAMBRELL side by side with GNU units on the same work: start-up to
# one answer (a dialogue on standard input, and one request on the command
# line), throughput through standard input, and CPU used while idle; and the
# shell's --batch -t and --plain beside the dialogue's pipe run. The
# timed starts are also set beside a static C program that prints one line
# (built here with gcc -static), the floor of what starting a process costs.
# Installs nothing: it needs the Debian packages units, hyperfine and tmux,
# and gcc with the static C library (libc6-dev).
# Usage: bench/compare.sh [path to a release tambrell]
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in units hyperfine tmux python3 gcc; do
  command -v "$tool" >/dev/null || { echo "missing $tool: sudo apt-get install -y $tool" >&2; exit 1; }
done
tambrell=${1:-build/release-pgo/tambrell}
if [[ ! -x $tambrell ]]; then
  cmake --preset release-pgo >/dev/null && cmake --build --preset release-pgo --target tambrell >/dev/null
fi
tambrell=$(realpath "$tambrell")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$tambrell" "$work" <<'PY'
import json, os, resource, subprocess, sys, time

tambrell, work = sys.argv[1], sys.argv[2]

def child_usage(args, stdin_path=None):
    """Runs a command to the end; returns (cpu seconds, peak resident KiB)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(stdin_path or os.devnull, "rb") as stdin:
        subprocess.run(args, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, after.ru_maxrss

# Peak resident memory of one program run, measured by a tiny C launcher: a
# child forked from Python would carry Python's own memory into the figure.
launcher = os.path.join(work, "peak_rss")
with open(launcher + ".c", "w") as f:
    f.write("""#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int argc, char** argv) {
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(argv[1], O_RDONLY), out = open("/dev/null", O_WRONLY);
    dup2(in, 0); dup2(out, 1); dup2(out, 2);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status; struct rusage usage;
  wait4(pid, &status, 0, &usage);
  printf("%ld\\n", usage.ru_maxrss);
  return 0;
}
""")
subprocess.run(["cc", "-O2", "-o", launcher, launcher + ".c"], check=True)

def fresh_peak_rss(args, stdin_path=None):
    out = subprocess.run([launcher, stdin_path or os.devnull] + args, capture_output=True, text=True)
    return int(out.stdout.strip())

def ratio(a, b):
    return a / b if b else float("inf")

rows = []

# The floor: a static C program that prints one line, so what execve, the
# loader and exit cost at the least.
floor_program = os.path.join(work, "one_line")
with open(floor_program + ".c", "w") as f:
    f.write('#include <stdio.h>\nint main(void) { puts("6.21371192237334"); return 0; }\n')
subprocess.run(["gcc", "-static", "-O2", "-o", floor_program, floor_program + ".c"], check=True)

def spawn_wall_s(args, stdin_path):
    """One run, started directly (no shell): wall seconds to its exit."""
    actions = [(os.POSIX_SPAWN_OPEN, 0, stdin_path, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawnp(args[0], args, os.environ, file_actions=actions)
    os.waitpid(pid, 0)
    return time.perf_counter() - start

def interleaved_median_ms(commands, runs, warmup=20):
    """Runs the (args, stdin) commands in turn, `runs` times each after
    `warmup` rounds, so that all see the same load; the median of each."""
    times = [[] for _ in commands]
    for i in range(runs + warmup):
        for (args, stdin_path), kept in zip(commands, times):
            elapsed = spawn_wall_s(args, stdin_path)
            if i >= warmup:
                kept.append(elapsed)
    return [sorted(kept)[len(kept) // 2] * 1000 for kept in times]

# Each row: measure, TAMBRELL, GNU units, ratio to units, and for the timed
# rows the floor and the ratio to it.
floor_rows = []

# 1. Start-up to one answer: a dialogue of one request on standard input
# (a file), 300 runs of each program and of the floor after 20 for warming up.
one = os.path.join(work, "one.txt")
with open(one, "w") as f:
    f.write("\n62 MILES PER HOUR\nKILO_METRES PER HOUR\n/\n")
f_ms, t_ms, u_ms = interleaved_median_ms([([floor_program], os.devnull), ([tambrell], one),
                                          (["units", "-t", "62 miles/hour", "km/hour"], os.devnull)], runs=300)
rows.append(("start-up to answer, median wall ms", t_ms, u_ms, ratio(t_ms, u_ms)))
floor_rows.append(("start-up to answer", t_ms, f_ms))
# The same through hyperfine, each command under sh -c (it has no input option).
export = os.path.join(work, "startup.json")
subprocess.run(["hyperfine", "-N", "--warmup", "10", "--runs", "200", "--export-json", export,
                f"sh -c '{tambrell} < {one}'", "sh -c \"units -t '62 miles/hour' 'km/hour'\""],
               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
results = json.load(open(export))["results"]
t_sh, u_sh = results[0]["median"] * 1000, results[1]["median"] * 1000
rows.append(("  the same under sh -c (hyperfine), ms", t_sh, u_sh, ratio(t_sh, u_sh)))
t_rss = fresh_peak_rss([tambrell], one)
u_rss = fresh_peak_rss(["units", "-t", "62 miles/hour", "km/hour"])
rows.append(("start-up peak resident KiB", t_rss, u_rss, ratio(t_rss, u_rss)))

# One request on the command line, each program started directly with the
# request as its arguments and nothing on standard input; the floor, the two
# programs taking turns, 500 runs each after 20 for warming up. The aims: at
# most 0.2 of the other program's time and 1.5 times the floor.
one_shot_ours = [tambrell, "-t", "10", "km", "miles"]
one_shot_theirs = ["units", "-t", "10 km", "miles"]
answer = subprocess.run(one_shot_ours, stdin=subprocess.DEVNULL, capture_output=True, text=True)
if answer.returncode == 0 and answer.stdout.strip():
    f_ms, t_ms, u_ms = interleaved_median_ms([([floor_program], os.devnull), (one_shot_ours, os.devnull),
                                              (one_shot_theirs, os.devnull)], runs=500)
    rows.append(("one-shot request, median wall ms", t_ms, u_ms, ratio(t_ms, u_ms)))
    floor_rows.append(("one-shot request (aim 1.5 of the floor)", t_ms, f_ms))
else:
    print(f"one-shot request not measured: {' '.join(one_shot_ours[1:])} gave exit status "
          f"{answer.returncode}: {answer.stderr.strip()}", file=sys.stderr)

# The first screen in a terminal: from the start to the moment its last
# row (TAMBRELL) or first prompt (units) has been written to a
# pseudo-terminal of 80 x 25; the two taking turns, 200 runs each after 10.
def first_screen_ms(args, marker):
    import fcntl, pty, select, signal, struct, termios
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.execvpe(args[0], args, dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8"))
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    seen, elapsed = b"", None
    while elapsed is None and select.select([fd], [], [], 5)[0]:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        seen += chunk
        if marker in seen:
            elapsed = (time.perf_counter() - start) * 1000
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(fd)
    return elapsed if elapsed is not None else float("nan")

screen_times = ([], [])
for i in range(210):
    for kept, (args, marker) in zip(screen_times, (([tambrell, "--no-history"], b"Overwrite"),
                                                   (["units"], b"You have:"))):
        elapsed = first_screen_ms(args, marker)
        if i >= 10:
            kept.append(elapsed)
t_ms, u_ms = (sorted(kept)[len(kept) // 2] for kept in screen_times)
rows.append(("first screen in a terminal, median ms", t_ms, u_ms, ratio(t_ms, u_ms)))

# 2. Throughput: the same 10,000 conversions, every line different.
count = 10000
inputs = os.path.join(work, "inputs")
os.mkdir(inputs)
subprocess.run([sys.executable, "bench/conversion_inputs.py", str(count), inputs], check=True)
ours_path, theirs_path = os.path.join(inputs, "dialogue.txt"), os.path.join(inputs, "units.txt")
# Eleven runs of each, taken in turn so that both see the same load on the
# machine; the median CPU time of each program. (On a shared virtual machine
# a single run can take half as long again as the next.)
t_cpus, u_cpus = [], []
for _ in range(11):
    t_cpus.append(child_usage([tambrell], ours_path)[0])
    u_cpus.append(child_usage(["units", "-t"], theirs_path)[0])
t_cpu, u_cpu = sorted(t_cpus)[5], sorted(u_cpus)[5]
t_rate, u_rate = count / t_cpu, count / u_cpu
rows.append(("throughput, conversions per CPU-second", t_rate, u_rate, ratio(t_rate, u_rate)))
t_rss = fresh_peak_rss([tambrell], ours_path)
u_rss = fresh_peak_rss(["units", "-t"], theirs_path)
rows.append(("throughput peak resident KiB", t_rss, u_rss, ratio(t_rss, u_rss)))

# The shell's two ways of reading many requests beside the dialogue's pipe
# run, on the same 50,000 conversions: --batch -t (one request a line) and
# --plain (the dialogue's own lines). Eleven runs of each, taken in turn;
# the median CPU time a conversion. The aim: at most 1.5 times the pipe run.
shell_count = 50000
shell_inputs = os.path.join(work, "shell_inputs")
os.mkdir(shell_inputs)
subprocess.run([sys.executable, "bench/conversion_inputs.py", str(shell_count), shell_inputs], check=True)
shell_paths = [("dialogue through a pipe", [tambrell], "dialogue.txt"),
               ("--batch -t", [tambrell, "--batch", "-t"], "batch.txt"),
               ("--plain", [tambrell, "--plain"], "plain.txt")]
shell_cpus = [[] for _ in shell_paths]
for _ in range(11):
    for (_, args, name), kept in zip(shell_paths, shell_cpus):
        kept.append(child_usage(args, os.path.join(shell_inputs, name))[0])
shell_us = [sorted(kept)[5] / shell_count * 1e6 for kept in shell_cpus]
shell_rows = [(name, us, ratio(us, shell_us[0])) for (name, _, _), us in zip(shell_paths, shell_us)]

# 3. Idle: CPU used in 10 seconds of waiting for input.
def cpu_ticks(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

def idle_in_pipe(args):
    proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if args[0] == tambrell:
        proc.stdin.write(b"\n"); proc.stdin.flush()  # past the rate question, to the prompt
    time.sleep(1)
    start = cpu_ticks(proc.pid)
    time.sleep(10)
    used = cpu_ticks(proc.pid) - start
    proc.kill(); proc.wait()
    return used * 1000 / os.sysconf("SC_CLK_TCK")

def idle_in_tmux(command, keys):
    socket = f"bench{os.getpid()}-{os.path.basename(command.split()[0])}"
    subprocess.run(["tmux", "-L", socket, "new-session", "-d", "-x", "80", "-y", "25", command], check=True)
    try:
        time.sleep(1)
        if keys:
            subprocess.run(["tmux", "-L", socket, "send-keys", keys], check=True)
        time.sleep(1)
        pid = int(subprocess.run(["tmux", "-L", socket, "list-panes", "-F", "#{pane_pid}"],
                                 capture_output=True, text=True).stdout.split()[0])
        start = cpu_ticks(pid)
        time.sleep(10)
        return (cpu_ticks(pid) - start) * 1000 / os.sysconf("SC_CLK_TCK")
    finally:
        subprocess.run(["tmux", "-L", socket, "kill-server"], check=False)

# (Without the history files: a benchmark leaves the home folder alone.)
t_idle, u_idle = idle_in_tmux(f"{tambrell} --no-history", "Enter"), idle_in_tmux("units", None)
rows.append(("idle 10 s in a terminal, CPU ms", t_idle, u_idle, ratio(t_idle, u_idle) if u_idle else 0))
t_idle, u_idle = idle_in_pipe([tambrell]), idle_in_pipe(["units"])
rows.append(("idle 10 s in a pipe, CPU ms", t_idle, u_idle, ratio(t_idle, u_idle) if u_idle else 0))

print(f"{'measure':<42}{'TAMBRELL':>14}{'GNU units':>14}{'ratio':>10}")
for name, ours_value, theirs_value, r in rows:
    print(f"{name:<42}{ours_value:>14.2f}{theirs_value:>14.2f}{r:>10.3f}")
print()
print(f"{'beside the static one-line C program':<42}{'TAMBRELL':>14}{'floor':>14}{'ratio':>10}")
for name, ours_value, floor_value in floor_rows:
    print(f"{name:<42}{ours_value:>14.2f}{floor_value:>14.2f}{ratio(ours_value, floor_value):>10.3f}")
print()
print(f"{'50,000 conversions, CPU microseconds each':<42}{'':>14}{'':>14}{'÷ pipe':>10}")
for name, us, r in shell_rows:
    print(f"{name:<42}{us:>14.3f}{'':>14}{r:>10.3f}")
PY
