#!/usr/bin/env bash
# Fails when a source file includes a header of a room above its own. The
# rooms, from the ground up; a file may include its own room and the rooms
# listed before it:
ROOMS=(runtime ui windows lexicon sentence dictionary preparation fianalyser enfi fien analysis postedit driver shell app)
#   check_include_rooms.sh <src folder>
set -euo pipefail
SRC=${1:-$(dirname "$0")/../src}
declare -A RANK
for i in "${!ROOMS[@]}"; do RANK[${ROOMS[$i]}]=$i; done

status=0
while IFS= read -r -d '' file; do
  rel=${file#"$SRC"/}
  room=${rel%%/*}
  if [[ -z ${RANK[$room]+x} ]]; then
    echo "$rel: folder '$room' is not a room of the layout"
    status=1
    continue
  fi
  while IFS= read -r included; do
    target=${included%%/*}
    [[ $included == */* ]] || continue
    if [[ -z ${RANK[$target]+x} ]]; then
      continue
    fi
    if ((RANK[$target] > RANK[$room])); then
      echo "$rel includes $included: room '$target' stands above '$room'"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$SRC" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
exit $status
