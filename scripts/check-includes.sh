#!/bin/bash
# Checks that every include under src/ follows the layers:
#   pc <- platform <- {images, recognize, ansi} <- {mainscreen, viewer} <- app,
#   with recognize <- browser <- {mainscreen, viewer}
# and host <- {pc, pixels}; cli and pixels stand alone and app uses cli; print, on
# pixels, sits on top beside main(), and nothing includes it. The build refuses most wrong includes
# already; this also catches a header that only higher layers happen to
# include, and names the offending line. Exits 1 when an include runs up a layer or sideways.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A may_use=(
  [pc]="pc"
  [host]="host pc pixels"
  [platform]="platform pc"
  [images]="images platform pc"
  [recognize]="recognize platform pc"
  [ansi]="ansi platform pc"
  [browser]="browser recognize platform pc"
  [mainscreen]="mainscreen images recognize ansi browser platform pc"
  [viewer]="viewer images recognize ansi browser platform pc"
  [cli]="cli"
  [app]="app mainscreen viewer images recognize ansi browser platform pc cli"
  [pixels]="pixels"
  [print]="print ansi recognize platform pc host cli pixels"
)
# main() is where the program meets the terminal and the printer.
declare -A may_also_use=([app/main.cpp]="host print")

status=0
while IFS= read -r file; do
  folder=${file%%/*}
  allowed=" ${may_use[$folder]:-} ${may_also_use[$file]:-} "
  if [ "$allowed" = "   " ]; then
    echo "$file: folder $folder has no place in the layers" >&2
    status=1
    continue
  fi
  while IFS=: read -r line include; do
    target=${include#*\"}
    target=${target%%\"*}
    used=${target%%/*}
    if [[ $target != */* || $target == ../* || $allowed != *" $used "* ]]; then
      echo "$file:$line: $folder may not include \"$target\"" >&2
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)
exit $status
