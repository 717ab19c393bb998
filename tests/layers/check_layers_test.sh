#!/usr/bin/env bash
# The layer check on a small tree with some includes planted a layer too high: it names each of
# them, and only them, and fails; the includes each layer may make pass.
set -euo pipefail
here=$(dirname "$0")
checker=$here/../../scripts/check_layers.sh
expected='core/board.cpp:2: "records/scores.h" lies above the layer of core (which may include: core)
records/scores.cpp:4: "ui/collection.h" lies above the layer of records (which may include: core solutions records)
solutions/solutions.cpp:1: <QString> is Qt, which only ui/qt includes
ui/hints.cpp:4: "ui/qt/looks.h" lies above the layer of ui (which may include: core solutions records ui)
ui/qt/pictures/pictures.cpp:4: "ui/qt/fonts.h" lies above the layer of ui/qt/pictures (which may include: core ui/qt/pictures)'
status=0
actual=$("$checker" "$here/fixture" | sort) || status=$?
if [[ $status -ne 1 ]]; then
  echo "the check exited $status on the planted includes, not 1"
  exit 1
fi
if [[ $actual != "$expected" ]]; then
  printf 'the check said:\n%s\n\nnot:\n%s\n' "$actual" "$expected"
  exit 1
fi
