#!/usr/bin/env bash
# Renders the screenshots in docs/ from a build: every window at 1x and 2x, under a private
# Xvfb with fresh settings and data. Needs xvfb, xdotool and imagemagick.
#   scripts/screenshots.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/ui/qt/VUXA_Quintet}")
out=$PWD/docs
mkdir -p "$out"

shoot() {  # scale name actions...
  local scale=$1 name=$2; shift 2
  local home; home=$(mktemp -d)
  local disp
  for d in $(seq 90 140); do [[ -e /tmp/.X$d-lock ]] || { disp=:$d; break; }; done
  Xvfb "$disp" -screen 0 2400x1600x24 -nolisten tcp >/dev/null 2>&1 & local xpid=$!
  sleep 0.8
  local copy=$home/bin
  mkdir -p "$copy" && cp "$program" "$copy/"
  mkdir -p "$home/.config/VUXA"
  printf '[Startup]\nGame=%s\nPlay=%s\n' "${GAME:-0}" "${PLAY:-0}" >"$home/.config/VUXA/VUXA.conf"
  [[ -n ${ZOOM:-} ]] && printf 'Zoom=%s\n' "$ZOOM" >>"$home/.config/VUXA/VUXA.conf"
  [[ -n ${BOARD:-} ]] && printf 'Board=%s\n' "$BOARD" >>"$home/.config/VUXA/VUXA.conf"
  [[ -n ${LETTERS:-} ]] && printf 'Letters=%s\n' "$LETTERS" >>"$home/.config/VUXA/VUXA.conf"
  [[ -n ${PALETTE:-} ]] && printf 'Palette=%s\n' "$PALETTE" >>"$home/.config/VUXA/VUXA.conf"
  local zoom=${ZOOM:-100}
  if [[ ${SEED:-0} == 1 ]]; then  # a few scores and one registered tiling, as the game writes them
    printf '%s\r\n' "山田太郎               75 261220 2105" "ＶＵＸＡ              102 261219 0930" \
      "Kenji                 148 261218 1812" | iconv -f utf-8 -t cp932 >"$copy/VUXA.log"
    printf 'P-112 101 -37-194  30 250-160 300  83  50 222 261\r\n' >"$copy/PATERN.log"
  fi
  if [[ ${SEED:-0} == 3 ]]; then  # the tests' example tiling, its left-right mirror and its half turn
    printf '%s\r\n' "P-112 101 -37-194  30 250-160 300  83  50 222 261" \
      "P -44 153-121-162  20 201-190 356 175  04 233 193" \
      "P 260  53 185 346 120-102 310-152  71 100 -70-113" >"$copy/PATERN.log"
  fi
  if [[ ${SEED:-0} == 4 ]]; then  # six weeks of games up to today, as HISTORY.log keeps them
    local d n t kind end hints
    for d in $(seq 41 -1 0); do
      for n in 0 1; do
        t=$(( 260 - (41 - d) * 3 + (d * 53 + n * 31) % 70 ))
        kind=normal end=completed hints=0
        (( (d + n) % 7 == 3 )) && hints=1
        (( (d * 3 + n) % 11 == 5 )) && end=new-start
        printf '%sT%02d:%02d 6x10 %s %d %d %d %s\r\n' "$(date -d "-$d days" +%F)" $((19 + n)) \
          $(( (d * 7) % 60 )) "$kind" "$t" "$hints" $((d % 3)) "$end" >>"$copy/HISTORY.log"
      done
      if (( d != 9 && d != 23 && d != 24 )); then  # today's puzzle, but for three days
        printf '%sT08:%02d 6x10 daily %d 0 0 completed\r\n' "$(date -d "-$d days" +%F)" \
          $(( d % 60 )) $(( 40 + d % 25 )) >>"$copy/HISTORY.log"
      fi
      (( d % 5 == 0 )) && printf '%sT21:00 5x12 normal %d 0 0 completed\r\n' \
        "$(date -d "-$d days" +%F)" $(( 300 + d * 4 )) >>"$copy/HISTORY.log"
    done
  fi
  HOME=$home XDG_CONFIG_HOME=$home/.config DISPLAY=$disp QT_SCALE_FACTOR=$scale \
    LC_ALL=${SHOT_LOCALE:-C.UTF-8} LANG=${SHOT_LOCALE:-C.UTF-8} LANGUAGE=${SHOT_LANGUAGE:-} \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$copy/$(basename "$program")" >/dev/null 2>&1 & local ppid=$!
  for _ in $(seq 1 100); do
    DISPLAY=$disp xdotool search --onlyvisible --name '^VUXA_Quintet( .+)?$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.7
  local win; win=$(DISPLAY=$disp xdotool search --onlyvisible --name '^VUXA_Quintet( .+)?$' | head -1)
  local geo; geo=$(DISPLAY=$disp xdotool getwindowgeometry --shell "$win")
  local X Y WIDTH HEIGHT; eval "$(echo "$geo" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  # Actions are "click x y [button]" in the main window's logical pixels at 100 % (menu bar
  # included; ZOOM, the window's size in percent, scales them),
  # "wait s", "key k", "type text", or "shot TITLE" for the window with that title.
  local title='^VUXA_Quintet( .+)?$'
  for action in "$@"; do
    read -r verb a b c <<<"$action"
    case $verb in
      click) DISPLAY=$disp xdotool mousemove $((X + a * scale * zoom / 100)) \
               $((Y + b * scale * zoom / 100)) click "${c:-1}"; sleep 0.4 ;;
      wait) sleep "$a" ;;
      key) DISPLAY=$disp xdotool key "$a"; sleep 0.4 ;;
      type) DISPLAY=$disp xdotool type "$a"; sleep 0.4 ;;
      shot) title=$a ;;
    esac
  done
  sleep 0.5
  local target; target=$(DISPLAY=$disp xdotool search --onlyvisible --name "$title" | tail -1)
  eval "$(DISPLAY=$disp xdotool getwindowgeometry --shell "$target" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  DISPLAY=$disp import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$name.png"
  kill "$ppid" "$xpid" 2>/dev/null || true
  wait "$ppid" "$xpid" 2>/dev/null || true
  rm -rf "$home"
  echo "docs/$name.png"
}

