#!/usr/bin/env bash
# vuxa-count as a user runs it: regions from files, standard input and codes, with the lines it
# prints and its exit status; input that is no region ends with status 2, nothing on standard
# output and one line on standard error; --tilings prints tilings that cover the region.
#   tests/count/count_test.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# check NAME STATUS EXPECTED STDIN ARGS...: runs the program with STDIN on its standard input;
# its exit status must be STATUS and its standard output exactly the lines EXPECTED. Standard
# error must be one line holding ERROR_SAYS when that is set, else empty.
check() {
  local name=$1 status=$2 expected=$3 input=$4
  shift 4
  local actual code
  actual=$(printf '%s' "$input" | "$program" "$@" 2>"$scratch/err")
  code=$?
  [[ $code -eq $status ]] || fail "$name: exit status $code, not $status ($(cat "$scratch/err"))"
  [[ $actual == "$expected" ]] || fail "$name: printed
$actual
not
$expected"
  if [[ -n ${ERROR_SAYS:-} ]]; then
    [[ $(wc -l <"$scratch/err") -eq 1 ]] && grep -qF -- "$ERROR_SAYS" "$scratch/err" ||
      fail "$name: standard error is not one line saying '$ERROR_SAYS': $(cat "$scratch/err")"
  else
    [[ ! -s $scratch/err ]] || fail "$name: standard error: $(cat "$scratch/err")"
  fi
}

# The 8 x 8 with holes at (2,3), (3,5), (4,2) and (5,4), rows and columns from 0.
holes='########
########
###.####
#####.##
##.#####
####.###
########
########
'
printf '%s' "$holes" >"$scratch/holes.txt"
# The same region mirrored left to right and turned a quarter: the same board.
rev <"$scratch/holes.txt" >"$scratch/mirrored.txt"
for column in 1 2 3 4 5 6 7 8; do cut -c$column "$scratch/holes.txt" | tr -d '\n'; echo; done \
  >"$scratch/turned.txt"
holes_lines='code 77ZZZZFQZVXZZZYG
cells 60
symmetries 4
tilings 504
classes 126'
# Codes are shared between players, so a board's code never changes: the 6 x 10's is pinned.
board_lines='code 95ZZZZZZZZZZZZK
cells 60
symmetries 4
tilings 9356
classes 2339'
# The 6 x 10 drawn upright, with CRLF line ends, trailing blanks and blank lines around it.
upright=$'\r\n  \r\n'
for row in 1 2 3 4 5 6 7 8 9 10; do upright+=$'###### \t\r\n'; done
upright+=$'\r\n'
# 59 cells: the 6 x 10 without a corner.
short=$'.#########\n##########\n##########\n##########\n##########\n##########\n'

check "holes from a file" 0 "$holes_lines" "" "$scratch/holes.txt"
check "holes mirrored" 0 "$holes_lines" "" "$scratch/mirrored.txt"
check "holes turned, from standard input" 0 "$holes_lines" "$(cat "$scratch/turned.txt")"
check "holes from '-'" 0 "$holes_lines" "$holes" -
check "holes by its code, typed loosely" 0 "$holes_lines" "" --code 77zz-zzfq-zvxz-zzyg
check "6 x 10 upright with CRLF" 0 "$board_lines" "$upright"
check "6 x 10 by its code" 0 "$board_lines" "" --code=95ZZZZZZZZZZZZK
# 60 cells without a tiling: parts of 57 and 3 cells say why (the first part in the code's
# orientation); two 2 x 15 strips, whose parts are of fives but have no room for the F, T, V, W,
# X or Z, are simply counted.
three=$'###\n\n'"$(printf '##########\n%.0s' 1 2 3 4 5)"$'\n#######...\n'
strips=$'###############\n###############\n\n###############\n###############\n'
ERROR_SAYS="has 57 cells, not a multiple of 5" check "parts of 3 and 57 cells" 0 \
  $'code 97ZRZZZZZZZZZZ00W06\ncells 60\nsymmetries 1\ntilings 0\nclasses 0' "$three"
check "two strips" 0 $'code E4ZZZZZZ000ZZZZZZP\ncells 60\nsymmetries 4\ntilings 0\nclasses 0' "$strips"
ERROR_SAYS="has 59" check "59 cells" 0 \
  $'code 95ZZZZZZZZZZZY5\ncells 59\nsymmetries 1\ntilings 0\nclasses 0' "$short"

