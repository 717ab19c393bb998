#!/usr/bin/env bash
# Builds and runs every test headless: the dev preset, the sanitizer preset, then a short run of
# each fuzz target from its seed corpus; last, the Debian package is built and checked.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
cmake --workflow --preset dev
cmake --workflow --preset asan
cmake --workflow --preset fuzz
scripts/package_check.sh
