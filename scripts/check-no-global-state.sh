#!/bin/bash
# Checks that the program is handed its machine rather than reaching for one:
# nothing outside src/pc calls pc::Machine::Current() (tests included: they
# hold the machine they made), and the program layer keeps no mutable state at
# file scope. Exits 1 and names each offending line otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
if grep -rn --include='*.h' --include='*.cpp' 'Machine::Current()' src tests bench fuzz tools |
  grep -v '^src/pc/'; then
  echo "only src/pc may reach the current machine" >&2
  status=1
fi

# A variable at namespace scope in the program's folders must be constant.
# Anything declared at the start of a line that is not a declaration of a
# type, function, constant or alias is suspect; the patterns below are what
# such a variable looks like in this code base.
program="src/app src/browser src/mainscreen src/viewer src/recognize src/ansi src/platform src/images"
if grep -rnE --include='*.cpp' --include='*.h' \
  '^(static |extern |inline )*(uint8_t|uint16_t|uint32_t|int32_t|int64_t|uint64_t|int|bool|char|std::string|std::string_view|[a-z]+::[A-Z][A-Za-z]*|[A-Z][A-Za-z]*(<[^>]*>)?)\*? [A-Za-z_]+(( = [^;(]*)?;| =$)' \
  $program; then
  echo "mutable state at file scope in the program" >&2
  status=1
fi
exit $status
