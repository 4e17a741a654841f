#!/usr/bin/env bash
# Started the way a player starts it (no SDL_AUDIODRIVER), the program
# chooses its sound driver without a word on stderr, sound card or not;
# and with the sound of the settings on, a new game's clips do not make
# it speak either. Once with the environment it is given, once in a
# session whose sound servers have died and left their sockets behind
# (the client libraries installed, no server answering).
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa

# juega_sin_ruido DESCRIPCION [ARGUMENTOS DE env...]: a start, a new game and a
# roll, then SIGTERM; the program says nothing on stdout or stderr.
juega_sin_ruido() {
    local texto=$1
    shift
    NUM_ARRANQUE=$((NUM_ARRANQUE + 1))
    escribe_config "$INI" tipos=1111 pausa=1 sonido=1 velocidad=100
    mueve $((LADO / 2)) $((LADO / 2))
    env -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER "$@" LSAN_OPTIONS="$LSAN_E2E" ASAN_OPTIONS="$ASAN_E2E" SDL_VIDEODRIVER=x11 \
        HOME="$T/casa" XDG_DATA_HOME="$T/datos" "$PROG/parchis" \
        >"$T/parchis.$NUM_ARRANQUE.out" 2>"$T/parchis.$NUM_ARRANQUE.err" &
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
    [ "$RC" -eq 0 ] || falla "$texto: el programa termina con el código $RC"
    [ ! -s "$T/parchis.$NUM_ARRANQUE.err" ] || falla "$texto: stderr no está vacío: $(head -20 "$T/parchis.$NUM_ARRANQUE.err")"
    [ ! -s "$T/parchis.$NUM_ARRANQUE.out" ] || falla "$texto: stdout no está vacío: $(head -20 "$T/parchis.$NUM_ARRANQUE.out")"
    echo "$texto: nada en stderr"
}

juega_sin_ruido "sin SDL_AUDIODRIVER"

# The sockets' files stay, nobody listens on them.
SESION=$T/sesion
mkdir -p "$SESION/pulse"
chmod 700 "$SESION"
python3 -c 'import socket, sys
for ruta in sys.argv[1:]: socket.socket(socket.AF_UNIX).bind(ruta)' "$SESION/pipewire-0" "$SESION/pulse/native"
[ -S "$SESION/pipewire-0" ] && [ -S "$SESION/pulse/native" ] || falla "no se hacen los sockets de la sesión"
juega_sin_ruido "servidores muertos" -u PULSE_SERVER -u PIPEWIRE_REMOTE -u PIPEWIRE_RUNTIME_DIR -u PULSE_RUNTIME_PATH \
    XDG_RUNTIME_DIR="$SESION"
