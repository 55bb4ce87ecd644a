#!/usr/bin/env bash
# The desktop program and tald-names for 64-bit Windows, cross-built with mingw-w64 and tested
# under Wine:
#
#   scripts/windows.sh          installs what is missing, builds Qt for Windows once, builds both
#                               programs and makes dist/tald-name-generator-<version>-win64.zip
#                               and dist/tald-name-generator-<version>-win64-setup.exe
#   scripts/windows.sh dist     the same zip and installer with only the two programs built
#                               (no tests), as a release needs
#   scripts/windows.sh qt       only builds (or finds) Qt for Windows and prints its folder
#   scripts/windows.sh test     all of the above, then every Windows test under Wine on Xvfb
#                               (TALD_LINUX_NAMES=<Linux tald-names> to compare with; without
#                               it, one is built in build/windows-linux), with a second
#                               build of the same commit from a clone in another folder,
#                               without the compiler cache, which must give the same bytes
#
# Qt for Windows is built from Debian's own source package of the installed Qt, once, into
# ${TALD_CACHE_DIR:-~/.cache/tald-names}/qt-<version>-mingw64-<hash of how it is configured>;
# later runs, in any clone, reuse it. It is built in a work folder beside it (.qt-build-<hash>)
# and only renamed into place when it is complete, so an interrupted build is never taken for a
# finished one; the next run goes on with the work folder where the build stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
what=${1:-all}
case $what in all | dist | qt | test) ;; *)
  echo "usage: scripts/windows.sh [dist|qt|test]" >&2
  exit 2
  ;;
esac

jobs=${TALD_JOBS:-$(nproc)}
cache=${TALD_CACHE_DIR:-$HOME/.cache/tald-names}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
build=build/windows

# --- what the build needs -------------------------------------------------------------------
scripts/install-deps.sh scripts/windows-packages.txt
[ "$what" = qt ] || scripts/install-deps.sh

# --- Qt for Windows ---------------------------------------------------------------------------
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_upstream=${qt_version%%+*}
# Only what the programs use: Core, Gui, Widgets, Test and the Windows platform plugin. Debian's
# source leaves out the tablet library (src/3rdparty/wintab), hence no tablet events; every
# library Qt can bring along is its own copy, never one of the build machine's.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_MANUAL_TESTS=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_libb2=OFF
)
qt_source_fix='s/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/'
qt_key=$( (
  echo "$qt_version"
  printf '%s\n' "${qt_options[@]}"
  echo "$qt_source_fix"
  dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
) | sha256sum | cut -c1-12)
qt_dir=$cache/qt-$qt_upstream-mingw64-$qt_key

# The temporary folder of a build in progress (GoogleTest and the others), removed on the way
# out. Qt's own work folder is not: it is kept, keyed like Qt's folder, so that a build cut
# short (CI's time limit, a failure elsewhere) goes on where it stopped on the next run.
work=
trap '[ -z "$work" ] || rm -rf "$work"' EXIT
qt_work=$cache/.qt-build-$qt_key

# Unpacks a Debian source package (NAME or NAME=VERSION) into DIR, with SCRATCH (a folder it may
# fill) for apt's lists and the download. apt is given
# lists of its own, the deb-src twins of the machine's own deb entries, so that the machine's
# lists stay as they are and no address is written here.
fetch_source() {
  local package=$1 into=$2 scratch=$3
  local apt=$scratch/apt
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$scratch/download"
  local list
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt/parts/$(basename "$list")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/parts/sources.list"
  fi
  local apt_options=(
    -o Dir::Etc::SourceList="$apt/parts/sources.list"
    -o Dir::Etc::SourceParts="$apt/parts"
    -o Dir::State::Lists="$apt/lists"
    -o Dir::Cache="$apt/cache"
    -o APT::Sandbox::User="$(id -un)"
  )
  touch "$apt/parts/sources.list"
  apt-get "${apt_options[@]}" -qq update
  (cd "$scratch/download" && apt-get "${apt_options[@]}" -qq source --download-only "$package")
  dpkg-source -x "$scratch"/download/"${package%%=*}"_*.dsc "$into" >/dev/null 2>"$scratch/unpack.log" || {
    cat "$scratch/unpack.log" >&2
    exit 1
  }
}

