#!/usr/bin/env bash
# A manual displacement: while the roll is awaited a right click on the
# board switches the mode on (open hand), a left press lifts a piece
# (closed hand of its colour), a drop on a refused square puts it back, and
# a drop on a free track square moves it there as a recorded move
# "Despl. manual"; the turn stays with the player whose roll was awaited.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 2:1:30" actual=2
cp "$INI" "$T/inicial.ini"
continua_partida
espera_tirada
[ "$(puntero)" = DadoAzul ] || falla "se espera la tirada de Azul, el puntero es $(puntero)"

read -r x10 y10 <<<"$(posicion 10 1 0 0)"
read -r x15 y15 <<<"$(posicion 15 1 0 0)"
read -r x3 y3 <<<"$(posicion 3 1 0 0)"
read -r xv yv <<<"$(posicion 60 1 0 0)"

paso "clic derecho: el modo de desplazamiento"
clic "$xv" "$yv" 3
espera 5 "la mano abierta" sobre "$xv" "$yv" ManoAbie
captura modo-desplazamiento >/dev/null
# A second right click switches it off again, and a third on.
clic "$xv" "$yv" 3
espera 5 "el dado de Azul otra vez" sobre "$xv" "$yv" DadoAzul
clic "$xv" "$yv" 3
espera 5 "la mano abierta otra vez" sobre "$xv" "$yv" ManoAbie

paso "se levanta la ficha amarilla de la casilla 10"
mueve "$x10" "$y10"
xdotool mousedown 1
espera 5 "la mano cerrada amarilla" es_puntero ManoCeAm
f=$(captura ficha-levantada)
[ "$(pixel_de "$f" "$x10" "$y10")" != ffff00 ] || falla "la ficha levantada sigue dibujada en la casilla 10"

paso "soltarla en la casilla 3, antes de la salida de Amarillo, no vale"
mueve "$x3" "$y3"
xdotool mouseup 1
espera 5 "la mano abierta tras soltar" sobre "$xv" "$yv" ManoAbie
f=$(captura soltada-donde-no-vale)
[ "$(pixel_de "$f" "$x10" "$y10")" = ffff00 ] || falla "la ficha no vuelve a la casilla 10"
[ "$(pixel_de "$f" "$x3" "$y3")" != ffff00 ] || falla "la ficha se queda en la casilla 3"

paso "soltarla en la casilla 15"
antes=$(huella_lista)
mueve "$x10" "$y10"
xdotool mousedown 1
espera 5 "la mano cerrada amarilla" es_puntero ManoCeAm
mueve "$x15" "$y15"
xdotool mouseup 1
espera 20 "el desplazamiento anotado y la tirada de Azul" anotada_y_tirada "$antes"
[ "$(puntero)" = DadoAzul ] || falla "tras el desplazamiento se espera a $(puntero), no a Azul"
f=$(captura desplazada)
[ "$(pixel_de "$f" "$x15" "$y15")" = ffff00 ] || falla "no hay ficha amarilla en la casilla 15"
[ "$(pixel_de "$f" "$x10" "$y10")" != ffff00 ] || falla "la casilla 10 sigue con la ficha amarilla"
sale_posponiendo

paso "el registro del desplazamiento en VELDO32.INI"
j=$(config '.jugadas[-1]' "$INI")
[ "$(jq -r '"\(.Jugador) \(.JugadorTurno) \(.Dado) \(.Ficha) \(.Desde) \(.Hasta) \(.Manual)"' <<<"$j")" = "1 2 0 1 10 15 true" ] \
    || falla "el último registro no es el desplazamiento: $j"
[ "$(config '.jugadas | length' "$INI")" -eq 3 ] || falla "VELDO32.INI no tiene 3 jugadas"
grep -q 'Despl\. manual$' <<<"$(config '.lineas[-1]' "$INI")" || falla "la línea de la lista: $(config '.lineas[-1]' "$INI")"
[ "$(config .jugador_actual "$INI")" -eq 2 ] || falla "el turno no sigue siendo de Azul"
# The picture left on screen is the stored position, the die of Azul shown.
dibuja "$INI" "$T/final.png" --dado 2,5
tablero_igual "$f" "$T/final.png"
echo "desplazamiento manual: correcto"
