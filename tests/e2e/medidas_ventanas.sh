#!/usr/bin/env bash
# Figures of the real program under Xvfb, printed only (ctest does not run
# this): from the click on button 3 or 4 to the first frame of the settings
# window or of the history window (20 games) on the screen, and how long the
# automatic rewind of a 300-move game takes at speed 100, at 800 x 600,
# 1920 x 1080 and 3840 x 2160.
# Usage: tests/e2e/medidas_ventanas.sh [BUILD_DIR]   (default: build)
set -euo pipefail
fuente=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$fuente/../../build}" && pwd)
export E2E_PARCHIS=$build/app/parchis E2E_UTIL=$build/tools/parchis-util E2E_SONDA=$build/tests/e2e/sonda_e2e
export E2E_CAPTURAS=${E2E_CAPTURAS:-$(mktemp -d)/capturas}
source "$fuente/arnes.sh"
source "$fuente/arnes_ventanas.sh"

ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }

# primer_cuadro BOTON X Y COLOR: ms from the click on the button to the
# pixel (X, Y) turning COLOR. The watcher polls one pixel in a loop.
primer_cuadro() {
    local p t0
    p=$(boton_cara "$1")
    mueve $((${p% *} + 24)) $((${p#* } + 24))
    pixel_no_es "$2" "$3" "$4" || falla "el píxel ($2, $3) ya es $4"
    "$SONDA" espera-color "$2" "$3" "$4" 10000 >"$T/cuadro" &
    local vigia=$!
    sleep 0.2
    t0=$(date +%s%N)
    xdotool click 1
    wait "$vigia" || falla "no se ve la ventana"
    ms "$t0" "$(cat "$T/cuadro")"
}

for pantalla in 800x600 1920x1080 3840x2160; do
    [ -n "$XPID" ] && { kill "$XPID"; wait "$XPID" 2>/dev/null || true; XPID=""; }
    inicia_x "$pantalla"
    prepara_programa
    escribe_historico "$HIS" 20

    # Grey (c0c0c0) at (420, 300) of the settings window; red (the ruling's
    # column line) at (282, 150) of the history page at 1 x, where it is
    # pure red; at a scale the reduced line is not, and the grey face at
    # (100, 350) of the client area is looked for instead. (Places of the
    # 1 x layout, at the screen's scale.)
    read -r px py <<<"$(($(personal_x) + $(esc 420))) $(($(personal_y) + $(esc 300)))"
    if [ "$(esc 1000)" = 1000 ]; then
        read -r hx hy hc <<<"$(($(historico_x) + 14 + 282)) $(($(historico_y) + 14 + 150)) ff0000"
    else
        read -r hx hy hc <<<"$(($(historico_x) + $(esc 100))) $(($(historico_y) + $(esc 350))) c0c0c0"
    fi
    partida_pospuesta 1 300 "$INI" info=2
    continua_partida
    espera_tirada
    for i in 1 2 3; do
        echo "$pantalla, personalización $i: primer cuadro $(primer_cuadro 3 "$px" "$py" c0c0c0) ms tras el clic"
        estable 300 10000
        cierra_personal
        echo "$pantalla, histórico de 20 $i: primer cuadro $(primer_cuadro 4 "$hx" "$hy" "$hc") ms tras el clic"
        estable 300 10000
        cierra_historico
    done

    # The rewind: its button is drawn pressed while it runs (its colours
    # looked for are the 1 x picture's).
    if [ "$(esc 1000)" != 1000 ]; then
        kill "$PID"
        termina_espera
        continue
    fi
    read -r bx by <<<"$(grabadora_xy retroceso)"
    pulsa_grabadora encender
    for i in 1 2 3; do
        hacia_grabadora "$bx" "$by"
        "$SONDA" espera-color $((bx - 8)) $((by - 3)) a8b4a0 10000 >"$T/pulsado" &
        v1=$!
        sleep 0.2
        t0=$(date +%s%N)
        xdotool click 1
        wait "$v1"
        "$SONDA" espera-color $((bx - 8)) $((by - 3)) d4d4d4 60000 >"$T/arriba"
        echo "$pantalla, retroceso automático de 300 jugadas $i: $(ms "$(cat "$T/pulsado")" "$(cat "$T/arriba")") ms" \
            "(botón hundido $(ms "$t0" "$(cat "$T/pulsado")") ms tras el clic)"
        # Back to the present for the next round.
        pulsa_grabadora encender
        pulsa_grabadora encender
    done
    pulsa_grabadora encender
    kill "$PID"
    termina_espera
done
