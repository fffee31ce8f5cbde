#!/usr/bin/env bash
# Checks the shape of src/ and fails when it is broken:
# - folders outside windows/ and widgets/ include no Qt header and no header
#   of a windows/ or widgets/ folder (tw_core builds without Qt);
# - a folder includes only its own subsystem and the subsystems below it.
# The layers, lowest first. A file may include its own subsystem's folders
# and those of lower layers, never those of its own layer's other
# subsystems or of a higher layer. This table is the one place they are
# written down (the README's Layout section says them in words).
layers=(
  "platform"                           # numbers and text, database, files; our own widgets
  "engine"                             # subsystem 1, the rating engine, and its windows
  "quotes"                             # subsystem 2, shipment entry and the quote, its windows
  "pricing billoflading utilities"     # subsystems 3 to 5, each on its own
  "app"                                # the program: builds the table of their windows
)
top=${1:-.}
cd "$top" || exit 2

declare -A rank
for i in "${!layers[@]}"; do
  for subsystem in ${layers[$i]}; do rank[$subsystem]=$i; done
done

status=0
qt=$(find src/platform src/engine src/quotes src/pricing src/billoflading src/utilities \
       -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null \
     | grep -v -E '/(windows|widgets)/' \
     | xargs -r grep -n -E '^\s*#\s*include\s*([<"]Q[A-Za-z]|"[a-z]+/(windows|widgets)/)' 2>/dev/null)
if [ -n "$qt" ]; then
  echo "Qt headers or window headers in Qt-free folders:" >&2
  echo "$qt" >&2
  status=1
fi

upward=""
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  rest=${rest#*:}
  included=$(sed -E 's/^\s*#\s*include\s*"([^"]+)".*/\1/' <<<"$rest")
  from=$(cut -d/ -f2 <<<"$file")
  to=${included%%/*}
  [ "$included" = "$to" ] && continue        # a header beside the file
  [ -z "${rank[$to]+x}" ] && continue          # not a folder of src/ (ui_*.h, ...)
  [ -z "${rank[$from]+x}" ] && continue
  if [ "$from" != "$to" ] && [ "${rank[$to]}" -ge "${rank[$from]}" ]; then
    upward+="$hit"$'\n'
  fi
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 \
           | xargs -0 -r grep -n -E '^\s*#\s*include\s*"[^"]+"' 2>/dev/null)
if [ -n "$upward" ]; then
  echo "Includes of a subsystem beside or above the including one:" >&2
  printf '%s' "$upward" >&2
  status=1
fi
exit $status