build_qt() {
  local qt=$qt_work # never removed on the way out, unlike "$work"
  mkdir -p "$qt"
  echo "== Qt $qt_version for Windows: building once into $qt_dir (a long build)"
  local started=$SECONDS

  if [ ! -f "$qt/.source-complete" ]; then
    rm -rf "$qt/src" "$qt/build" "$qt/download"
    fetch_source "qt6-base=$qt_version" "$qt/src" "$qt"
    # Qt 6.4 compiles its DirectWrite font database only along with Direct2D, which the program
    # does not use, while the Windows plugin offers it (on request; GDI's is the default)
    # whenever DirectWrite 3 is there: without Direct2D the plugin would not link.
    sed -i "$qt_source_fix" "$qt/src/src/plugins/platforms/windows/qwindowsintegration.cpp"
    rm -rf "$qt/download" "$qt/apt"
    touch "$qt/.source-complete"
  else
    echo "   (going on with the build cut short in $qt)"
  fi

  if [ ! -f "$qt/.configure-complete" ]; then
    cmake -S "$qt/src" -B "$qt/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_INSTALL_PREFIX="$qt/install" \
      "${launcher[@]}" \
      "${qt_options[@]}" >"$qt/configure.log" 2>&1 || {
      tail -40 "$qt/configure.log" >&2
      exit 1
    }
    touch "$qt/.configure-complete"
  fi
  # Thousands of lines of compiler notes about Qt's own code: kept in a log, shown on failure.
  echo "   (about a thousand steps; progress in $qt/build.log)"
  cmake --build "$qt/build" --parallel "$jobs" >>"$qt/build.log" 2>&1 || {
    grep -E -B2 -A12 '^FAILED|error:' "$qt/build.log" | tail -80 >&2
    exit 1
  }
  rm -rf "$qt/install"
  cmake --install "$qt/build" >/dev/null
  echo "$qt_version" >"$qt/install/.tald-qt-complete"
  rm -rf "$qt_dir"
  mv "$qt/install" "$qt_dir"
  rm -rf "$qt"
  echo "== Qt for Windows built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
}

if [ ! -f "$qt_dir/.tald-qt-complete" ]; then
  # One build at a time in the work folder: a second run (CI's Windows stage, another clone)
  # waits for the first and then finds Qt built.
  mkdir -p "$cache"
  exec {qt_lock}>"$qt_work.lock"
  if ! flock -n "$qt_lock"; then
    echo "== waiting for the Qt for Windows build under way in $qt_work"
    flock "$qt_lock"
  fi
  [ -f "$qt_dir/.tald-qt-complete" ] || build_qt
  exec {qt_lock}>&-
fi
if [ "$what" = qt ]; then
  echo "$qt_dir"
  exit 0
fi

# --- GoogleTest, CLI11, JSON and utf8proc for Windows ----------------------------------------------------
# GoogleTest built from Debian's sources; the two header-only libraries copied with their CMake
# files, since the build machine's /usr/include must never be on a Windows compiler's path.
deps_key=$( (
  dpkg-query -W -f='${Package} ${Version}\n' googletest libcli11-dev nlohmann-json3-dev libutf8proc-dev \
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
) | sha256sum | cut -c1-12)
deps_dir=$cache/windows-deps-$deps_key

build_deps() {
  mkdir -p "$cache"
  work=$(mktemp -d "$cache/.deps-build.XXXXXX")
  echo "== GoogleTest, CLI11, JSON and utf8proc for Windows, into $deps_dir"
  cmake -S /usr/src/googletest -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$work/install" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF \
    "${launcher[@]}" >"$work/configure.log" 2>&1 || {
    tail -40 "$work/configure.log" >&2
    exit 1
  }
  cmake --build "$work/build" --parallel "$jobs" >/dev/null
  cmake --install "$work/build" >/dev/null
  mkdir -p "$work/install/include" "$work/install/share/cmake"
  cp -r /usr/include/CLI /usr/include/nlohmann "$work/install/include/"
  cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$work/install/share/cmake/"
  # utf8proc, for the rules of a name's text, from the source of the same version as Linux's.
  fetch_source "utf8proc=$(dpkg-query -W -f='${source:Version}' libutf8proc-dev)" "$work/utf8proc" "$work"
  x86_64-w64-mingw32-gcc-posix -O2 -DUTF8PROC_STATIC -c "$work/utf8proc/utf8proc.c" \
    -o "$work/utf8proc.o"
  mkdir -p "$work/install/lib"
  x86_64-w64-mingw32-ar rcs "$work/install/lib/libutf8proc.a" "$work/utf8proc.o"
  cp "$work/utf8proc/utf8proc.h" "$work/install/include/"
  touch "$work/install/.tald-deps-complete"
  rm -rf "$deps_dir"
  mv "$work/install" "$deps_dir"
  rm -rf "$work"
  work=
}

