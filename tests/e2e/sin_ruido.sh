#!/usr/bin/env bash
# Started the way a player starts it (no SDL_AUDIODRIVER), the program
# chooses its sound driver without a word on stderr, sound card or not;
# and with the sound of the settings on, a new game's clips do not make
# it speak either.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 sonido=1 velocidad=100
env -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER LSAN_OPTIONS="$LSAN_E2E" ASAN_OPTIONS="$ASAN_E2E" SDL_VIDEODRIVER=x11 \
    HOME="$T/casa" XDG_DATA_HOME="$T/datos" "$PROG/parchis" >"$T/parchis.1.out" 2>"$T/parchis.1.err" &
PID=$!
PIDS+=("$PID")
espera_ventana
foco
espera 30 "la ventana principal con sus seis botones" botones_visibles
mueve 300 300
tecla n
espera_dialogo 4 2
tecla Return
sorteo
tira_y_espera
kill -TERM "$PID"
termina_espera
[ "$RC" -eq 0 ] || falla "el programa termina con el código $RC"
[ ! -s "$T/parchis.1.err" ] || falla "stderr no está vacío: $(head -20 "$T/parchis.1.err")"
[ ! -s "$T/parchis.1.out" ] || falla "stdout no está vacío: $(head -20 "$T/parchis.1.out")"
echo "sin SDL_AUDIODRIVER: nada en stderr"
