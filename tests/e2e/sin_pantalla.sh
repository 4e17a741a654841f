#!/usr/bin/env bash
# Without a display the program says so in one line on stderr and ends
# with code 1, writing nothing in its folder. Argument: the video driver
# asked for, or "ninguno" to leave SDL to choose.
source "$(dirname "$0")/arnes.sh"
driver=$1

prepara_programa
rc=0
if [ "$driver" != ninguno ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS="$LSAN_E2E" SDL_VIDEODRIVER="$driver" SDL_AUDIODRIVER=dummy HOME="$T/casa" \
        XDG_DATA_HOME="$T/datos" timeout 10 "$PROG/parchis" >"$T/out" 2>"$T/err" || rc=$?
else
    # A session always has its runtime folder; without one libwayland,
    # probed by SDL, prints a line of its own.
    mkdir -p "$T/runtime" && chmod 700 "$T/runtime"
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$T/runtime" LSAN_OPTIONS="$LSAN_E2E" SDL_AUDIODRIVER=dummy HOME="$T/casa" \
        XDG_DATA_HOME="$T/datos" timeout 10 "$PROG/parchis" >"$T/out" 2>"$T/err" || rc=$?
fi
echo "stderr: $(cat "$T/err")"
[ "$rc" -eq 1 ] || falla "código de salida $rc, no 1"
[ "$(wc -l <"$T/err")" -eq 1 ] || falla "stderr no es una línea: $(cat "$T/err")"
[ ! -s "$T/out" ] || falla "escribe en stdout: $(cat "$T/out")"
[ "$(ls -A "$PROG")" = parchis ] || falla "escribe en su carpeta: $(ls -A "$PROG")"
[ -z "$(find "$T/datos" "$T/casa" -mindepth 1)" ] || falla "escribe en la carpeta del usuario: $(find "$T/datos" "$T/casa" -mindepth 1)"
echo "sin pantalla: correcto"