if [ ! -f "$deps_dir/.tald-deps-complete" ]; then
  build_deps
fi

# --- both programs, and their tests -----------------------------------------------------------
# The tests compare tald-names for Windows with Linux's: the one given, or one built here.
linux_names=
if [ "$what" = test ]; then
  linux_names=${TALD_LINUX_NAMES:-}
  if [ -z "$linux_names" ]; then
    cmake -S . -B build/windows-linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALD_BUILD_GUI=OFF \
      -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
    cmake --build build/windows-linux --parallel "$jobs" --target tald-names
    linux_names=build/windows-linux/cli/tald-names
  fi
  linux_names=$(realpath "$linux_names")
fi

# Release, as users get it; the tests are built beside the programs and run under Wine
# (tests/windows/run-tests.sh), each GoogleTest program as one test.
echo "== building for Windows in $build"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$qt_dir;$deps_dir" -DCMAKE_PREFIX_PATH="$qt_dir;$deps_dir" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine-run.sh" \
  -DTALD_WINDOWS_RUNTIME_PATH="$qt_dir/bin" -DTALD_LINUX_NAMES="$linux_names" \
  "${launcher[@]}" >/dev/null
if [ "$what" = dist ]; then
  cmake --build "$build" --parallel "$jobs" --target tald-name-generator tald-names
else
  cmake --build "$build" --parallel "$jobs"
fi

