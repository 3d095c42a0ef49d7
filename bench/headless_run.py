#!/usr/bin/env python3
"""Timed whole-process runs of the built game (a benchmark, not a test).

  python3 bench/headless_run.py [build/test/hotplate]

Prints, per scenario, the wall and CPU time of the run and its peak resident memory:
  start-up       --headless --frames 1 (what every run pays before its frames)
  start 3600     --headless --frames 3601 on the start screen, with the last frame as a picture
  level 3600     a script: start screen, Play, the first level, 60 s of it (3,600 frames), quit
  window level   the same script in a window under SDL's dummy video driver (real-time frames)
  four           a returning player's saves (bench/make_bench_saves.cpp): the map, then 20 s in the
                 first level of each of the four restaurants, back to the map each time
  window four    the same in a window under the dummy video driver
Frames beyond start-up are the scenario minus start-up; "x real time" is 60 s over that. Headless
rows are the fastest of three runs.
"""
import os
import resource
import shutil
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

# From the map into each restaurant's level and back; the map scrolls to the current (last)
# restaurant, so the first two houses are dragged into view.
FOUR_HEAD = """wait-scene Start
wait-object Canvas/StartPanel/buttons/btn_Start
wait 1
tap Canvas/StartPanel/buttons/btn_Start
wait-scene Main
wait-object Canvas/LevelPopup(Clone)/Bar/btn_Close
wait 1
tap Canvas/LevelPopup(Clone)/Bar/btn_Close
wait 1
"""
FOUR_VISIT = """tap Canvas/MainPanel/Map0(Clone)/Viewport/Content/House{r}
wait-object Canvas/LevelPopup(Clone)/Bar/LevelPage/btn_Play
wait 1
tap Canvas/LevelPopup(Clone)/Bar/LevelPage/btn_Play
wait-scene Game
wait 20
screenshot {shot}
tap Canvas/GameUI/TopBar/btn_Pause
wait 1.5
tap Canvas/PausePopup(Clone)/Bar/btn_Back
wait-object Canvas/ExitPopup(Clone)/Bar/btn_Quit
wait 1
tap Canvas/ExitPopup(Clone)/Bar/btn_Quit
wait-scene Main
wait 3
"""
FOUR_DRAG = "drag Canvas/MainPanel/Map0(Clone)/Viewport/Content/House{r} 1200 300\nwait 1\n"


def four_script(work):
    shot = lambda r: os.path.join(work, f"restaurant{r}.png")
    return (FOUR_HEAD + FOUR_VISIT.format(r=3, shot=shot(3)) + FOUR_VISIT.format(r=2, shot=shot(2)) +
            FOUR_DRAG.format(r=2) + FOUR_VISIT.format(r=1, shot=shot(1)) + FOUR_DRAG.format(r=2) +
            FOUR_DRAG.format(r=1) + FOUR_VISIT.format(r=0, shot=shot(0)) + "quit\n")


def run(args, env=None, times=3, saves=None):
    """Wall seconds, CPU seconds and peak RSS (MB) of the fastest of a few runs of the game, each
    on a fresh data folder (a copy of `saves` when given)."""
    return min((run_once(args, env, saves) for _ in range(times)), key=lambda r: r[0])


def run_once(args, env, saves):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    t0 = time.monotonic()
    with tempfile.TemporaryDirectory() as data:
        if saves:
            shutil.copytree(saves, data, dirs_exist_ok=True)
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

    saves = os.path.join(work, "saves")
    os.makedirs(saves)
    subprocess.run([os.path.join(os.path.dirname(exe), "make_bench_saves"), saves], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    four = os.path.join(work, "four.txt")
    with open(four, "w") as f:
        f.write(four_script(work))
    rows.append(("four", run([exe, "--headless", "--seed", "1", "--script", four], env, saves=saves), None))
    rows.append(("window four", run([exe, "--seed", "1", "--script", four], dict(env, SDL_VIDEODRIVER="dummy"),
                                    times=1, saves=saves), None))

    print(f"{'scenario':<14}{'wall s':>9}{'cpu s':>9}{'peak MB':>10}{'frames s':>10}{'x real time':>13}")
    for name, (wall, cpu, rss), frames in rows:
        extra = f"{frames:>10.2f}{60 / max(frames, 1e-3):>13.0f}" if frames is not None else ""
        print(f"{name:<14}{wall:>9.2f}{cpu:>9.2f}{rss:>10.1f}{extra}")


if __name__ == "__main__":
    main()
