#!/usr/bin/env bash
# Builds the game (release preset) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --workflow --preset release
exec build/release/ui/qt/VUXA_Quintet "$@"
