#!/bin/sh
# Runs the game in a real window under a virtual X server for a while and prints what it cost:
# CPU seconds per wall-second (user + system, all threads), frames per second and peak RSS,
# read from /proc, so every figure in the notes is measured the same way.
#
#   bench/window.sh [--seconds N] [--warmup N] [--hidden] [--perf FILE] [--build DIR] [-- game flags...]
#   bench/window.sh --startup N [--build DIR]
#
# --startup runs the game N times on one data folder and prints, for each run, the seconds
# from launch to the START button (the first run also unpacks the level pack; the others are
# warm starts).
# The first --warmup seconds (start-up, loading) are left out of the CPU figure; frames per
# second come from the game's own count at exit. --hidden unmaps the window after the warm-up
# (what a minimised window gets from the desktop). --perf records a call-graph profile of the
# measured span into FILE (read it with `perf report -i FILE`). Example, level 1-1 playing itself:
#   bench/window.sh --seconds 20 -- --level 1 1 --autoplay
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=20
warmup=3
hidden=0
startup=0
perfdata=""
build="$root/build/release"
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --hidden) hidden=1; shift ;;
    --startup) startup=$2; shift 2 ;;
    --perf) perfdata=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "window.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/app/tessaron"
[ -x "$game" ] || { echo "window.sh: no game at $game (build the release preset first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "window.sh: Xvfb is missing (scripts/setup installs it)" >&2; exit 1; }

work=$(mktemp -d)
xpid=""
gpid=""
cleanup() {
  [ -n "$gpid" ] && kill "$gpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A screen tall enough for a 720 x 1280 window at 1:1 (the game keeps 10% for panels).
Xvfb -displayfd 3 -screen 0 1440x1440x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "window.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

if [ "$startup" -gt 0 ]; then
  for run in $(seq "$startup"); do
    : >"$work/start.log"
    t0=$(date +%s%N)
    "$game" --assets "$build/assets" --data-dir "$work/data" "$@" >"$work/start.log" 2>&1 &
    gpid=$!
    t1=""
    for _ in $(seq 3000); do
      if grep -q "Loader: start button shown" "$work/start.log"; then t1=$(date +%s%N); break; fi
      sleep 0.005
    done
    kill "$gpid" 2>/dev/null; wait "$gpid" 2>/dev/null || true
    gpid=""
    [ -n "$t1" ] || { echo "window.sh: no START button within 15 s" >&2; cat "$work/start.log" >&2; exit 1; }
    awk -v a="$t0" -v b="$t1" -v r="$run" 'BEGIN { printf "start %d: %.3f s to the START button\n", r, (b - a) / 1e9 }'
  done
  exit 0
fi

"$game" --assets "$build/assets" --data-dir "$work/data" "$@" >"$work/game.log" 2>&1 &
gpid=$!

ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$gpid/stat"; }  # utime + stime, in ticks
now() { awk '{ print $1 }' /proc/uptime; }

sleep "$warmup"
kill -0 "$gpid" 2>/dev/null || { echo "window.sh: the game stopped early:" >&2; cat "$work/game.log" >&2; exit 1; }
if [ "$hidden" = 1 ]; then
  command -v xdotool >/dev/null || { echo "window.sh: --hidden needs xdotool" >&2; exit 1; }
  xdotool search --sync --pid "$gpid" --onlyvisible --name Tessaron windowunmap >/dev/null
fi
c0=$(cpu)
t0=$(now)
if [ -n "$perfdata" ]; then
  perf record -q --call-graph dwarf,16384 -p "$gpid" -o "$perfdata" -- sleep "$seconds" 2>/dev/null
else
  sleep "$seconds"
fi
c1=$(cpu)
t1=$(now)
rss=$(awk '/VmHWM/ { print $2 }' "/proc/$gpid/status")
kill -TERM "$gpid"
wait "$gpid" || true
gpid=""

frames=$(sed -n 's/.*pacing: \([0-9]*\) frames drawn in \([0-9.]*\) s.*/\1 \2/p' "$work/game.log" | tail -n 1)
awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v rss="$rss" -v fr="$frames" 'BEGIN {
  split(fr, f, " ");
  printf "cpu: %.3f s per wall-second\n", (c1 - c0) / hz / (t1 - t0);
  if (f[2] > 0) printf "fps: %.1f (%d frames drawn in %.1f s)\n", f[1] / f[2], f[1], f[2];
  else print "fps: unknown (no pacing line in the log)";
  printf "peak rss: %.1f MB\n", rss / 1024;
}'
grep -E "render: (renderer|frames drawn)|pacing: (the|sleeping)" "$work/game.log" || true
