#!/usr/bin/env bash
# Builds the Debian packages dist/tald-name-generator_<version>_<arch>.deb and, beside it, the
# library's dist/libtald-names-dev_<version>_<arch>.deb: installs what is missing, builds both
# programs and the library in build/package (the package preset) with Debian's hardening flags,
# and lets CPack put the packages together (their dependencies come from dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Debian's hardening flags, which the package preset hands to the compiler and the linker.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
cmake --preset package >/dev/null
cmake --build --preset package
rm -f dist/tald-name-generator_*.deb dist/libtald-names-dev_*.deb
cpack --preset package >/dev/null
ls dist/tald-name-generator_*.deb dist/libtald-names-dev_*.deb