# --- the zip and the installer ----------------------------------------------------------------
package_value() { sed -n "s/^$1=//p" "$build/windows-package.txt"; }
version=$(package_value VERSION)
name=tald-name-generator-$version-win64
# Where the build put a program (Qt's project set-up gathers them at the top on Windows).
built() { find "$build" -name "$1" -not -path "$build/stage*" -print -quit; }
# Where a program's DLLs come from: Qt's own, then the compilers' runtime. What is in none of
# them is Windows' own.
dll_dirs=("$qt_dir/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

# Copies into the stage's top folder every DLL that these files need, and what those need.
add_dlls() {
  local file dll dir
  for file in "$@"; do
    while read -r dll; do
      [ -e "$stage/$dll" ] && continue
      for dir in "${dll_dirs[@]}"; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$stage/$dll"
          add_dlls "$stage/$dll"
          break
        fi
      done
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
  done
}

# The complete source of the Qt that is shipped, as the LGPL asks: Debian's source package of
# it and the line changed, in a zip made once for each Qt build and given out beside the
# installer.
qt_source=$cache/qt-$qt_upstream-source-$qt_key.zip
if [ ! -f "$qt_source" ]; then
  echo "== the source of Qt $qt_version, for the zip beside the installer"
  work=$(mktemp -d "$cache/.qt-source.XXXXXX")
  mkdir -p "$work/src/qt6-base-$qt_version"
  fetch_source "qt6-base=$qt_version" "$work/unpacked" "$work"
  cp "$work"/download/qt6-base_* "$work/src/qt6-base-$qt_version/"
  cp "$work/unpacked/src/plugins/platforms/windows/qwindowsintegration.cpp" "$work/original.cpp"
  sed "$qt_source_fix" "$work/original.cpp" >"$work/patched.cpp"
  (cd "$work" && diff -u --label a/src/plugins/platforms/windows/qwindowsintegration.cpp \
    --label b/src/plugins/platforms/windows/qwindowsintegration.cpp original.cpp patched.cpp \
    >"src/qt6-base-$qt_version/tald-windows.patch") || [ $? = 1 ]
  {
    echo "The Qt libraries of the TALD Name Generator for Windows were built from Debian's"
    echo "source package qt6-base, version $qt_version (the files qt6-base_* here), unpacked"
    echo "with dpkg-source -x, with the change in tald-windows.patch applied, and configured"
    echo "for mingw-w64 by scripts/windows.sh of the program's own source with these options:"
    printf '  %s\n' "${qt_options[@]}"
  } | sed 's/$/\r/' >"$work/src/qt6-base-$qt_version/README.txt"
  # The times of Debian's upload, so that every machine makes the same zip.
  find "$work/src" -exec touch -h \
    -d "@$(dpkg-parsechangelog -l "$work/unpacked/debian/changelog" -S Timestamp)" {} +
  find "$work/src" -type d -exec chmod 755 {} +
  find "$work/src" -type f -exec chmod 644 {} +
  (cd "$work/src" && find . -mindepth 1 | LC_ALL=C sort | TZ=UTC zip -qX -@ "$work/source.zip")
  mv "$work/source.zip" "$qt_source"
  rm -rf "$work"
  work=
fi

# Every build of one commit gives the same bytes: the commit's time stands for every time the
# files hold (strip writes SOURCE_DATE_EPOCH into each program and library), and the zip lists
# its entries in one order.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}

# Puts the zip, the installer, Qt's source and their SHA-256 sums into the folder DIST, from a
# stage made afresh in STAGE-ROOT.
package() {
  local dist=$1 stage_root=$2
  stage=$stage_root/$name
  rm -rf "$stage_root"
  mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses" "$dist"
  cp "$(built tald-name-generator.exe)" "$(built tald-names.exe)" "$stage/"
  cp "$qt_dir/plugins/platforms/qwindows.dll" "$stage/platforms/"
  cp "$qt_dir/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
  add_dlls "$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll
  # Qt's own texts (Yes, No, the file dialog) in each language the windows speak, which the
  # program looks for in "translations" beside it: Debian's catalogues of the same Qt version,
  # the same files for every platform.
  mkdir -p "$stage/translations"
  local catalogue
  for catalogue in translations/tald_*.ts; do
    catalogue=${catalogue#translations/tald_}
    cp "/usr/share/qt6/translations/qtbase_${catalogue%.ts}.qm" "$stage/translations/"
  done
  x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
  # The licences of everything shipped, with Windows line ends so that any editor shows them.
  to_crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
  cp "$build/windows-copyright.txt" "$stage/licenses/tald-name-generator.txt"
  to_crlf /usr/share/doc/libqt6core6/copyright "$stage/licenses/qt.txt"
  to_crlf /usr/share/doc/qt6-translations-l10n/copyright "$stage/licenses/qt-translations.txt"
  to_crlf /usr/share/common-licenses/LGPL-3 "$stage/licenses/LGPL-3.txt"
  to_crlf /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
  to_crlf /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64.txt"
  to_crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime.txt"
  to_crlf /usr/share/doc/libutf8proc-dev/copyright "$stage/licenses/utf8proc.txt"
  to_crlf /usr/share/doc/libcli11-dev/copyright "$stage/licenses/cli11.txt"
  to_crlf /usr/share/doc/nlohmann-json3-dev/copyright "$stage/licenses/nlohmann-json.txt"
  to_crlf packaging/windows/licenses.txt "$stage/licenses/README.txt"
  sed -i "s/@QT_VERSION@/$qt_version/; s/@QT_SOURCE@/$name-qt-source.zip/" \
    "$stage/licenses/README.txt"
  find "$stage_root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  # The zip keeps each entry's Unix mode, which cp and mkdir took from the builder's umask: one
  # mode for every folder and one for every file, whoever builds.
  find "$stage_root" -type d -exec chmod 755 {} +
  find "$stage_root" -type f -exec chmod 644 {} +

  rm -f "$dist/$name.zip" "$dist/$name-setup.exe" "$dist/$name-qt-source.zip"
  (cd "$stage_root" && find "$name" | LC_ALL=C sort | TZ=UTC zip -qX -@ "$dist/$name.zip")

  # The installer's file list and its uninstaller's, from the stage: the uninstaller deletes
  # exactly these files and then their folders, deepest first, if they are empty.
  local nsis_files=$stage_root/files.nsh nsis_unfiles=$stage_root/unfiles.nsh dir sub file rel
  : >"$nsis_files"
  : >"$nsis_unfiles"
  while read -r dir; do
    sub=${dir#.}
    sub=${sub#/}
    echo "SetOutPath \"\$INSTDIR$([ -n "$sub" ] && printf '\\%s' "$(winpath "$sub")")\"" >>"$nsis_files"
    while read -r file; do
      echo "File \"$file\"" >>"$nsis_files"
      rel=${file#"$stage"/}
      echo "Delete \"\$INSTDIR\\$(winpath "$rel")\"" >>"$nsis_unfiles"
    done < <(find "$stage/$sub" -maxdepth 1 -type f | LC_ALL=C sort)
  done < <(cd "$stage" && find . -type d | LC_ALL=C sort)
  echo 'SetOutPath "$INSTDIR"' >>"$nsis_files"
  (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
    echo "RMDir \"\$INSTDIR\\$(winpath "${dir#./}")\"" >>"$nsis_unfiles"
  done
  local size_kb
  size_kb=$(du -sk --apparent-size "$stage" | cut -f1)
  makensis -V2 -NOCD \
    -DVERSION="$version" -DPUBLISHER="$(package_value PUBLISHER)" \
    -DCOPYRIGHT="$(package_value COPYRIGHT)" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$dist/$name-setup.exe" -DFILES="$nsis_files" -DUNFILES="$nsis_unfiles" \
    -DICON="$(built tald-name-generator.ico)" \
    packaging/windows/installer.nsi
  cp "$qt_source" "$dist/$name-qt-source.zip"
  (cd "$dist" && sha256sum "$name.zip" "$name-setup.exe" "$name-qt-source.zip" \
    >"$name-SHA256SUMS.txt")
}
winpath() { printf '%s' "${1//\//\\}"; }

echo "== packaging $name"
package "$root/dist" "$root/$build/stage"
ls -l "dist/$name.zip" "dist/$name-setup.exe" "dist/$name-qt-source.zip"

if [ "$what" = test ]; then
  # Packed again a little later, from a stage made afresh: the same bytes.
  echo "== packed twice: the same bytes"
  sleep 2
  package "$root/$build/dist-again" "$root/$build/stage-again"
  if ! cmp "dist/$name-SHA256SUMS.txt" "$build/dist-again/$name-SHA256SUMS.txt"; then
    diff "dist/$name-SHA256SUMS.txt" "$build/dist-again/$name-SHA256SUMS.txt" >&2 || true
    echo "FAILED: two packings of one build differ" >&2
    exit 1
  fi
  echo "ok: two packings of one build are the same bytes"
  rm -rf "$build/dist-again" "$build/stage-again"
fi

if [ "$what" = test ]; then
  # Built again from a clone of the same commit, in another folder and without the compiler
  # cache: the same bytes for both programs and every file beside them, the zip and the
  # installer. Qt's DLLs come from the one Qt build in the cache, the same by construction.
  echo "== built twice, from two clones of one commit: the same bytes"
  again=$root/$build-again
  rm -rf "$again"
  git clone -q --no-checkout "$root" "$again/tald-names"
  git -C "$again/tald-names" checkout -q --detach "$(git rev-parse HEAD)"
  # A developer's changes not yet committed go along (CI's tree has none); new files, not yet
  # added, do not, and would show as a difference.
  if ! git diff --quiet HEAD; then
    git diff --binary HEAD | git -C "$again/tald-names" apply
  fi
  started=$SECONDS
  (cd "$again/tald-names" && CCACHE_DISABLE=1 TALD_CACHE_DIR=$cache scripts/windows.sh dist) \
    >"$again.log" 2>&1 || {
    tail -40 "$again.log" >&2
    echo "FAILED: the second build did not finish (log: $again.log)" >&2
    exit 1
  }
  if ! diff -r "$build/stage/$name" "$again/tald-names/$build/stage/$name" >&2 ||
    ! cmp "dist/$name-SHA256SUMS.txt" "$again/tald-names/dist/$name-SHA256SUMS.txt"; then
    diff "dist/$name-SHA256SUMS.txt" "$again/tald-names/dist/$name-SHA256SUMS.txt" >&2 || true
    echo "FAILED: two builds of one commit differ (the second is in $again)" >&2
    exit 1
  fi
  echo "ok: the second build, $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s," \
    "gave the same bytes"
  rm -rf "$again" "$again.log"

  tests/windows/run-tests.sh "$build" "dist/$name-setup.exe" \
    "$(dirname "$(built tald_window_probe.exe)")"
fi
