#!/usr/bin/env bash
# Fails on an include that points up a layer. Every library is given the one source root as its
# include path, so the compiler would take any of them; this is what keeps the layers apart:
#   core <- solutions <- records <- ui <- ui/qt, ui/qt/pictures on core alone, and the
# command-line tools/count on core and solutions; only ui/qt and its pictures include Qt.
#   scripts/check_layers.sh [ROOT]   (the project's root unless given)
# Prints each wrong include as FILE:LINE: what it includes, and exits 1 when there is one.
set -euo pipefail
root=$(realpath "${1:-$(dirname "$0")/..}")
cd "$root"

# A layer's folder (its files directly in it), the folders its quoted includes may name, and
# whether it may include Qt.
layers=(
  "core|core|no"
  "solutions|core solutions|no"
  "records|core solutions records|no"
  "ui|core solutions records ui|no"
  "ui/qt/pictures|core ui/qt/pictures|yes"
  "ui/qt|core solutions records ui ui/qt ui/qt/pictures|yes"
  "tools/count|core solutions tools/count|no"
)

status=0
for layer in "${layers[@]}"; do
  IFS='|' read -r dir allowed qt <<<"$layer"
  [[ -d $dir ]] || continue
  for file in "$dir"/*.h "$dir"/*.cpp; do
    [[ -f $file ]] || continue
    while IFS=: read -r line text; do
      if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
        target=${BASH_REMATCH[1]}
        [[ $target == *.moc ]] && continue
        # The folder the include names: its path without the file name.
        folder=$(dirname "$target")
        ok=no
        for a in $allowed; do
          [[ $folder == "$a" ]] && ok=yes
        done
        if [[ $ok == no ]]; then
          echo "$file:$line: \"$target\" lies above the layer of $dir (which may include: $allowed)"
          status=1
        fi
      elif [[ $qt == no && $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*|Qt[A-Za-z]*/[^\>]*)\> ]]; then
        echo "$file:$line: <${BASH_REMATCH[1]}> is Qt, which only ui/qt includes"
        status=1
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
  done
done
exit "$status"
