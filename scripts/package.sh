#!/usr/bin/env bash
# Builds the Debian package dist/tald-name-generator_<version>_<arch>.deb: installs what is
# missing, builds both programs in build/package with Debian's hardening flags, and lets
# CPack put the package together (its dependencies come from dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=build/package
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
# The flags only count on the first configure, so a build dir made without them starts anew.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q -- "-fstack-protector-strong" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" >/dev/null
cmake --build "$build" --target tald-name-generator tald-names tald_icons tald_package_files
rm -f dist/tald-name-generator_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls dist/tald-name-generator_*.deb
