#!/usr/bin/env python3
"""Timed whole-process runs of the built game (a benchmark, not a test).

  python3 bench/headless_run.py [build/test/hotplate]

Prints, per scenario, the wall and CPU time of the run and its peak resident memory:
  start-up       --headless --frames 1 (what every run pays before its frames)
  start 3600     --headless --frames 3601 on the start screen, with the last frame as a picture
  level 3600     a script: start screen, Play, the first level, 60 s of it (3,600 frames), quit
  window level   the same script in a window under SDL's dummy video driver (real-time frames)
Frames beyond start-up are the scenario minus start-up; "x real time" is 60 s over that. Headless
rows are the fastest of three runs.
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

LEVEL = """wait-scene Start
wait-object Canvas/StartPanel/buttons/btn_Start
wait 1
tap Canvas/StartPanel/buttons/btn_Start
wait-scene Game
wait 60
screenshot {shot}
quit
"""


def run(args, env=None, times=3):
    """Wall seconds, CPU seconds and peak RSS (MB) of the fastest of a few runs of the game."""
    return min((run_once(args, env) for _ in range(times)), key=lambda r: r[0])


def run_once(args, env):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    t0 = time.monotonic()
    with tempfile.TemporaryDirectory() as data:
        p = subprocess.Popen(args + ["--data-dir", data], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, env=env)
        _, status, usage = os.wait4(p.pid, 0)
    wall = time.monotonic() - t0
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(args)} exited with {code}")
    return wall, cpu, usage.ru_maxrss / 1024


def main():
    exe = sys.argv[1] if len(sys.argv) > 1 else "build/test/hotplate"
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    work = tempfile.mkdtemp(prefix="hp-bench-")
    script = os.path.join(work, "level.txt")
    with open(script, "w") as f:
        f.write(LEVEL.format(shot=os.path.join(work, "level.png")))

    rows = []
    startup = run([exe, "--headless", "--frames", "1"], env)
    rows.append(("start-up", startup, None))
    start = run([exe, "--headless", "--frames", "3601", "--screenshot", os.path.join(work, "start.png")], env)
    rows.append(("start 3600", start, start[0] - startup[0]))
    level = run([exe, "--headless", "--seed", "1", "--script", script], env)
    rows.append(("level 3600", level, level[0] - startup[0]))
    window = run([exe, "--seed", "1", "--script", script], dict(env, SDL_VIDEODRIVER="dummy"), times=1)
    rows.append(("window level", window, None))

    print(f"{'scenario':<14}{'wall s':>9}{'cpu s':>9}{'peak MB':>10}{'frames s':>10}{'x real time':>13}")
    for name, (wall, cpu, rss), frames in rows:
        extra = f"{frames:>10.2f}{60 / max(frames, 1e-3):>13.0f}" if frames is not None else ""
        print(f"{name:<14}{wall:>9.2f}{cpu:>9.2f}{rss:>10.1f}{extra}")


if __name__ == "__main__":
    main()
