#!/usr/bin/env bash
# A person's move: Amarillo is played by a person with its four pieces on
# the track, so after the roll the loop waits for the person to pick one.
# The pointer turns green over a movable piece, and a click on it plays
# that piece.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=2111 pausa=1 tutor=2 velocidad=100 fichas="1:1:10 1:2:20 1:3:30 1:4:40" actual=1
cp "$INI" "$T/inicial.ini"
continua_partida
espera_tirada
f=$(captura espera-de-la-tirada)
[ "$(puntero)" = DadoAmar ] || falla "se espera la tirada de Amarillo, el puntero es $(puntero)"
dibuja "$T/inicial.ini" "$T/inicial.png" --dado 1,5
tablero_igual "$f" "$T/inicial.png"

paso "la tirada; la espera de la jugada"
tecla space
read -r x2 y2 <<<"$(posicion 20 1 0 0)"
espera 20 "la mano verde sobre la ficha 2" sobre "$x2" "$y2" ManoVerde
f=$(captura espera-de-la-jugada)
# Off the pieces the open white hand.
read -r xv yv <<<"$(posicion 60 1 0 0)"
sobre "$xv" "$yv" ManoBlan || falla "fuera de las fichas el puntero es $(puntero), no ManoBlan"
captura mano-blanca >/dev/null

paso "un clic en la ficha 2 la mueve"
antes=$(huella_lista)
clic "$x2" "$y2"
# The next roll: Azul's, or Amarillo's again after a six.
espera 20 "la jugada en la lista y la tirada siguiente" anotada_y_tirada "$antes"
f=$(captura tras-la-jugada)
sale_posponiendo

paso "la jugada de la persona, en VELDO32.INI"
n=$(config '.jugadas | length' "$INI")
[ "$n" -ge 5 ] || falla "VELDO32.INI tiene $n jugadas"
j=$(config '.jugadas[4]' "$INI")
[ "$(jq -r '"\(.Jugador) \(.Ficha) \(.Desde) \(.Manual)"' <<<"$j")" = "1 2 20 false" ] || falla "la quinta jugada no es la ficha 2 de Amarillo desde 20: $j"
hasta=$(jq -r .Hasta <<<"$j")
read -r xh yh <<<"$(posicion "$hasta" 1 0 0)"
[ "$(pixel_de "$f" "$xh" "$yh")" = ffff00 ] || falla "no hay ficha amarilla en la casilla $hasta ($xh, $yh)"
[ "$(pixel_de "$f" "$x2" "$y2")" != ffff00 ] || falla "la casilla 20 sigue teniendo una ficha amarilla"
echo "jugada de una persona: de 20 a $hasta"
