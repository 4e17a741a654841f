#!/usr/bin/env bash
# Figures of the game's window as a host with three guests, printed only
# (ctest does not run this): parchis --anfitrion under Xvfb with one
# computer seat and three «Manual» seats, the pause between moves off, speed
# 100; medida_tres_invitados joins three guests without a display that play
# a whole new game. For every move a guest orders: the time until the host's
# move reaches that guest, and until it reaches all three (median, 99th
# percentile, maximum), with the machine's load beside them. With PERF=1
# the host runs under perf record (DWARF call graphs unless PERF_GRAFO says
# otherwise; perf-PANTALLA.data in the current folder).
# Usage: tests/e2e/medidas_tres_invitados.sh [BUILD_DIR [PANTALLA...]]
#        (default: build; 800x600 1920x1080 3840x2160)
set -euo pipefail
fuente=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$fuente/../../build}" && pwd)
shift || true
pantallas=("$@")
[ ${#pantallas[@]} -gt 0 ] || pantallas=(800x600 1920x1080 3840x2160)
export E2E_PARCHIS=$build/app/parchis E2E_UTIL=$build/tools/parchis-util E2E_SONDA=$build/tests/e2e/sonda_e2e
export E2E_CAPTURAS=${E2E_CAPTURAS:-$(mktemp -d)/capturas}
MEDIDA=$build/tests/net/medida_tres_invitados
source "$fuente/arnes.sh"
aqui=$PWD
tres_unidos() { [ "$(grep -c 'se ha unido' "$1")" -eq 3 ]; }

for pantalla in "${pantallas[@]}"; do
    [ -n "$XPID" ] && { kill "$XPID"; wait "$XPID" 2>/dev/null || true; XPID=""; }
    inicia_x "$pantalla"
    prepara_programa
    rm -f "$INI" "$HIS"
    escribe_config "$INI" tipos=1222 pausa=2 velocidad=100 nombres=Ana,Berta,Carmen,Dolores
    mueve $((LADO / 2)) $((LADO / 2))
    arranca --anfitrion 0
    salida=$T/parchis.$NUM_ARRANQUE.out
    espera 30 "el puerto y el código" grep -q 'partida alojada en el puerto' "$salida"
    read -r puerto codigo <<<"$(sed -n 's/^parchis: partida alojada en el puerto \([0-9]*\) con el código \([A-Z0-9-]*\)$/\1 \2/p' "$salida")"
    espera_ventana
    foco
    espera 30 "el mensaje del código" dialogo
    contesta space
    espera_mesa
    "$MEDIDA" "$puerto" "$codigo" 600 >"$T/medida.json" 2>"$T/medida.err" &
    medida=$!
    PIDS+=("$medida")
    espera 20 "los tres invitados" tres_unidos "$salida"
    # The news messages (up to 1024 wide) answered, then a new game.
    espera 10 "la pantalla quieta" estable 300
    while dialogo >/dev/null; do
        contesta space
        espera 10 "la pantalla quieta" estable 300
    done
    if [ "${PERF:-0}" = 1 ]; then
        perf record ${PERF_GRAFO:---call-graph=dwarf} -o "$aqui/perf-$PANTALLA.data" -p "$PID" 2>"$T/perf.err" &
        perf_pid=$!
    fi
    carga=$(cut -d' ' -f1-3 /proc/loadavg)
    mueve 300 300
    tecla n
    espera_dialogo 4 2
    tecla Return
    # Every message of the game answered at the host, until the history question.
    fin=$((SECONDS + 600))
    until d=$(dialogo) && [ "${d#* }" = 2 ]; do
        [ "$SECONDS" -ge "$fin" ] && falla "la partida no termina"
        if d=$(dialogo); then contesta space; fi
        sleep 0.2
    done
    carga="$carga / $(cut -d' ' -f1-3 /proc/loadavg)"
    [ "${PERF:-0}" = 1 ] && { kill -INT "$perf_pid"; wait "$perf_pid" || true; }
    contesta s
    wait "$medida" || echo "medida_tres_invitados termina con $?: $(cat "$T/medida.err")" >&2
    echo "{\"pantalla\":\"$PANTALLA\",\"carga\":\"$carga\",\"medida\":$(cat "$T/medida.json")}"
    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
done
