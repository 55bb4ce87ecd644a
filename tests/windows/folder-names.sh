#!/usr/bin/env bash
# tald-names for Windows takes files and folders named in any script, as Linux's does: tables,
# a table, names to exclude and a folder to write into, in folders and files named in Cyrillic,
# Polish and Greek, give Linux's names and files, and its messages name such a file in UTF-8;
# and a program copied into such a folder reads its own version there.
#
#   tests/windows/folder-names.sh WINE-RUN WINDOWS-TALD-NAMES.exe LINUX-TALD-NAMES OWN-VERSION.exe
set -euo pipefail
wine_run=$1
windows=$2
linux=$3
own_version=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
win() { printf 'Z:%s' "${1//\//\\}"; }

dir="$work/Игры Таблицы/Łódź i Kraków/Ζεύς"
mkdir -p "$dir"
"$linux" tables --format json >"$dir/tabele-ąę.json"
printf 'Zoë\nŁucjan\nΑθηνάς\nЁлкин\n' >"$dir/имена.txt"
"$linux" --seed 5 -n 40 >"$dir/wykluczone όνομα.txt"

# One run of each with the same arguments, @ standing for the folder: Linux's path for Linux's
# tald-names, the Windows path for the other, whose output then names Linux's path again.
same() {
  local args=("$@") want got windows_dir
  windows_dir=$(win "$dir")
  want=$("$linux" "${args[@]//@/$dir}" 2>&1; echo "status $?")
  got=$("$here/lf-lines.sh" "$wine_run" "$windows" "${args[@]//@/$windows_dir}" 2>&1
    echo "status $?")
  got=${got//$'\r'/}
  got=${got//"$windows_dir"/$dir}
  if [ "$want" = "$got" ]; then echo "ok: tald-names ${args[*]}"; else
    echo "FAILED: tald-names ${args[*]}"
    diff <(echo "$want") <(echo "$got") | head -5 || true
    failed=1
  fi
}

same --tables "@/tabele-ąę.json" --seed 3 -n 20 --region kislev
same --table "EmpireMaleForenames=@/имена.txt" --seed 4 -n 20
same --exclude "@/wykluczone όνομα.txt" --seed 5 -n 60 --unique
same --table "EmpireMaleForenames=@/нет файла.txt" --seed 4
same tables --tables "@/tabele-ąę.json" EmpireSurnames

# A file for each table, in a folder it makes: Linux's files, byte for byte.
"$linux" tables --format foundry --output-dir "$work/linux" EmpireSurnames KislevSurnames
"$wine_run" "$windows" tables --format foundry --output-dir "$(win "$dir/Wyniki Ωμέγα")" \
  EmpireSurnames KislevSurnames
if diff -r "$work/linux" "$dir/Wyniki Ωμέγα" >/dev/null; then
  echo "ok: --output-dir into a folder named in Greek"
else
  echo "FAILED: --output-dir into a folder named in Greek"
  ls -R "$dir" | head
  failed=1
fi

# The version the About window shows, read by the program from its own file.
cp "$own_version" "$dir/wersja-версия.exe"
got=$("$wine_run" "$(win "$dir/wersja-версия.exe")" | tr -d '\r')
if [ "$got" = 1.0.0.12 ]; then echo "ok: the own version read in such a folder"; else
  echo "FAILED: the own version read in such a folder: '$got'"
  failed=1
fi

exit $failed
