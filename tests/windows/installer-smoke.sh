#!/usr/bin/env bash
# The installer as a user meets it, in a Wine prefix of its own on the display given (DISPLAY):
# the silent install puts the programs, their libraries and the Start menu shortcut in place,
# with the entry under installed apps and, asked for, tald-names on the user's PATH; the
# installed program shows its window, Alt+R puts a name of the selected race in the box, About
# shows the version read from the program's own file (and 9.8.7.6 for a build whose resource
# says so), Alt+X asks before it exits; the silent uninstall then leaves nothing of it behind.
#
#   tests/windows/installer-smoke.sh SETUP.exe TESTS-BUILD-DIR
#
# TESTS-BUILD-DIR holds tald_window_probe.exe and tald_name_generator_9_8_7_6.exe.
# TALD_WINDOWS_SHOTS=<folder> keeps a screenshot of each window there.
set -euo pipefail
setup=$1
tests=$(cd "$2" && pwd)
: "${DISPLAY:?needs a display}"
shots=${TALD_WINDOWS_SHOTS:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/tald-setup.XXXXXX")
export WINEPREFIX=$work/prefix
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# The installed programs must find their libraries beside them, and nowhere else.
unset WINEPATH
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

title="TALD Name Generator"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TaldNameGenerator'
wineboot -i >/dev/null 2>&1
wineserver -w
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
install_dir=$user_dir/AppData/Local/Programs/$title
install_win='C:\users\'"$(id -un)"'\AppData\Local\Programs\'"$title"
shortcut=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/$title.lnk

# What the user's part of the prefix holds, to compare after the uninstall.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./users/*/Temp -prune -o -print | sort)
}
# A registry value as `reg query` shows it, or nothing.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
probe() { wine "$tests/tald_window_probe.exe" "$@" 2>&1 | tr -d '\r'; }
# The programs run in a Wine desktop of its own, which draws the windows' frames as Windows
# does; keys go to it, and Wine hands them to the active window.
desktop=
keys() {
  [ -n "$desktop" ] || desktop=$(xdotool search --name "Wine desktop" | head -1)
  [ -n "$desktop" ] || return 1
  xdotool windowfocus --sync "$desktop" 2>/dev/null || true
  xdotool key --delay 150 "$@"
}
# A screenshot of the window whose probe output is given (its first "window" line), cut from
# the desktop's.
shot() {
  [ -n "$shots" ] || return 0
  local geometry
  geometry=$(grep -m1 '^window' <<<"$2" | cut -f2)
  [ -n "$desktop" ] || desktop=$(xdotool search --name "Wine desktop" | head -1)
  mkdir -p "$shots"
  import -window "$desktop" "$shots/$1-desktop.png"
  if [ -n "$geometry" ]; then
    convert "$shots/$1-desktop.png" -crop "$geometry" +repage "$shots/$1.png"
    rm -f "$shots/$1-desktop.png"
  fi
}
wait_gone() {
  for _ in $(seq 1 "$2"); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.5
  done
  return 1
}
# The texts of the elements of this role in a probe's output, one a line.
field() { grep -P "^\d+\t$2\t" <<<"$1" | cut -f"${3:-3}"; }

wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 800x600 /f >/dev/null
wineserver -w

before=$(snapshot)
path_before=$(reg_value 'HKCU\Environment' Path)

echo "== silent install, with tald-names on the PATH"
wine "$setup" /S /PATH=1
wineserver -w
for file in tald-name-generator.exe tald-names.exe uninstall.exe Qt6Core.dll Qt6Gui.dll \
  Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  check "installed $file" test -f "$install_dir/$file"
done
check "Start menu shortcut" test -f "$shortcut"
check "installed apps: name" test "$(reg_value "$uninstall_key" DisplayName)" = "$title"
check "installed apps: version" test "$(reg_value "$uninstall_key" DisplayVersion)" = 1.0.0.12
check "installed apps: publisher" test -n "$(reg_value "$uninstall_key" Publisher)"
check "installed apps: uninstaller" \
  test "$(reg_value "$uninstall_key" UninstallString)" = "\"$install_win\\uninstall.exe\""