for scale in 1 2; do
  s=${scale}x
  shoot "$scale" "main-start-$s"
  # A game: start, move, fix, take another piece.
  shoot "$scale" "main-game-$s" "click 424 256" "click 424 58" "click 424 94" "click 168 256" \
    "click 424 166" "click 388 94" "wait 1.5"
  # The score list, the how-to-play and version windows, through the menus.
  # Practice with the background: the I outline filled with four P pieces, then the picture.
  up="click 424 58" fix="click 424 94" right="click 460 94" down="click 424 130"
  rotate="click 424 166"
  first=("click 424 256" "click 174 288" "$down" "$down" "$fix"
         "$down" "$down" "$down" "$rotate" "$rotate" "$right" "$right" "$fix")
  GAME=1 PLAY=1 shoot "$scale" "practice-background-$s" "${first[@]}" "$down" "$down" "wait 1"
  GAME=1 PLAY=1 shoot "$scale" "practice-complete-$s" "${first[@]}" \
    "$down" "$down" "$right" "$right" "$right" "$right" "$right" "$fix" \
    "$down" "$down" "$down" "$rotate" "$rotate" "$right" "$right" "$right" "$right" "$right" \
    "$right" "$right" "$fix" "wait 1" "key Return" "wait 1.5"
  SEED=1 shoot "$scale" "pattern-viewer-$s" "click 28 9" "click 70 48" "click 82 256" "wait 1"
  SEED=1 shoot "$scale" "score-list-$s" "click 28 9" "click 70 28" "shot ^スコア表示$"
  shoot "$scale" "how-to-play-$s" "click 197 9" "click 200 28" "shot ^ゲームの遊び方$"
  shoot "$scale" "version-$s" "click 197 9" "click 200 48" "shot ^ﾊﾞｰｼﾞｮﾝ情報$"
  # The menu "ヒント": the count on, a start, a fix, then one piece shown by a hint.
  shoot "$scale" "hint-$s" "click 116 9" "click 118 28" "click 424 256" "$fix" \
    "click 116 9" "click 118 68" "wait 1"
  # The menu "問題": today's puzzle, one piece laid by a hint and fixed, a second hint shown.
  hint="click 116 9" hintPiece="click 118 68"
  shoot "$scale" "puzzle-$s" "click 156 9" "click 160 28" "$hint" "$hintPiece" "$fix" \
    "$hint" "$hintPiece" "wait 1.5"
  if [[ $scale == 1 ]]; then  # the given pieces hide the background, the player's reveal it
    PLAY=1 shoot 1 "puzzle-background-1x" "click 156 9" "click 160 68" "$hint" "$hintPiece" \
      "$fix" "$hint" "$hintPiece" "$fix" "$hint" "$hintPiece" "wait 1.5"
  fi
  if [[ $scale == 1 ]]; then  # a piece named by the hint; a puzzle opened from its code
    shoot 1 "named-hint-1x" "click 424 256" "click 116 9" "click 118 48" "wait 1"
    shoot 1 "shared-puzzle-1x" "click 156 9" "click 160 135" "type 055F-FH5T-6A90-R4" \
      "key Return" "wait 1"
  fi
  if [[ $scale == 1 ]]; then  # the same game under an English locale
    SHOT_LOCALE=en_US.UTF-8 SHOT_LANGUAGE=en shoot 1 "main-english-1x" "click 424 256" \
      "click 424 58" "click 424 94" "click 168 256" "click 424 166" "click 388 94" "wait 1.5"
  fi
  SEED=3 shoot "$scale" "collection-$s" "click 116 9" "click 118 88" "wait 2" "shot ^解の一覧$"
  # The statistics of six weeks of games, through the menu "Option".
  SEED=4 shoot "$scale" "statistics-$s" "click 28 9" "click 70 68" "wait 1" "shot ^統計$"
