#!/usr/bin/env bash
# Starts the real program on a virtual display, waits for its main window,
# asks it to exit with the Exit button, answers the question with Yes and
# checks that the program then ends cleanly.
set -euo pipefail
program=$1

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  export SMOKE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program"
fi

export XDG_RUNTIME_DIR=$(mktemp -d)
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window_appears() {
  for _ in $(seq 1 100); do
    if xwininfo -root -tree | grep -q "\"$1\""; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

window_appears "TALD Name Generator" || { echo "no main window came up"; exit 1; }
geometry=$(xwininfo -name "TALD Name Generator")
left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
echo "main window ${width}x${height} at ${left},${top}"
[ "$width" = 307 ] && [ "$height" = 195 ] || { echo "main window has the wrong size"; exit 1; }

# The Exit button, 215 + 43 across and 165 + 12 down in the window.
xdotool mousemove $((left + 258)) $((top + 177)) click 1
window_appears "Confirm" || { echo "Exit did not ask before ending"; exit 1; }
kill -0 "$pid" || { echo "the program ended without waiting for an answer"; exit 1; }
echo "the exit question came up"

# Yes is the box's default button; with no window manager the keyboard goes
# to the window under the pointer.
question=$(xwininfo -name "Confirm")
qleft=$(awk '/Absolute upper-left X/ {print $4}' <<<"$question")
qtop=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$question")
xdotool mousemove $((qleft + 20)) $((qtop + 20))
sleep 0.2
xdotool key Return
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after Yes"
  exit 1
fi
trap - EXIT
wait "$pid"
echo "the program ended after Yes"
