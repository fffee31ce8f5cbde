#!/usr/bin/env bash
# Lists Qt includes in folders that must stay Qt-free; fails when there are any.
# Windows and widgets live in windows/ and widgets/ folders, which may use Qt.
top=${1:-.}
cd "$top" || exit 2
hits=$(find src/platform src/engine src/quotes src/pricing src/billoflading src/utilities \
         -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null \
       | grep -v -E '/(windows|widgets)/' \
       | xargs -r grep -n -E '^\s*#\s*include\s*[<"]Q[A-Za-z]' 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Qt headers in Qt-free folders:" >&2
  echo "$hits" >&2
  exit 1
fi
exit 0
