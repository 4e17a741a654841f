#!/usr/bin/env bash
# A large screen (ANCHOxALTO as argument): the board's lines at their width,
# the status line and the tooltip.
#  - A postponed game whose last records are a capture and its bonus of 20
#    (Amarillo takes an Azul piece, counts 20): continued, the board is what
#    parchis-util dibuja paints, and the status line says whom the click
#    rolls for and the capture with its bonus, as the main window writes
#    those words; after the roll it names the next player.
#  - A piece in its own goal has a rim of the line width, black below its centre.
#  - A button's tooltip opens below the pointing hand's picture.
#  The Maestro's hourglass is checked headless (MaestroTest, SalidaTest):
#  its searches are mostly over before they would show it.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

E2E_PANTALLA="" inicia_x "${1:?ANCHOxALTO}"
prepara_programa

# estado_es CAPTURA LINEA1 LINEA2 [PARTE]: the status line's box on the
# screenshot is what the main window writes for those two lines (with PARTE
# 1: only its first row of text).
estado_es() {
    local x y w h n
    read -r x y w h <<<"$("$SONDA" estado "$PANTALLA" "$2" "$3" "$T/estado.png")"
    [ "$w" -gt 0 ] || falla "en $PANTALLA no hay línea de estado"
    # The box holds five rows of text.
    [ "${4:-}" = 1 ] && h=$((h / 5))
    "$CONVERT" "$1" -crop "${w}x$h+$x+$y" +repage "$T/estado-pantalla.png"
    n=$(distintos "$T/estado-pantalla.png" "$T/estado.png" "${w}x$h+0+0")
    [ "$n" = 0 ]
}
nombre() { config ".jugadores[$(($1 - 1))].nombre" "$INI"; }

paso "una partida pospuesta tras una captura y sus 20"
# Seed 14: record 10 Ama. cuenta 3 (onto Azul's piece on 24), 11 Azul a
# espera, 12 Ama. cuenta 20; Azul rolls next.
partida_pospuesta 14 12 "$INI" info=1
[ "$(registros "$INI" | sed -n '11,12p' | tr '\n' '|')" = "210 01 24  00010|100201 24 440000|" ] ||
    falla "la partida de prueba no acaba en la captura y sus 20"
jugador=$(config .jugador_actual "$INI")
cara=5
[ "$(config .seises "$INI")" -gt 0 ] && cara=6
continua_partida
espera_tirada
f=$(captura tras-la-captura)
dibuja "$INI" "$T/tablero.png" --dado "$jugador,$cara"
tablero_igual "$f" "$T/tablero.png"
estado_es "$f" "Pulse para que tire $(nombre "$jugador")" "$(nombre 1) se come una ficha de $(nombre 2): cuenta 20" ||
    falla "la línea de estado no dice quién tira ni la captura ($f, $T/estado.png)"

paso "tras la tirada, el siguiente"
read -r ex ey ew eh <<<"$("$SONDA" estado "$PANTALLA" a b "$T/estado.png")"
antes=$("$SONDA" huella "$ex" "$ey" "$ew" "$eh")
cambia_y_tira() { [ "$("$SONDA" huella "$ex" "$ey" "$ew" "$eh")" != "$antes" ] && esperando_tirada; }
tecla space
espera 60 "otra espera de la tirada, con otras palabras" cambia_y_tira
f=$(captura siguiente)
siguiente=$(jugador_del_puntero)
[ "$siguiente" -ge 1 ] || falla "no se espera ninguna tirada"
x=0
for suceso in "" "$(nombre "$jugador") no puede mover"; do
    estado_es "$f" "Pulse para que tire $(nombre "$siguiente")" "$suceso" && x=1
done
[ "$x" = 1 ] || falla "la línea de estado no nombra a quien tira ahora ($f, $T/estado.png)"

paso "el botón 1: su ayuda bajo el dibujo de la mano"
read -r bx by <<<"$(boton_cara 1)"
mueve "$((bx + 2))" "$((by + 2))"
# The tooltip: its pale ground, wider and taller than any such speck of a button's face.
# Looked for in the strip, or below the board where the controls stand there.
ayuda_en() {
    local w h x y m zx=$((LADO + 1)) zy=0 zw=$((ANCHO - LADO - 1)) zh=$ALTO
    [ "$MESA_ABAJO" = 1 ] && zx=0 zy=$((LADO + 1)) zw=$ANCHO zh=$((ALTO - LADO - 1))
    read -r w h x y m <<<"$("$CONVERT" "$1" -crop "${zw}x$zh+$zx+$zy" +repage \
        -fill black +opaque '#ffffe1' -bordercolor black -border 1 -trim -format '%w %h %X %Y %[fx:maxima.r]' info:)" ||
        return 1
    [ "$m" != 0 ] && [ "$w" -ge "$(esc 40)" ] && [ "$h" -ge "$(esc 12)" ] && echo "$w $h $((${x#+} - 1 + zx)) $((${y#+} - 1 + zy))"
}
tiene_ayuda() { ayuda_en "$(captura ayuda)" >/dev/null; }
espera 10 "la ayuda del botón 1" tiene_ayuda
f=$(captura ayuda)
read -r w h ax ay <<<"$(ayuda_en "$f")" || falla "la ayuda del botón 1 no se ve ($f)"
# The pointer shown (the die of the roll awaited) and how far its picture
# reaches below its hot spot.
read -r nombre hx hy <<<"$("$SONDA" puntero "$T/punteros")"
[ -s "$T/punteros/${nombre}_${hx}_$hy.pam" ] || falla "el puntero sobre el botón 1 no es del programa: $nombre"
read -r ph py0 <<<"$("$CONVERT" "$T/punteros/${nombre}_${hx}_$hy.pam" -alpha extract -bordercolor black -border 1 -trim \
    -format '%h %Y' info:)"
abajo=$((${py0#+} - 1 + ph - hy))
[ "$abajo" -ge "$(esc 10)" ] || falla "el dibujo de $nombre llega solo $abajo píxeles bajo su punto"
[ "$ay" -ge $((by + 2 + abajo)) ] || falla "la ayuda empieza en y = $ay, bajo $nombre, que llega a $((by + 2 + abajo))"
sale_posponiendo

paso "una ficha en su meta: su borde de la anchura de las líneas"
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 actual=1 fichas="1:1:76 1:2:76 3:1:92"
continua_partida
espera_tirada
f=$(captura en-la-meta)
dibuja "$INI" "$T/meta.png" --dado "1,5"
tablero_igual "$f" "$T/meta.png"
# w = max(1, Nearest(side / 768)).
w=$(((2 * LADO + 768) / 1536))
[ "$w" -ge 1 ] || w=1
for p in 1 3; do
    read -r px py <<<"$(posicion $((68 + 8 * p)) "$p" 0 1)"
    # Down the column from the piece's centre: its colour, then its rim.
    n=$("$CONVERT" "$f" -crop "1x$((LADO / 8))+$px+$py" +repage -depth 8 txt:- |
        awk 'NR > 1 && !hecho { if ($0 ~ /#000000/) n++; else if (n) hecho = 1 } END { print n + 0 }')
    [ "$n" -eq "$w" ] || falla "la ficha del jugador $p en su meta tiene un borde de $n píxeles, no $w ($f)"
done
sale_posponiendo