ERROR_SAYS="standard input:2:3: 'x'" check "a bad character" 2 "" $'##\n##x#\n'
ERROR_SAYS="byte 0x09" check "a tab inside a row" 2 "" $'#\t#\n'
ERROR_SAYS="over 20 x 20" check "a box 21 wide" 2 "" $'#...................#\n'
ERROR_SAYS="over 20 x 20" check "a box 21 tall" 2 "" "$(printf '#\n%.0s' {1..21})"
ERROR_SAYS="no cell" check "an empty input" 2 "" ""
ERROR_SAYS="no cell" check "gaps only" 2 "" $'...\n\n..\n'
ERROR_SAYS="$scratch/none.txt: No such file" check "a missing file" 2 "" "" "$scratch/none.txt"
ERROR_SAYS="Is a directory" check "a directory" 2 "" "" "$scratch"
ERROR_SAYS="does not agree" check "a mistyped code" 2 "" "" --code 77ZZZZFQZVXZZZYH
ERROR_SAYS="does not agree" check "two characters swapped" 2 "" "" --code 77ZZZZQFZVXZZZYG
ERROR_SAYS="no code has" check "a character no code has" 2 "" "" --code 77ZZZUFQZVXZZZYG
ERROR_SAYS="too short or too long" check "a code cut short" 2 "" "" --code 77ZZZZFQZVXZZZ
ERROR_SAYS="over 20 x 20" check "a code's box too large" 2 "" "" --code M0ZZZZ0
ERROR_SAYS="empty" check "an empty code" 2 "" "" --code " - "
ERROR_SAYS="no cell" check "a code without cells" 2 "" "" --code 0000
ERROR_SAYS="unknown option" check "an unknown option" 2 "" "" --count
ERROR_SAYS="one of them" check "a file and a code" 2 "" "" --code 95ZZZZZZZZZZZZK "$scratch/holes.txt"
ERROR_SAYS="needs a code" check "--code alone" 2 "" "" --code

# --tilings on the 3 x 20 (two classes of four): the counts, then each tiling after a blank line
# as three rows of twenty letters, every letter five times; the tilings differ, and tiling 1 is
# tiling 0 mirrored left to right (the numbering's image 1).
"$program" --tilings --code K2ZZZZZZZZZZZZQ >"$scratch/tilings" 2>"$scratch/err"
code=$?
[[ $code -eq 0 && ! -s $scratch/err ]] || fail "--tilings: status $code, $(cat "$scratch/err")"
[[ $(head -5 "$scratch/tilings") == $'code K2ZZZZZZZZZZZZQ\ncells 60\nsymmetries 4\ntilings 8\nclasses 2' &&
  -z $(sed -n 6p "$scratch/tilings") ]] || fail "--tilings: the counts are $(head -6 "$scratch/tilings")"
if ! problem=$(awk '
  BEGIN { n = 0; rows = 0 }
  NR <= 6 { next }
  /^$/ { if (rows != 3) { print "a tiling of " rows " rows"; exit 1 }; finish(); next }
  {
    if (length($0) != 20 || $0 !~ /^[FILNPTUVWXYZ]+$/) { print "row \"" $0 "\""; exit 1 }
    for (i = 1; i <= 20; ++i) count[substr($0, i, 1)]++
    tiling[n] = tiling[n] $0 "\n"; rows++
  }
  function finish(   letter, letters) {
    letters = 0
    for (letter in count) {
      if (count[letter] != 5) { print letter " " count[letter] " times"; exit 1 }
      letters++
    }
    if (letters != 12) { print letters " letters"; exit 1 }
    delete count; rows = 0; n++
  }
  END {
    if (rows != 3) { print "the last tiling has " rows " rows"; exit 1 }
    finish()
    if (n != 8) { print n " tilings"; exit 1 }
    for (i = 0; i < n; ++i) for (j = 0; j < i; ++j)
      if (tiling[i] == tiling[j]) { print "tilings " j " and " i " are the same"; exit 1 }
    split(tiling[0], a, "\n"); split(tiling[1], b, "\n")
    for (r = 1; r <= 3; ++r) {
      mirrored = ""
      for (i = 20; i >= 1; --i) mirrored = mirrored substr(a[r], i, 1)
      if (mirrored != b[r]) { print "tiling 1 is not tiling 0 mirrored"; exit 1 }
    }
  }' "$scratch/tilings"); then
  fail "--tilings: $problem"
fi

# A region with holes prints its gaps as '.', at the code's orientation: the identity of the
# holes is their mirror image (which is also their transpose).
"$program" --tilings "$scratch/holes.txt" >"$scratch/tilings" 2>"$scratch/err"
[[ $(grep -c '' "$scratch/tilings") -eq $((5 + 504 * 9)) ]] ||
  fail "--tilings on the holes: $(grep -c '' "$scratch/tilings") lines"
[[ $(sed -n 7,14p "$scratch/tilings" | tr -c '.\n' '#') == $(cat "$scratch/mirrored.txt") ]] ||
  fail "--tilings on the holes: the first tiling's gaps are not the region's"

# Output that cannot be written is no success.
"$program" --code 95ZZZZZZZZZZZZK >/dev/full 2>"$scratch/err"
code=$?
[[ $code -eq 1 && $(cat "$scratch/err") == *"cannot write"* ]] ||
  fail "a full disk: status $code, $(cat "$scratch/err")"

# --help and --version print and end well.
"$program" --help | grep -q '^Usage: vuxa-count' || fail "--help prints no usage"
[[ $("$program" --version) =~ ^vuxa-count\ [0-9]+\.[0-9]+ ]] || fail "--version: $("$program" --version)"

if [[ $failures -ne 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
