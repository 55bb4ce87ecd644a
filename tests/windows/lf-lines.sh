#!/usr/bin/env bash
# Runs a command and passes its standard output on with CRLF line ends made LF, keeping the
# command's exit status: a Windows program's text compared with Linux's.
set -uo pipefail
"$@" | sed 's/\r$//'
exit "${PIPESTATUS[0]}"
