#!/usr/bin/env bash
# The real program's command line, with no display at all: --help and
# --version answer on stdout with status 0, anything else gives one line on
# stderr and status 2; none of them writes a file or opens a window.
set -uo pipefail
programa=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/programa" "$tmp/datos" "$tmp/casa"
cp "$programa" "$tmp/programa/parchis"

# ejecuta ARGUMENTOS...: RC, OUT and ERR of a run without a display.
ejecuta() {
    RC=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$tmp/datos" HOME="$tmp/casa" \
        timeout 10 "$tmp/programa/parchis" "$@" >"$tmp/out" 2>"$tmp/err" || RC=$?
    OUT=$(cat "$tmp/out")
    ERR=$(cat "$tmp/err")
}

ejecuta --help
[ "$RC" == 0 ] || falla "--help: código $RC"
[[ $OUT == "Uso: parchis [--help | --version]"* ]] || falla "--help: $OUT"
grep -qF -- '--version' <<<"$OUT" || falla "--help no nombra --version"
[ -z "$ERR" ] || falla "--help escribe en stderr: $ERR"

ejecuta --version
[ "$RC" == 0 ] || falla "--version: código $RC"
primera=$(head -1 "$tmp/out")
[[ $primera =~ ^parchis\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || falla "--version: $primera"
grep -qF 'GPLv3+' <<<"$OUT" || falla "--version sin la licencia: $OUT"
[ -z "$ERR" ] || falla "--version escribe en stderr: $ERR"

# What cannot be written is a failure: one line on stderr, a status that is not 0.
for opcion in --help --version; do
    RC=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$tmp/datos" HOME="$tmp/casa" \
        timeout 10 "$tmp/programa/parchis" "$opcion" >/dev/full 2>"$tmp/err" || RC=$?
    [ "$RC" != 0 ] || falla "$opcion >/dev/full: código 0"
    [ "$RC" != 124 ] || falla "$opcion >/dev/full: no termina"
    [ "$(wc -l <"$tmp/err")" == 1 ] || falla "$opcion >/dev/full: stderr no es una línea: $(cat "$tmp/err")"
done

for malo in --ayuda -x fichero.ini ''; do
    ejecuta "$malo"
    [ "$RC" == 2 ] || falla "«$malo»: código $RC, no 2"
    [ -z "$OUT" ] || falla "«$malo» escribe en stdout: $OUT"
    [ "$(wc -l <"$tmp/err")" == 1 ] || falla "«$malo»: stderr no es una línea: $ERR"
    grep -qF "«$malo»" <<<"$ERR" || falla "«$malo»: stderr no lo nombra: $ERR"
done

# --une: an address that cannot be one is refused before any display or
# network; a good one without a display ends as the game does there.
for malo in pc:0 pc:65536 '[::1'; do
    ejecuta --une "$malo"
    [ "$RC" == 2 ] || falla "--une «$malo»: código $RC, no 2"
    [ "$(wc -l <"$tmp/err")" == 1 ] || falla "--une «$malo»: stderr no es una línea: $ERR"
    grep -qF "«$malo»" <<<"$ERR" || falla "--une «$malo»: stderr no lo nombra: $ERR"
done
ejecuta --une 127.0.0.1:24680
[ "$RC" == 1 ] || falla "--une sin pantalla: código $RC, no 1"
grep -qF 'DISPLAY' <<<"$ERR" || falla "--une sin pantalla no dice que falta: $ERR"

[ "$(ls -A "$tmp/programa")" == parchis ] || falla "escribe en su carpeta: $(ls -A "$tmp/programa")"
[ -z "$(find "$tmp/datos" "$tmp/casa" -mindepth 1)" ] || falla "escribe en la carpeta del usuario"

[ "$fallos" == 0 ] && echo "línea de órdenes: todo bien"
[ "$fallos" == 0 ]
