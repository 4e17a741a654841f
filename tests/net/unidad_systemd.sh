#!/usr/bin/env bash
# The shipped systemd unit is one systemd accepts, with the built program in
# place of the installed one. Its manual page is not installed here, so its
# Documentation= line is left out of the check. Skipped (77) without
# systemd-analyze.
set -euo pipefail
unidad=$1
util=$2
command -v systemd-analyze >/dev/null || { echo "Se omite: no hay systemd-analyze"; exit 77; }
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
sed -e "s|/usr/local/bin/parchis-util|$util|" -e '/^Documentation=/d' "$unidad" >"$trabajo/parchis-anfitrion.service"
grep -q '^ExecStart=.* anfitrion --carpeta ${STATE_DIRECTORY} ' "$trabajo/parchis-anfitrion.service"
systemd-analyze verify "$trabajo/parchis-anfitrion.service"
# The options it gives are ones the program takes.
opciones=$(sed -n 's/^ExecStart=[^ ]* anfitrion //p' "$trabajo/parchis-anfitrion.service" | sed 's/${STATE_DIRECTORY}/CARPETA/')
ayuda=$("$util" help anfitrion)
for o in $opciones; do
  case $o in --*) grep -q -- "$o" <<<"$ayuda" || { echo "FALLO: $o no es una opción de anfitrion" >&2; exit 1; } ;; esac
done
