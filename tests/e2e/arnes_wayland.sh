# Helpers for the tests under a Wayland compositor, sourced after arnes.sh:
# weston with its x11 backend on the test's Xvfb, one output the size of
# the X screen at (0, 0). Its output is what the X screen shows, and what
# xdotool sends to its window is its seat's input, so the harness's
# screenshots, probes and clicks work as on plain X. Weston draws the
# pointer into its output: the pointer is parked in the strip before a
# picture is compared.

command -v weston >/dev/null || { echo "falta weston: prueba omitida"; exit 77; }

WESTON_PID=""
WESTON_VENTANA=""
SOCKET_WAYLAND=wayland-parchis
XWAYLAND=""

# inicia_weston [xwayland]: the compositor on the test's X server, with
# XWayland when asked (XWAYLAND is then its DISPLAY). No screen blanking.
inicia_weston() {
    mkdir -p "$T/runtime" && chmod 700 "$T/runtime"
    local extra=()
    [ "${1:-}" = xwayland ] && extra=(--xwayland)
    XDG_RUNTIME_DIR="$T/runtime" weston -B x11-backend.so --width="$ANCHO" --height="$ALTO" --use-pixman --no-config \
        --idle-time=0 --socket="$SOCKET_WAYLAND" --log="$T/weston.log" "${extra[@]}" >"$T/weston.out" 2>&1 &
    WESTON_PID=$!
    PIDS+=("$WESTON_PID")
    espera_weston "su conexión" test -S "$T/runtime/$SOCKET_WAYLAND"
    espera_weston "su ventana en el servidor X" ventana_weston
    WESTON_VENTANA=$(sed -nE '/x11 output [0-9]+x[0-9]+, window id/ { s/.*window id ([0-9]+).*/\1/p; q }' "$T/weston.log")
    if [ "${1:-}" = xwayland ]; then
        espera_weston "XWayland" grep -q 'xserver listening on display' "$T/weston.log"
        XWAYLAND=$(sed -nE 's/.*xserver listening on display (:[0-9]+).*/\1/p' "$T/weston.log" | tail -1)
    fi
    # Keys reach the compositor through its X window.
    timeout 5 xdotool windowfocus --sync "$WESTON_VENTANA" || falla "no se puede dar el foco a weston"
    # Weston moves its pointer by the X pointer's steps from where it last
    # entered its window, which it covers from the start: the pointer goes
    # out and in again where it is, so both stand at the same place.
    "$SONDA" cruza
    aparca_puntero
}
ventana_weston() { grep -q 'x11 output [0-9]*x[0-9]*, window id' "$T/weston.log"; }

# espera_weston DESCRIPCION ORDEN...: as espera, while weston runs.
espera_weston() {
    local texto=$1 fin=$((SECONDS + 30))
    shift
    while ! "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -ge "$fin" ] && { cat "$T/weston.log" >&2; falla "espera agotada: weston, $texto"; }
        kill -0 "$WESTON_PID" 2>/dev/null || { cat "$T/weston.log" "$T/weston.out" >&2; falla "weston terminó esperando $texto"; }
        sleep 0.05
    done
}

# termina_weston: the compositor ends as at the end of a session.
termina_weston() {
    [ -n "$WESTON_PID" ] || return 0
    kill -TERM "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=""
}

# The pointer on the strip, below the command buttons and above the move
# list: clear of the board and of the screen's last column.
# Moved a pixel first: the compositor moves its pointer only on motion.
aparca_puntero() {
    local x=$(((LADO + ANCHO) / 2)) y
    y=$("$SONDA" escala "$PANTALLA" 250)
    mueve $((x + 1)) "$y"
    mueve "$x" "$y"
}

# arranca_en nativo|xwayland: the program on the compositor, natively or
# through XWayland; PID is its process.
arranca_en() {
    NUM_ARRANQUE=$((NUM_ARRANQUE + 1))
    local pantalla=() asan=$ASAN_E2E
    case $1 in
        nativo)
            pantalla=(-u DISPLAY WAYLAND_DISPLAY="$SOCKET_WAYLAND" SDL_VIDEODRIVER=wayland)
            # When the compositor goes first, libwayland-client, SDL and Mesa
            # keep what they hold for the lost connection (Mesa's code is
            # unloaded by then, so no suppression can name it): leaks of the
            # program's own are looked for on X11.
            asan+=:detect_leaks=0
            ;;
        xwayland) pantalla=(-u WAYLAND_DISPLAY DISPLAY="$XWAYLAND" SDL_VIDEODRIVER=x11) ;;
        *) falla "arranca_en: modo desconocido: $1" ;;
    esac
    env "${pantalla[@]}" XDG_RUNTIME_DIR="$T/runtime" LSAN_OPTIONS="$LSAN_E2E" ASAN_OPTIONS="$asan" SDL_AUDIODRIVER=dummy \
        HOME="$T/casa" XDG_DATA_HOME="${DATOS:-$T/datos}" "$PROG/parchis" \
        >"$T/parchis.$NUM_ARRANQUE.out" 2>"$T/parchis.$NUM_ARRANQUE.err" &
    PID=$!
    PIDS+=("$PID")
}

# captura_en FICHERO: the X screen (the compositor's output) now.
captura_en() { xwd -root -silent -display "$DISPLAY" | "$CONVERT" xwd:- "png:$1"; }

# igual_en_pantalla DIBUJO: the board on screen now is DIBUJO's, pixel for pixel.
igual_en_pantalla() {
    captura_en "$T/ahora.png"
    [ "$(distintos "$T/ahora.png" "$1" "$((LADO + 1))x$((LADO + 1))+0+0")" = 0 ]
}

# solo_color FICHERO GEOMETRIA RRGGBB: every pixel of the region has that colour.
solo_color() {
    [ "$("$CONVERT" "$1" -crop "$2" +repage -unique-colors -format '%w %[hex:p{0,0}]' info: | tr 'A-F' 'a-f')" = "1 $3" ]
}

# cubre_la_salida CAPTURA: outside the board the picture is the strip's
# ground up to the output's last column and row, so the window covers the
# whole output (the board itself is checked against parchis-util dibuja).
cubre_la_salida() {
    solo_color "$1" "1x$ALTO+$((ANCHO - 1))+0" c0ffff || falla "la última columna de la salida no es de la franja ($1)"
    if [ "$ALTO" -gt $((LADO + 1)) ]; then
        solo_color "$1" "${ANCHO}x$((ALTO - LADO - 1))+0+$((LADO + 1))" c0ffff ||
            falla "bajo el tablero la salida no es de la franja ($1)"
    fi
}
