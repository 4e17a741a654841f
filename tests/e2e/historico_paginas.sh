#!/usr/bin/env bash
# The history window (button 4) with 20 games in VELDO32.HIS turns to its
# pages of records 19, 11 and 3: eight games a page, newest first, each on
# its two lines (the losers' line empty for a game without losers), the
# last page with games 3 to 0 and four empty rows; the older-page corner
# does nothing there, the newer-page corner turns back to the same pages.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" pausa=1 sonido=2 velocidad=100
escribe_historico "$HIS" 20
arranca_mesa

read -r CX CY <<<"$(($(historico_x) + 14)) $(($(historico_y) + 14))"
# zona X0 X1 Y ALTO: a region of the page, from column X0 to X1.
zona() { echo "$(($2 - $1 + 1))x$4+$((CX + $1))+$((CY + $3))"; }
# The columns inside the red ruling: date, time, names, points. (The
# binding's rings reach x = 25: the date's column is looked at from 26.)
COLUMNAS=("26 83" "85 121" "123 281" "283 324")
con_texto() { ! todo_de "$1" "$2" ffffff; }
# comprueba_pagina FICHERO PRIMERO: row r shows game PRIMERO - r while there
# is one (date and winner on its first line, losers on the second when the
# game has any), and nothing at all after the last one.
comprueba_pagina() {
    local f=$1 primero=$2 r i y c
    for r in 0 1 2 3 4 5 6 7; do
        i=$((primero - r)) y=$((21 + 32 * r))
        if [ "$i" -ge 0 ]; then
            con_texto "$f" "$(zona 26 83 "$y" 14)" || falla "la fila $r de la página $primero no tiene fecha ($f)"
            con_texto "$f" "$(zona 123 281 "$y" 14)" || falla "la fila $r de la página $primero no tiene ganador ($f)"
            if [ $((i % 3)) -ne 0 ]; then
                con_texto "$f" "$(zona 123 281 $((y + 14)) 13)" || falla "el juego $i no muestra sus perdedores ($f)"
            else
                todo_de "$f" "$(zona 123 281 $((y + 14)) 13)" ffffff || falla "el juego $i, sin perdedores, tiene segunda línea ($f)"
            fi
        else
            for c in "${COLUMNAS[@]}"; do
                # shellcheck disable=SC2086
                todo_de "$f" "$(zona $c "$y" 27)" ffffff || falla "la fila $r de la página $primero no está vacía ($f)"
            done
        fi
    done
}
# pagina NOMBRE: after a click on a corner, the page drawn and still.
pagina() {
    estable 300 10000 || falla "la página no se queda quieta"
    captura "$1"
}
en_esquina() { mueve $((CX + $1 + 1)) $((CY + $2)); mueve $((CX + $1)) $((CY + $2)); sleep 0.3; es_puntero ManoIndice; }
ANTIGUA="318 281" RECIENTE="12 281"

paso "página de los juegos 19 a 12"
abre_historico
p19=$(captura pagina-19)
comprueba_pagina "$p19" 19
# Text where it belongs: the time at x = 89, the winner centred on x = 200,
# the points at x = 293 (the ink of a glyph may start a pixel or three
# right of where the text is put).
read -r w _ x _ <<<"$(caja_sin "$p19" "$(zona 85 121 21 14)" ffffff)"
[ $((x - CX)) -ge 88 ] && [ $((x - CX)) -le 92 ] || falla "la hora empieza en x = $((x - CX)), no en 89"
read -r w _ x _ <<<"$(caja_sin "$p19" "$(zona 123 281 21 14)" ffffff)"
centro=$((2 * (x - CX) + w - 1))
[ "$centro" -ge 397 ] && [ "$centro" -le 403 ] || falla "el ganador no está centrado en x = 200 (x $((x - CX)), ancho $w)"
read -r w _ x _ <<<"$(caja_sin "$p19" "$(zona 283 324 21 14)" ffffff)"
[ $((x - CX)) -ge 292 ] && [ $((x - CX)) -le 296 ] || falla "los puntos empiezan en x = $((x - CX)), no en 293"
en_esquina $RECIENTE && falla "en la primera página la esquina de las más recientes muestra la mano"
en_esquina $ANTIGUA || falla "la esquina de las más antiguas no muestra la mano"

paso "esquina inferior derecha: juegos 11 a 4"
# shellcheck disable=SC2086
clic_carpeta $ANTIGUA
p11=$(pagina pagina-11)
[ "$(distintos "$p19" "$p11" "$(carpeta_zona)")" -gt 0 ] || falla "la página no cambia"
comprueba_pagina "$p11" 11

paso "otra vez: juegos 3 a 0 y cuatro filas vacías"
# shellcheck disable=SC2086
clic_carpeta $ANTIGUA
p3=$(pagina pagina-3)
comprueba_pagina "$p3" 3
en_esquina $ANTIGUA && falla "en la última página la esquina de las más antiguas muestra la mano"
# shellcheck disable=SC2086
clic_carpeta $ANTIGUA
f=$(pagina tras-la-ultima)
[ "$(distintos "$p3" "$f" "$(carpeta_zona)")" = 0 ] || falla "desde la última página se pasa a otra"

paso "esquina inferior izquierda: de vuelta a las páginas 11 y 19"
en_esquina $RECIENTE || falla "la esquina de las más recientes no muestra la mano"
# shellcheck disable=SC2086
clic_carpeta $RECIENTE
f=$(pagina vuelta-11)
[ "$(distintos "$p11" "$f" "$(carpeta_zona)")" = 0 ] || falla "de vuelta, la página de los juegos 11 a 4 no es la misma"
# shellcheck disable=SC2086
clic_carpeta $RECIENTE
f=$(pagina vuelta-19)
[ "$(distintos "$p19" "$f" "$(carpeta_zona)")" = 0 ] || falla "de vuelta, la primera página no es la misma"
cierra_historico
echo "historico_paginas: páginas 19, 11 y 3 y vuelta"
