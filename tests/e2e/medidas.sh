#!/usr/bin/env bash
# Figures of the real program under Xvfb, printed only (ctest does not run
# this): the time from exec to the splash on screen and the resident memory
# at 800 x 600, 1920 x 1080 and 3840 x 2160, and the CPU used while it waits
# (for a roll, for a person's move, in an open message).
# Usage: tests/e2e/medidas.sh [BUILD_DIR]   (default: build)
set -euo pipefail
fuente=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$fuente/../../build}" && pwd)
export E2E_PARCHIS=$build/app/parchis E2E_UTIL=$build/tools/parchis-util E2E_SONDA=$build/tests/e2e/sonda_e2e
export E2E_CAPTURAS=${E2E_CAPTURAS:-$(mktemp -d)/capturas}
source "$fuente/arnes.sh"

tic=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
# cpu_en TEXTO: share of one core used over 10 s.
cpu_en() {
    local a b
    a=$(cpu)
    sleep 10
    b=$(cpu)
    awk -v a="$a" -v b="$b" -v t="$tic" -v x="$1" 'BEGIN { printf "CPU %s: %.2f %% de un núcleo (%d tics en 10 s)\n", x, (b - a) / t / 10 * 100, b - a }'
}
memoria() { awk -v x="$1" '/VmRSS|VmHWM|RssAnon|RssFile|RssShmem/ { printf "%s %s: %d MB\n", $1, x, $2 / 1024 }' "/proc/$PID/status"; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) / 1e6 }'; }

# Exec to the splash: the white root turns black, then the frame's outer
# line (#8C9CDC) appears at its corner (the splash's frame is 323 x 209 at
# 1 x, centred).
careta() {
    local i negro marco mx my
    escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
    read -r mx my <<<"$(((ANCHO - $("$SONDA" escala "$PANTALLA" 323)) / 2)) $(((ALTO - $("$SONDA" escala "$PANTALLA" 209)) / 2))"
    for i in 1 2 3 4 5; do
        "$SONDA" espera-color 0 0 000000 10000 >"$T/negro" &
        negro=$!
        "$SONDA" espera-color "$mx" "$my" 8c9cdc 10000 >"$T/marco" &
        marco=$!
        sleep 0.2
        t0=$(date +%s%N)
        arranca
        wait "$negro" "$marco" || falla "no se ve la careta"
        echo "$PANTALLA, arranque $i: pantalla negra a los $(ms "$t0" "$(cat "$T/negro")") ms, el marco de la careta a los $(ms "$t0" "$(cat "$T/marco")") ms"
        kill "$PID"
        termina_espera
        espera 5 "la pantalla vacía" pixel_es 0 0 ffffff
    done
}

inicia_x 800x600
prepara_programa
careta

# Waiting for a roll, then in the open "Posponer" message.
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 2:1:30" actual=1
continua_partida
espera_tirada
memoria "800x600, esperando la tirada"
cpu_en "esperando la tirada"
pulsa_boton 6
espera_dialogo 2 2
mueve 300 300
cpu_en "con un mensaje abierto"
tecla s
termina_espera

# Waiting for a person's move.
escribe_config "$INI" tipos=2111 pausa=1 tutor=2 velocidad=100 fichas="1:1:10 1:2:20 1:3:30 1:4:40" actual=1
continua_partida
espera_tirada
read -r x y <<<"$(posicion 10 1 0 0)"
tecla space
espera 20 "la jugada de la persona" sobre "$x" "$y" ManoVerde
cpu_en "esperando la jugada de una persona"
kill "$PID"
termina_espera

for pantalla in 1920x1080 3840x2160; do
    kill "$XPID"
    wait "$XPID" 2>/dev/null || true
    XPID=""
    inicia_x "$pantalla"
    careta
    escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
    arranca_mesa
    memoria "$pantalla, ventana principal"
    kill "$PID"
    termina_espera
    # A game with pieces out, so that rolls move and slide them (the slide
    # keeps its own picture of the board). The screen is not waited on for
    # stillness: at 3840 x 2160 one screen grab takes longer than that check.
    escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 1:2:20 2:1:30 3:1:45 4:1:60" actual=1
    continua_partida
    espera 60 "el puntero del dado" es_dado
    for i in 1 2 3 4 5 6 7 8; do
        tecla space
        sleep 2
    done
    memoria "$pantalla, en partida"
    cpu_en "$pantalla, esperando la tirada"
    kill "$PID"
    termina_espera
done
