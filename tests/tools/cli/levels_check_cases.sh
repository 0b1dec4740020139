#!/bin/sh
# `levels check` agrees with the game: the game's board (11 x 17) and the packaged templates by
# default, a refusal when the templates cannot be found, a report of ids of neither kind, and a
# private work folder so two checks of the pack can run at once.
#   levels_check_cases.sh LEVELS_TOOL ASSETS_DIR PACK
set -u
levels=$1 assets=$2 pack=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # expect STATUS TEXT-IN-OUTPUT -- command...
  want=$1 text=$2
  shift 3
  out=$("$@" 2>&1)
  got=$?
  if [ "$got" -ne "$want" ] || ! printf '%s' "$out" | grep -qF -- "$text"; then
    echo "FAILED: $* -> status $got, wanted $want with \"$text\":"
    printf '%s\n' "$out" | head -5
    failures=$((failures + 1))
  fi
}
# A level of W x H cells, the first one naming $3.
level() {
  cells=$(( $1 * $2 ))
  json="{\"crystall\":false,\"boss\":\"\",\"blocks\":[{\"id\":\"$3\"}"
  i=1
  while [ "$i" -lt "$cells" ]; do json="$json,{\"id\":\"\"}"; i=$((i + 1)); done
  printf '%s' "$json]}" > "$work/plain.json"
  "$levels" encode "$work/plain.json" -o "$4"
}
mkdir -p "$work/good" "$work/small" "$work/typo" "$work/kind"
level 11 17 block_blue "$work/good/001.json"
level 11 11 block_blue "$work/small/001.json"
level 11 17 block_bleu "$work/typo/001.json"
level 11 17 bhock_pink_hp2 "$work/kind/001.json"

expect 0 "1 level files, 0 bad" -- "$levels" check "$work/good" --assets "$assets"
expect 1 "has 121 cells, the board needs 187" -- "$levels" check "$work/small" --assets "$assets"
expect 1 "unknown block template \"block_bleu\"" -- "$levels" check "$work/typo" --assets "$assets"
expect 1 "cell (0, 0) names \"bhock_pink_hp2\", neither a block nor an item" -- "$levels" check "$work/kind" --assets "$assets"
expect 1 "no \"Block\" templates under $work/none" -- "$levels" check "$work/good" --assets "$work/none"

# Two checks of the pack at once.
"$levels" check "$pack" > "$work/a.out" 2>&1 & a=$!
"$levels" check "$pack" > "$work/b.out" 2>&1 & b=$!
wait $a || { echo "FAILED: first of two checks at once:"; cat "$work/a.out"; failures=$((failures + 1)); }
wait $b || { echo "FAILED: second of two checks at once:"; cat "$work/b.out"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "levels check: all cases hold"
exit "$failures"
