#!/usr/bin/env bash
# A second start in the same folder while the first one runs brings the
# first one's window forward and ends at once with code 0: no window of its
# own, nothing on stderr, nothing written. When the first one cannot answer
# (stopped), the second says so in one line on stderr, still with code 0,
# no window and nothing written; the first one goes on as before.
# Argument: where the first one listens, "runtime" ($XDG_RUNTIME_DIR) or
# "temporal" (no runtime folder: the user's own folder under /tmp).
source "$(dirname "$0")/arnes.sh"
modo=${1:?runtime o temporal}

if [ "$modo" = runtime ]; then
    mkdir -p "$T/runtime" && chmod 700 "$T/runtime"
    export XDG_RUNTIME_DIR=$T/runtime
else
    unset XDG_RUNTIME_DIR
fi
# The socket the first one listens at, named by the working folder's
# device and inode; never in the working folder.
buzones() {
    local d i sitio
    read -r d i <<<"$(stat -c '%d %i' "$PROG")"
    sitio=/tmp/parchis-$(id -u)
    [ "$modo" = runtime ] && sitio=$T/runtime
    sitio=$sitio/$(printf 'parchis-%x-%x.sck' "$d" "$i")
    [ -S "$sitio" ] && echo "$sitio"
    find "$PROG" -type s
}

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
arranca_mesa
primero=$PID
primera_ventana=$VENTANA
[ "$(buzones | wc -l)" -eq 1 ] || falla "el primero no escucha donde debe ($modo): $(buzones)"
antes=$(huella_carpeta)

# segundo: a second start, waited for; RC its code, ERR its stderr, MS how long it took.
segundo() {
    local t0
    t0=$(date +%s%N)
    arranca
    termina_espera 20
    MS=$((($(date +%s%N) - t0) / 1000000))
    ERR=$(cat "$T/parchis.$NUM_ARRANQUE.err")
    [ ! -s "$T/parchis.$NUM_ARRANQUE.out" ] || falla "el segundo escribe en stdout: $(cat "$T/parchis.$NUM_ARRANQUE.out")"
    PID=$primero
    echo "el segundo termina con el código $RC en $MS ms"
    [ "$RC" -eq 0 ] || falla "el segundo termina con el código $RC"
    [ "$(ventanas)" = "$primera_ventana" ] || falla "hay otras ventanas del programa: $(ventanas | tr '\n' ' ')"
    [ "$(huella_carpeta)" = "$antes" ] || falla "el segundo cambia la carpeta"
}
mapa() { xwininfo -id "$primera_ventana" | sed -n 's/^ *Map State: //p'; }
es_mapa() { [ "$(mapa)" = "$1" ]; }

# ImageMagick's viewer (from the package that gives convert) covers it.
if command -v display >/dev/null; then
    paso "tapada por otra ventana, un segundo arranque la trae delante"
    "$CONVERT" -size "${ANCHO}x${ALTO}" xc:'#ff00ff' "$T/tapa.png"
    display -geometry "${ANCHO}x${ALTO}+0+0" "$T/tapa.png" >/dev/null 2>&1 &
    tapa=$!
    PIDS+=("$tapa")
    espera 10 "la otra ventana encima" pixel_es $((ANCHO / 2)) $((ALTO / 2)) ff00ff
    botones_visibles && falla "los botones se ven a través de la otra ventana"
    segundo
    [ -z "$ERR" ] || falla "el segundo escribe en stderr: $ERR"
    espera 10 "la ventana del primero delante" botones_visibles
    pixel_no_es $((ANCHO / 2)) $((ALTO / 2)) ff00ff || falla "la otra ventana sigue delante"
    captura delante >/dev/null
    kill "$tapa"
    wait "$tapa" 2>/dev/null || true
else
    echo "sin display de ImageMagick: no se tapa la ventana"
fi

paso "minimizada, un segundo arranque la devuelve"
foco "$primera_ventana"
es_mapa IsViewable || falla "la ventana del primero no se ve: $(mapa)"
# Esc asks the window manager to minimise the window. There is none here:
# what one does then (it unmaps the window) is done by hand.
tecla Escape
xdotool windowunmap --sync "$primera_ventana"
es_mapa IsUnMapped || falla "la ventana no se ha quitado: $(mapa)"
segundo
[ -z "$ERR" ] || falla "el segundo escribe en stderr: $ERR"
espera 10 "la ventana del primero vuelve a verse" es_mapa IsViewable
estado=$(xprop -id "$primera_ventana" _NET_WM_STATE)
echo "$estado"
grep -q _NET_WM_STATE_HIDDEN <<<"$estado" && falla "la ventana sigue marcada como oculta: $estado"
foco "$primera_ventana"
espera 10 "la ventana del primero" botones_visibles
captura devuelta >/dev/null

paso "el primero parado no contesta"
kill -STOP "$primero"
segundo
[ "$ERR" = "parchis: Parchís ya está en marcha en esta carpeta de trabajo; vuelva a esa ventana." ] ||
    falla "el segundo no dice en una línea que el juego ya está en marcha: $ERR"
kill -CONT "$primero"

paso "el primero sigue"
PID=$primero
VENTANA=$primera_ventana
vivo || falla "el primero terminó"
foco
espera 10 "la ventana del primero" botones_visibles
captura primero-sigue >/dev/null
pulsa_boton 6
termina_espera
[ "$RC" -eq 0 ] || falla "el primero termina con el código $RC"
[ -z "$(buzones)" ] || falla "el primero deja su socket: $(buzones)"
echo "segunda instancia ($modo): correcto"
