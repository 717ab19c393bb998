#!/usr/bin/env bash
# Start-up to the shown window, the game against an empty Qt Widgets window, under a private Xvfb.
#   scripts/startup_bench.sh [ROUNDS] [BUILD_DIR]   (BUILD_DIR defaults to build/release-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
build=${2:-build/release-bench}
if [[ ! -x $build/bench/startup/vuxa_map_timer ]]; then
  cmake --preset release -B "$build" -DVUXA_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target vuxa_quintet vuxa_empty_window vuxa_map_timer >/dev/null
for d in $(seq 130 160); do [[ -e /tmp/.X$d-lock ]] || { disp=:$d; break; }; done
Xvfb "$disp" -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null || true' EXIT
sleep 0.8
# The game's data files go to a scratch copy so that timing runs leave no trace.
scratch=$(mktemp -d)
cp "$build/ui/qt/VUXA_Quintet" "$scratch/"
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
DISPLAY=$disp DBUS_SESSION_BUS_ADDRESS=disabled: "$build/bench/startup/vuxa_map_timer" "$rounds" VUXA_Quintet \
  "$build/bench/startup/vuxa_empty_window" "$scratch/VUXA_Quintet"
rm -rf "$scratch"
