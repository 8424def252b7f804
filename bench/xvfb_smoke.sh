#!/usr/bin/env bash
# The smoke run of the benchmarks that measure through an X server, on a private Xvfb of its own:
# one short run of each, so that they keep working and keep checking every keystroke's results.
#
#   xvfb_smoke.sh BENCH_DIR PROGRAM
set -euo pipefail
bench=$1
program=$2

scratch=$(mktemp -d)
xvfb_pid=
owner_pid=
cleanup() {
    # Under set -e a killed server's status would become the script's.
    [ -n "$owner_pid" ] && kill "$owner_pid" 2>/dev/null && { wait "$owner_pid" 2>/dev/null || true; }
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && { wait "$xvfb_pid" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No session bus, as in scripts/bench: libdbus would otherwise autolaunch a dbus-daemon that
# outlives the programs.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus

Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

"$bench/lomvera_clipboard_owner" --bytes 4096 >"$scratch/owner" &
owner_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/owner" ] && break
    sleep 0.02
done
[ -s "$scratch/owner" ] || { echo "the clipboard owner did not take the clipboard" >&2; exit 1; }

"$bench/lomvera_keystroke_harness" --driver outside --rounds 1 --warmups 0 --keystrokes 10 \
    --bursts 2 --timeout 20 "$bench/lomvera_keystroke_bench" "$bench/lomvera_bare_keystroke_bench"
"$bench/lomvera_startup_harness" --rounds 1 --warmups 0 --timeout 20 --program "$program" \
    --baseline "same-widget program" 1.05 1.05 "$bench/lomvera_bare_calculator" \
    --baseline "window with the menu bar alone" - - "$bench/lomvera_menu_bar_window"
"$bench/lomvera_display_check_bench" --benchmark_min_time=0 --benchmark_repetitions=1
