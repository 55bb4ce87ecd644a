#!/usr/bin/env bash
# The installer's PATH option against the Paths users have, in a Wine prefix of its own: short,
# absent, past the 1,024 characters of makensis's own strings (1,010 + the folder, 1,030,
# 5,000), holding accented and %VARIABLE% entries, typed REG_SZ or REG_EXPAND_SZ. A silent
# install with /PATH=1 adds the folder at the end and changes nothing else, byte for byte; the
# uninstall takes out that entry alone, also after the user changed the Path around it; a Path
# that cannot be read as text is left exactly as it is by both.
#
#   tests/windows/installer-path.sh SETUP.exe
set -euo pipefail
setup=$1
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tald-path.XXXXXX")
export WINEPREFIX=$work/prefix
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
unset WINEPATH
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else
    echo "FAILED: $what"
    failed=1
  fi
}

wineboot -i >/dev/null 2>&1
wineserver -w
install_win='C:\users\'"$(id -un)"'\AppData\Local\Programs\TALD Name Generator'
env_key='HKCU\Environment'

# The user's Path as "TYPE value" (UTF-8, exactly as stored), or "absent": read from an export
# of the key, since `reg query` passes the text through the console's code page.
path_value() {
  wine reg export "$env_key" "Z:${work//\//\\}\\env.reg" /y >/dev/null 2>&1
  python3 "$here/reg-value.py" "$work/env.reg" Path
}
set_path() { # TYPE VALUE, or "absent"
  wine reg delete "$env_key" /v Path /f >/dev/null 2>&1 || true
  [ "$1" = absent ] || wine reg add "$env_key" /v Path /t "$1" /d "$2" /f >/dev/null
}
install() {
  wine "$setup" /S /PATH=1
  wineserver -w
}
uninstall() {
  wine "$install_win\\uninstall.exe" /S
  wineserver -w
}
# A Path of exactly N characters, of entries like users' own.
path_of() {
  python3 -c '
import sys
n = int(sys.argv[1])
entries = []
i = 0
while sum(len(e) + 1 for e in entries) < n:
    entries.append(["C:\\Program Files\\Outils Générés %d\\bin" % i,
                    "%USERPROFILE%\\AppData\\Local\\Ærø\\Scripts",
                    "D:\\Игры\\Таблицы\\%d" % i, "C:\\Narzędzia\\Łódź"][i % 4])
    i += 1
print(";".join(entries)[:n], end="")' "$1"
}

# Install and uninstall over a Path as given: after the install it is the old value, ";" and
# the folder; after the uninstall, the old value again, of the same type.
round_trip() {
  local label=$1 type=$2 old=$3 expected
  set_path "$type" "$old"
  install
  if [ -z "$old" ] || [[ $old == *";" ]]; then expected=$old$install_win; else
    expected="$old;$install_win"
  fi
  [ "$type" = absent ] && type=REG_EXPAND_SZ
  check "$label: the install adds the folder at the end, nothing else" \
    test "$(path_value)" = "$type $expected"
  uninstall
  [ "$2" = absent ] && type=absent old=
  check "$label: the uninstall gives back the Path as it was" \
    test "$(path_value)" = "$type${old:+ $old}"
}

echo "== the installer's PATH option"
round_trip "no Path" absent ""
round_trip "a short Path" REG_EXPAND_SZ 'C:\Tools;%USERPROFILE%\bin'
round_trip "a REG_SZ Path ending in ;" REG_SZ 'C:\Tools;'
for length in 1010 1030 5000; do
  round_trip "a Path of $length characters" REG_EXPAND_SZ "$(path_of "$length")"
done

# The user adds entries before and after ours once it is in: the uninstall takes out ours and
# leaves theirs, at a length past any fixed buffer.
old=$(path_of 1010)
set_path REG_EXPAND_SZ "$old"
install
grown="C:\\Neu;$old;$install_win;$(path_of 4000)"
set_path REG_EXPAND_SZ "$grown"
uninstall
check "a Path grown to 5,000+ characters: only our entry taken out" \
  test "$(path_value)" = "REG_EXPAND_SZ C:\\Neu;$old;$(path_of 4000)"

# Our folder there before the install, in other letters: neither adds nor takes it out.
old="C:\\Tools;${install_win^^}"
set_path REG_EXPAND_SZ "$old"
install
check "already on the Path: the install leaves it" test "$(path_value)" = "REG_EXPAND_SZ $old"
uninstall
check "already on the Path: the uninstall leaves it" test "$(path_value)" = "REG_EXPAND_SZ $old"

# Not text: left exactly as it is.
set_path REG_DWORD 7
install
check "a Path that is not text: the install leaves it" test "$(path_value)" = "REG_DWORD 7"
set_path REG_DWORD 8
uninstall
check "a Path that is not text: the uninstall leaves it" test "$(path_value)" = "REG_DWORD 8"

exit $failed
