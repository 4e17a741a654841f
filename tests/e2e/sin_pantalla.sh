#!/usr/bin/env bash
# Without a display the program says so in one line on stderr and ends
# with code 1, writing nothing in its folder. Argument: the video driver
# asked for, or "ninguno" to leave SDL to choose.
source "$(dirname "$0")/arnes.sh"
driver=$1

prepara_programa
# A session always has its runtime folder; without one libwayland, probed
# by SDL, prints a line of its own. An empty one: no compositor's socket
# (wayland-0 is tried when WAYLAND_DISPLAY is unset).
mkdir -p "$T/runtime" && chmod 700 "$T/runtime"
pide=(-u SDL_VIDEODRIVER)
[ "$driver" != ninguno ] && pide=(SDL_VIDEODRIVER="$driver")
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY "${pide[@]}" XDG_RUNTIME_DIR="$T/runtime" LSAN_OPTIONS="$LSAN_E2E" SDL_AUDIODRIVER=dummy \
    HOME="$T/casa" XDG_DATA_HOME="$T/datos" timeout 10 "$PROG/parchis" >"$T/out" 2>"$T/err" || rc=$?
echo "stderr: $(cat "$T/err")"
[ "$rc" -eq 1 ] || falla "código de salida $rc, no 1"
[ "$(wc -l <"$T/err")" -eq 1 ] || falla "stderr no es una línea: $(cat "$T/err")"
[ "$(cat "$T/err")" = "parchis: no se puede abrir la pantalla (¿falta la variable DISPLAY o WAYLAND_DISPLAY?)" ] ||
    falla "el mensaje no nombra DISPLAY y WAYLAND_DISPLAY: $(cat "$T/err")"
[ ! -s "$T/out" ] || falla "escribe en stdout: $(cat "$T/out")"
[ "$(ls -A "$PROG")" = parchis ] || falla "escribe en su carpeta: $(ls -A "$PROG")"
[ -z "$(find "$T/datos" "$T/casa" -mindepth 1)" ] || falla "escribe en la carpeta del usuario: $(find "$T/datos" "$T/casa" -mindepth 1)"
echo "sin pantalla: correcto"
