#!/usr/bin/env bash
# Builds the Debian package dist/tald-name-generator_<version>_<arch>.deb: installs what is
# missing, builds both programs in build/package (the package preset) with Debian's hardening
# flags, and lets CPack put the package together (its dependencies come from dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Debian's hardening flags, which the package preset hands to the compiler and the linker.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
cmake --preset package >/dev/null
cmake --build --preset package
rm -f dist/tald-name-generator_*.deb
cpack --preset package >/dev/null
ls dist/tald-name-generator_*.deb
