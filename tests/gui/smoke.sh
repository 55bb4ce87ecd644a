#!/usr/bin/env bash
# Starts the real program on a virtual display and uses it as a user would: opens the About
# window and closes it, picks a name from the picker's two lists, adds a file of races of one's
# own from the name box's menu, rolls a name of one of them and adds it to the used names, then
# asks to exit with the Exit button, answers the question with Yes and checks that the program
# then ends cleanly.
#
#   smoke.sh PROGRAM [WRAPPER...]   e.g. smoke.sh tald-name-generator valgrind --error-exitcode=99
#
# With a wrapper the program runs under it, and the wrapper's exit status is the program's.
set -euo pipefail

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  export SMOKE_INSIDE_XVFB=1
  # -noreset: each xdotool poll below is a client of its own, and when the last client leaves,
  # the server resets and drops every connection still being set up. The program, slow to
  # start under valgrind, would lose its own mid-handshake and die of SIGPIPE.
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi
program=$1
shift
# A program under a wrapper such as valgrind takes many times longer to answer.
patience=${SMOKE_PATIENCE:-1}

export XDG_RUNTIME_DIR=$(mktemp -d)
# Settings of its own, naming a file of used names (not there yet: the first name makes it).
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
# In a folder with a blank (typed into the file dialog below; the window's tests take names
# with letters of other languages, which xdotool types too slowly under a wrapper).
campaign="$XDG_RUNTIME_DIR/my campaign"
mkdir -p "$XDG_CONFIG_HOME/TALD" "$campaign"
cp "$(dirname "$0")/../cli/fixtures/own-races.json" "$campaign/races.json"
printf '[usedNames]\nfile=%s\n' "$campaign/used.txt" >"$XDG_CONFIG_HOME/TALD/TALD Name Generator.ini"
"$@" "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The geometry "WxH+X+Y" of the shown top-level window with this title (and size, when given).
window() {
  local pattern id
  pattern="^$(sed 's/[][\\.^$*+?(){}|]/\\&/g' <<<"$1")\$"
  for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
    (
      eval "$(xdotool getwindowgeometry --shell "$id")"
      echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
    ) | grep -E "^${2:-[0-9]+x[0-9]+}\+" || true
  done | head -n 1
}

wait_for() {
  for _ in $(seq 1 $((100 * patience))); do
    geometry=$(window "$@")
    if [ -n "$geometry" ]; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

wait_gone() {
  for _ in $(seq 1 $((100 * patience))); do
    [ -z "$(window "$@")" ] && return 0
    sleep 0.1
  done
  return 1
}

# Clicks at (x, y) inside the window whose geometry wait_for last found.
click() {
  local left top
  left=$(cut -d+ -f2 <<<"$geometry")
  top=$(cut -d+ -f3 <<<"$geometry")
  xdotool mousemove $((left + $1)) $((top + $2)) click 1
  sleep 0.3
}

# Waits for what has no window title to wait for (a menu coming up), longer under a wrapper.
settle() {
  sleep "$(awk -v s="$1" -v p="$patience" 'BEGIN { print s * p }')"
}

fail() {
  echo "$1"
  exit 1
}

main="TALD Name Generator"
wait_for "$main" '307x[0-9]+' || fail "no main window came up"
echo "main window $geometry"
main_geometry=$geometry
# Designed for four races in 195 pixels; each race more of ours adds a row of 20 to the height,
# and moves what lies below the Race group down by as much.
grow=$(($(cut -dx -f2 <<<"${geometry%%+*}") - 195))
[ "$grow" -ge 0 ] && [ $((grow % 20)) -eq 0 ] || fail "the main window is $geometry, not 307x195 and a row of 20 pixels for each race more"

# About: 215 + 43 across and 135 + 12 down; its OK button at 314 + 37, 205 + 12.
click 258 147
wait_for "$main" 394x234 || fail "About did not open"
echo "the About window came up: $geometry"
click 351 217
wait_gone "$main" 394x234 || fail "About did not close with OK"
echo "the About window closed"

# Pick a Name: the first row of each list (180 + 20, 10 + 6), then OK (45 + 38, 135 + 12).
geometry=$main_geometry
click 258 47
wait_for "Forename?" || fail "Pick a Name showed no forenames"
click 200 16
click 83 147
wait_for "Armin who?" || fail "the picker did not go on to the surnames of the forename picked"
click 200 16
click 83 147
wait_gone "Armin who?" || fail "the picker did not close after the surname"
echo "a name was picked from both lists"

# Your tables, from the name box's menu (a right click, then its access key Y), and a file
# added by typing its name into the file dialog; its two races make the window 40 pixels
# taller. The keyboard goes to the window under the pointer.
geometry=$main_geometry
left=$(cut -d+ -f2 <<<"$geometry")
top=$(cut -d+ -f3 <<<"$geometry")
xdotool mousemove $((left + 100)) $((top + 15)) click 3
settle 0.5
xdotool key y
wait_for "Your tables" || fail "the name box's menu did not open Your tables"
tables_geometry=$geometry
xdotool mousemove $(($(cut -d+ -f2 <<<"$geometry") + 100)) $(($(cut -d+ -f3 <<<"$geometry") + 200))
xdotool key alt+a
wait_for "Add a file of tables" || fail "Add a file did not ask for the file"
# The dialog may show before it takes keys (it reads the folder first): the name is typed
# again, over what came of it, until the dialog takes it.
for _ in 1 2 3; do
  xdotool mousemove $(($(cut -d+ -f2 <<<"$geometry") + 20)) $(($(cut -d+ -f3 <<<"$geometry") + 20))
  settle 1
  xdotool key ctrl+a
  xdotool type --delay $((20 * patience)) "$campaign/races.json"
  xdotool key Return
  wait_gone "Add a file of tables" && break
done
[ -z "$(window "Add a file of tables")" ] || fail "the file dialog did not take the file"
wait_for "$main" "307x$((235 + grow))" || fail "the races of the file did not come into the Race group"
echo "a file of races was added: $geometry"
# Close: 369 + 40 across and 208 + 10 down.
geometry=$tables_geometry
click 409 218
wait_gone "Your tables" || fail "Your tables did not close"

# Orc, the first race of the file (the fifth in 141 pixels with our four), then Random Name,
# then Add to used names.
wait_for "$main" "307x$((235 + grow))"
main_geometry=$geometry
click 20 $((141 + grow))
click 258 17
xdotool mousemove $((left + 100)) $((top + 15)) click 3
settle 0.5
xdotool key n
for _ in $(seq 1 $((50 * patience))); do
  [ -s "$campaign/used.txt" ] && break
  sleep 0.1
done
grep -qxE '(Gash|Grub|Ruk|Skab) (of the Broken Tusk|Bonebiter)' "$campaign/used.txt" ||
  fail "the name added to the used names is no Orc's: $(cat "$campaign/used.txt" 2>/dev/null)"
echo "an Orc's name was rolled and added to the used names: $(cat "$campaign/used.txt")"
grep -q "races.json" "$XDG_CONFIG_HOME/TALD/TALD Name Generator.ini" ||
  fail "the file added is not in the settings"

# Exit: 215 + 43 across and 165 + 12 down.
geometry=$main_geometry
click 258 177
wait_for "Confirm" || fail "Exit did not ask before ending"
kill -0 "$pid" || fail "the program ended without waiting for an answer"
echo "the exit question came up"

# Yes is the box's default button; with no window manager the keyboard goes
# to the window under the pointer.
click 20 20
xdotool key Return
for _ in $(seq 1 $((50 * patience))); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program did not end after Yes"
fi
trap - EXIT
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "the program ended after Yes"