path_after=$(reg_value 'HKCU\Environment' Path)
check "tald-names on the PATH" grep -qiF ";$install_win;" <<<";$path_after;"
check "installed tald-names runs from its folder" \
  test "$(wine "$install_win\\tald-names.exe" --dice 8,1 --region norsca | tr -d '\r')" = \
  "Rolf Adorf"

echo "== the installed program"
wine "$install_win\\tald-name-generator.exe" &
program_pid=$!
main=$(probe "$title" 60) || true
check "a window titled \"$title\"" grep -q '^window' <<<"$main"
check "the name box starts empty" test -z "$(field "$main" 'editable text' 4)"
keys alt+r
sleep 2
main=$(probe "$title")
name=$(field "$main" 'editable text' 4 | head -1)
race=$(grep -P '\tradio button\t.*\tchecked$' <<<"$main" | cut -f3 | paste -sd, -)
echo "   Alt+R: \"$name\" ($race)"
# The selected race at the start is Human, male, of the Empire: a forename of the Empire's
# men and one of its surnames.
entries() { wine "$install_win\\tald-names.exe" tables "$1" | tr -d '\r' | tail -n +2 | cut -f2; }
forenames=$(entries EmpireMaleForenameTable)
surnames=$(entries EmpireSurnames)
is_name() {
  python3 -c 'import sys; name, f, s = sys.argv[1:]
sys.exit(not any(name == a + " " + b for a in f.splitlines() for b in s.splitlines()))' \
    "$1" "$2" "$3"
}
check "Human, Male and The Empire chosen at the start" test "$race" = "Human,Male,The Empire"
check "Alt+R puts a name of the race in the box" is_name "$name" "$forenames" "$surnames"
shot main-window "$main"

keys alt+a
sleep 2
about=$(probe "$title")
check "About shows \"Version: 1.0.0.12\"" grep -qF $'\tVersion: 1.0.0.12\t' <<<"$about"
shot about-window "$(awk '/^window/{n++} n==2' <<<"$about")"
keys Return
sleep 1

keys alt+p
picker=$(probe "Forename?")
check "Alt+P opens the picker" grep -q '^window' <<<"$picker"
shot picker-dialog "$picker"
keys Tab Down shift+Tab Return
sleep 1
keys Tab Down shift+Tab Return
sleep 1

keys alt+x
confirm=$(probe Confirm)
check "Alt+X asks \"Are you sure you want to Exit?\"" \
  grep -qF "Are you sure you want to Exit?" <<<"$confirm"
shot exit-question "$confirm"
keys Return
check "Yes ends the program" wait_gone "$program_pid" 40
program_pid=

echo "== a build whose resource says 9.8.7.6"
cp "$tests/tald_name_generator_9_8_7_6.exe" "$install_dir/version-probe.exe"
wine "$install_win\\version-probe.exe" &
program_pid=$!
probe "$title" 60 >/dev/null || true
keys alt+a
sleep 2
check "About shows \"Version: 9.8.7.6\"" grep -qF $'\tVersion: 9.8.7.6\t' <<<"$(probe "$title")"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=
wineserver -k
wineserver -w
rm -f "$install_dir/version-probe.exe"

echo "== silent uninstall"
# The uninstaller runs a copy of itself from the temporary folder and returns at once; the
# server ends when that copy has.
wine "$install_win\\uninstall.exe" /S
wineserver -w
check "every installed file removed" test ! -e "$install_dir"
check "the shortcut removed" test ! -e "$shortcut"
check "the installed-apps entry removed" test -z "$(reg_value "$uninstall_key" DisplayName)"
check "the PATH as it was" test "$(reg_value 'HKCU\Environment' Path)" = "$path_before"
after=$(snapshot)
check "nothing left in the prefix's files" test "$before" = "$after"
[ "$before" = "$after" ] || diff <(echo "$before") <(echo "$after") | head -20

exit $failed
