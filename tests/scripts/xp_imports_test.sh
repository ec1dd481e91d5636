#!/usr/bin/env bash
# Builds a 32-bit module for each name, importing that alone, and sees what the check of the imports
# for Windows XP says of it: only a name on the list passes.
#
#   xp_imports_test.sh CHECK_LINKAGE
set -euo pipefail
check=$1
for tool in i686-w64-mingw32-gcc x86_64-w64-mingw32-objdump; do
  command -v "$tool" >/dev/null || exit 77 # skipped: there is no cross compiler
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# A name, and the library that it is refused from, or "-" for one that passes.
cases="
GetTickCount                    -
GetCurrentProcessorNumber       kernel32.dll
GetSystemTimePreciseAsFileTime  kernel32.dll
GetTickCount64                  kernel32.dll
_aligned_malloc                 msvcrt.dll
"

while read -r name _; do
  printf '#include <windows.h>\n#include <malloc.h>\n%s\n' \
    "int __stdcall DllMainCRTStartup(void* a, DWORD b, void* c) { return (INT_PTR)&$name; }" |
    i686-w64-mingw32-gcc -D_WIN32_WINNT=0x0A00 -shared -nostdlib -x c - -o "$folder/$name.dll" \
      -lkernel32 -lmsvcrt
done < <(grep . <<<"$cases")
said=$("$check" --xp "$folder"/*.dll 2>&1) || true

failures=0
while read -r name library; do
  refusal="$folder/$name.dll imports $name from $library, which is not in scripts/xp-imports.txt"
  if [[ $library == - && $said == *"$folder/$name.dll"* ]]; then
    echo "$name was refused"
  elif [[ $library != - && $said != *"$refusal"* ]]; then
    echo "$name was not refused from $library"
  else
    continue
  fi
  failures=$((failures + 1))
done < <(grep . <<<"$cases")
[[ $failures == 0 ]] || echo "the check said: $said"
echo "$failures failed"
exit $((failures > 0))
