#!/usr/bin/env bash
# Gives the Wine prefix (WINEPREFIX) the fonts that Windows has and the programs use, above all
# "MS Sans Serif", the windows' design font: Debian's fonts-wine holds Wine's own, but this Wine
# does not find them where they are, only in the prefix's Fonts folder.
set -euo pipefail
: "${WINEPREFIX:?}"
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
