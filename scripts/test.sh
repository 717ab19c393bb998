#!/usr/bin/env bash
# Builds and runs every test headless: the dev preset, then the sanitizer preset.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
cmake --workflow --preset dev
cmake --workflow --preset asan
