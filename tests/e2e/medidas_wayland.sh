#!/usr/bin/env bash
# Figures of the real program on X11 and on Wayland, printed only (ctest
# does not run this): the time from exec to the splash's frame on screen
# and the resident memory with a postponed game on the board, on plain
# Xvfb (the X11 driver, software surface), on weston natively (SDL's
# framebuffer emulation through OpenGL) and on weston through XWayland.
# Usage: tests/e2e/medidas_wayland.sh [BUILD_DIR] [ANCHOxALTO]
#   (default: build, 1920x1080)
set -euo pipefail
fuente=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$fuente/../../build}" && pwd)
pantalla=${2:-1920x1080}
export E2E_PARCHIS=$build/app/parchis E2E_UTIL=$build/tools/parchis-util E2E_SONDA=$build/tests/e2e/sonda_e2e
export E2E_CAPTURAS=${E2E_CAPTURAS:-$(mktemp -d)/capturas}
source "$fuente/arnes.sh"
source "$fuente/arnes_ventanas.sh"
source "$fuente/arnes_wayland.sh"

memoria() { awk -v x="$1" '/VmRSS|RssAnon|RssFile|RssShmem/ { printf "%s %s: %d MB\n", $1, x, $2 / 1024 }' "/proc/$PID/status"; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) / 1e6 }'; }
# empieza MODO: the program on plain X (x11) or on the compositor.
empieza() { if [ "$1" = x11 ]; then arranca; else arranca_en "$1"; fi; }

# careta MODO: five starts, exec to the splash's frame (#8C9CDC at its
# corner; the frame is 323 x 209 at 1 x, centred).
careta() {
    local i mx my t0
    escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
    read -r mx my <<<"$(((ANCHO - $("$SONDA" escala "$PANTALLA" 323)) / 2)) $(((ALTO - $("$SONDA" escala "$PANTALLA" 209)) / 2))"
    for i in 1 2 3 4 5; do
        "$SONDA" espera-color "$mx" "$my" 8c9cdc 20000 >"$T/marco" &
        local marco=$!
        sleep 0.2
        t0=$(date +%s%N)
        empieza "$1"
        wait "$marco" || falla "no se ve la careta"
        echo "$1, $PANTALLA, arranque $i: el marco de la careta a los $(ms "$t0" "$(cat "$T/marco")") ms"
        kill "$PID"
        termina_espera
        espera 10 "que se vaya la careta" pixel_no_es "$mx" "$my" 8c9cdc
    done
}

# en_partida MODO: the resident memory once a postponed game is on the board.
en_partida() {
    escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 2:1:30 3:1:45 4:1:60" actual=3
    dibuja "$INI" "$T/partida.png" --dado "$(config .jugador_actual "$INI"),5"
    empieza "$1"
    [ "$1" = x11 ] && { espera_ventana; foco; }
    espera_dialogo 2 1 60
    tecla space
    aparca_puntero
    espera 30 "el tablero de la partida" igual_en_pantalla "$T/partida.png"
    memoria "$1, $PANTALLA, en partida"
    kill "$PID"
    termina_espera
}

inicia_x "$pantalla"
prepara_programa
careta x11
en_partida x11
inicia_weston xwayland
for modo in nativo xwayland; do
    careta "$modo"
    en_partida "$modo"
done
termina_weston
