#!/usr/bin/env bash
# The installer as a user meets it, in a Wine prefix of its own on the display given (DISPLAY):
# the silent install puts the programs, their libraries, the Start menu shortcut and, asked for,
# a desktop shortcut in place,
# with the entry under installed apps and, asked for, tald-names on the user's PATH; the
# installed program shows its window, Alt+R changes it, Alt+A opens About, Alt+P the picker,
# Alt+X asks before it exits and Enter (Yes) ends it; a build whose resource says 9.8.7.6 shows
# another About window; the silent uninstall then leaves nothing of it behind.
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
"$(dirname "$0")/wine-fonts.sh"
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
install_dir=$user_dir/AppData/Local/Programs/$title
install_win='C:\users\'"$(id -un)"'\AppData\Local\Programs\'"$title"
shortcut=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/$title.lnk
desktop_shortcut=$user_dir/Desktop/$title.lnk
# Wine links the prefix's Desktop to the home folder of whoever runs the tests: a folder of the
# prefix's own instead, for the desktop shortcut.
rm -f "$user_dir/Desktop"
mkdir -p "$user_dir/Desktop"

# What the user's part of the prefix holds, to compare after the uninstall.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./users/*/Temp -prune -o -print | sort)
}
# A registry value as `reg query` shows it, or nothing.
reg_value() {
  { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
probe() { wine "$tests/tald_window_probe.exe" "$@" 2>/dev/null | tr -d '\r'; }
# The programs run in a Wine desktop of its own, which draws the windows' frames as Windows
# does; keys go to it, and Wine hands them to the active window.
desktop=
keys() {
  [ -n "$desktop" ] || desktop=$(xdotool search --name "Wine desktop" | head -1)
  [ -n "$desktop" ] || return 1
  xdotool windowfocus --sync "$desktop" 2>/dev/null || true
  xdotool key --delay 150 "$@"
}
# A picture of the window whose probe line (or output: its first "window" line) is given, cut
# from the desktop's; kept in TALD_WINDOWS_SHOTS when that is set.
pictures=$work/pictures
mkdir -p "$pictures"
picture() {
  local geometry
  geometry=$(grep -m1 '^window' <<<"$2" | cut -f2)
  [ -n "$desktop" ] || desktop=$(xdotool search --name "Wine desktop" | head -1)
  import -window "$desktop" "$pictures/desktop.png"
  convert "$pictures/desktop.png" -crop "$geometry" +repage "$pictures/$1.png"
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    cp "$pictures/$1.png" "$shots/"
  fi
}
different_pictures() { ! same_picture "$@"; }
same_picture() {
  [ "$(compare -metric AE "$pictures/$1.png" "$pictures/$2.png" null: 2>&1 || true)" = 0 ]
}
wait_gone() {
  for _ in $(seq 1 "$2"); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.5
  done
  return 1
}

wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 800x600 /f >/dev/null
wineserver -w

before=$(snapshot)
path_before=$(reg_value 'HKCU\Environment' Path)

echo "== silent install, with tald-names on the PATH and a desktop shortcut"
wine "$setup" /S /PATH=1 /DESKTOP=1
wineserver -w
for file in tald-name-generator.exe tald-names.exe uninstall.exe Qt6Core.dll Qt6Gui.dll \
  Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
  translations/qtbase_de.qm translations/qtbase_es.qm translations/qtbase_fr.qm \
  translations/qtbase_it.qm translations/qtbase_pl.qm; do
  check "installed $file" test -f "$install_dir/$file"
done
check "Start menu shortcut" test -f "$shortcut"
check "desktop shortcut" test -f "$desktop_shortcut"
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
# Wine cannot read Qt 6's windows from another process as a screen reader on Windows does, so
# what a window shows is judged from its picture: a change where a change must come. What the
# About window makes of the resource is the window tests' part (about_tests, under Wine).
# What Explorer's Details and Task Manager show for each program, read with Windows' own API.
for program in "tald-name-generator|$title" "tald-names|tald-names, the $title's command line"; do
  description=${program#*|}
  program=${program%%|*}
  check "$program.exe's resource says 1.0.0.12" \
    test "$(probe --file-version "$install_win\\$program.exe")" = 1.0.0.12
  strings=$(probe --version-strings "$install_win\\$program.exe")
  for field in "FileDescription=$description" "ProductName=$title" ProductVersion=1.0.0.12 \
    FileVersion=1.0.0.12 "CompanyName=The TALD Name Generator developers"; do
    check "$program.exe: $field" grep -qxF "$field" <<<"$strings"
  done
done
wine "$install_win\\tald-name-generator.exe" &
program_pid=$!
main=$(probe "$title" 60) || true
check "a window titled \"$title\"" test "$(grep -c '^window' <<<"$main")" = 1
check "the main window has a taskbar button" grep -q $'^window\t.*\ttaskbar$' <<<"$main"
sleep 1
picture main-before "$main"
keys alt+r
sleep 2
picture main-window "$main"
check "Alt+R puts a name in the box" different_pictures main-before main-window

keys alt+a
about=$(probe "$title" 20)
check "Alt+A opens About, over the main window" test "$(grep -c '^window' <<<"$about")" = 2
sleep 1
about_geometry=$(grep '^window' <<<"$about" | grep -vxF "$(grep '^window' <<<"$main")" | head -1)
picture about-window "$about_geometry"
check "About has no taskbar button of its own" grep -q $'\tno-taskbar$' <<<"$about_geometry"
keys Return
sleep 1
check "Enter closes About" test "$(probe "$title" | grep -c '^window')" = 1

keys alt+p
picker=$(probe "Forename?" 20) || true
check "Alt+P opens the picker" grep -q '^window' <<<"$picker"
sleep 1
picture picker-dialog "$picker"
check "the picker has no taskbar button of its own" \
  grep -q $'^window\t.*\tno-taskbar$' <<<"$picker"
keys Tab Down shift+Tab Return
sleep 1
keys Tab Down shift+Tab Return
sleep 1

keys alt+x
confirm=$(probe Confirm 20) || true
check "Alt+X asks first (a window titled \"Confirm\")" grep -q '^window' <<<"$confirm"
sleep 1
picture exit-question "$confirm"
keys Return
check "Yes ends the program" wait_gone "$program_pid" 40
program_pid=

echo "== a build whose resource says 9.8.7.6"
cp "$tests/tald_name_generator_9_8_7_6.exe" "$install_dir/version-probe.exe"
check "its resource says 9.8.7.6" \
  test "$(probe --file-version "$install_win\\version-probe.exe")" = 9.8.7.6
wine "$install_win\\version-probe.exe" &
program_pid=$!
probe "$title" 60 >/dev/null || true
sleep 1
keys alt+a
about2=$(probe "$title" 20)
sleep 1
picture about-window-9.8.7.6 "$(grep '^window' <<<"$about2" | grep -vxF "$(grep '^window' <<<"$main")" | head -1)"
check "its About window differs from 1.0.0.12's" different_pictures about-window about-window-9.8.7.6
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
check "the shortcuts removed" test ! -e "$shortcut" -a ! -e "$desktop_shortcut"
check "the installed-apps entry removed" test -z "$(reg_value "$uninstall_key" DisplayName)"
check "the PATH as it was" test "$(reg_value 'HKCU\Environment' Path)" = "$path_before"
after=$(snapshot)
check "nothing left in the prefix's files" test "$before" = "$after"
[ "$before" = "$after" ] || diff <(echo "$before") <(echo "$after") | head -20

exit $failed