done
# The statistics in English, and in the distinct palette.
SEED=4 SHOT_LOCALE=en_US.UTF-8 SHOT_LANGUAGE=en shoot 1 "statistics-english-1x" "click 28 9" \
  "click 70 68" "wait 1" "shot ^Statistics$"
SEED=4 PALETTE=1 shoot 1 "statistics-palette-1x" "click 28 9" "click 70 68" "wait 1" "shot ^統計$"

# "盤の形" by the keys: "盤の一覧…" lists the shapes with their counts; "盤を作る…" opens a
# pasted code (the hexagon; the fourth button after the grid) and counts its tilings.
shape=("click 28 9" "key Down" "key Down" "key Down" "key Down" "key Right" "key Down" "key Down"
       "key Down" "key Down" "key Down")
for scale in 1 2; do
  shoot "$scale" "library-${scale}x" "${shape[@]}" "key Return" "wait 4" "shot ^盤の一覧$"
  shoot "$scale" "editor-${scale}x" "${shape[@]}" "key Down" "key Return" "wait 1" "key Tab" \
    "key Tab" "key Tab" "key Tab" "key space" "key ctrl+a" "type B63Y1ZRZZFZXZY7Z0ZG9" \
    "key Return" "wait 2" "shot ^盤を作る$"
done

# The window at 200 % on a 1x screen: a game, and the same game paused.
game=("click 424 256" "click 424 58" "click 424 94" "click 168 256" "click 424 166" "click 388 94")
ZOOM=200 shoot 1 "main-game-200pct" "${game[@]}" "wait 1.5"
ZOOM=200 shoot 1 "paused-200pct" "${game[@]}" "key ctrl+p" "wait 1"

# Each of the other boards at 1x and 2x, a game begun by the keys (the buttons' places follow
# the board): start, fix the first piece, take the I, move it and fix it.
for board in 5x12 4x15 3x20 8x8; do
  for scale in 1 2; do
    BOARD=$board shoot "$scale" "board-$board-${scale}x" "key F2" "key Return" "key i" \
      "key Down" "key Right" "key Right" "key Return" "key l" "wait 1"
  done
done

# A board of any form in play (the library's cross, stored by its code), as the boards above.
for scale in 1 2; do
  BOARD=983R3RZZZZZZZZ3R3R3R2 shoot "$scale" "board-drawn-${scale}x" "key F2" "key Return" \
    "key i" "key Down" "key Down" "key Return" "key l" "wait 1"
done

# "アクセシビリティ" with both options on, at 1x and 2x: a game by the keys (the L, the I, the X
# and the P fixed, the U in the cursor over a cell of the X), the same with the background at 1x,
# and the collection with letters on its small boards.
looks=("key F2" "key l" "key Left" "key Left" "key Left" "key Left" "key Return"
       "key i" "key Down" "key Down" "key Down" "key Down" "key Left" "key Left" "key Left"
       "key Return" "key x" "key Right" "key Right" "key Right" "key Return" "key p" "key Return"
       "key u" "key Down" "key Right" "key Right")
for scale in 1 2; do
  LETTERS=1 PALETTE=1 shoot "$scale" "letters-palette-${scale}x" "${looks[@]}" "wait 1"
  LETTERS=1 PALETTE=1 SEED=3 shoot "$scale" "collection-letters-palette-${scale}x" \
    "click 116 9" "click 158 88" "wait 2" "shot ^解の一覧$"
done
LETTERS=1 PALETTE=1 PLAY=1 shoot 1 "letters-palette-background-1x" "${looks[@]}" "wait 1"
