#!/usr/bin/env bash
# Runs accessibility.py against the real program on a virtual display, with a session bus
# and an accessibility bus of its own, so that nothing on the machine is read or disturbed:
# the session bus starts the accessibility bus on the first request for it, and both end
# when this script does. The whole run is bounded by a timeout, so a window that never
# answers cannot hold up the test suite.
#
#   accessibility.sh PROGRAM [de]
set -euo pipefail

if [ -z "${ACCESSIBILITY_INSIDE:-}" ]; then
  export ACCESSIBILITY_INSIDE=1
  exec timeout --kill-after=5 "${ACCESSIBILITY_TIMEOUT:-60}" dbus-run-session -- "$0" "$@"
fi

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
# Xvfb picks a free display number itself and writes it once it is ready, so runs side by
# side cannot take the same display; -noreset, so that a client leaving while the program is
# still connecting does not reset the server under it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
  [ -s "$runtime/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$runtime/xvfb.log"; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$runtime/display")"

# Qt speaks to the accessibility bus only when asked, or when it sees a screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's Python: the accessibility bindings are packaged for it alone.
/usr/bin/python3 "$(dirname "$0")/accessibility.py" "$@"
