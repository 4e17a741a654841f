#!/usr/bin/env bash
# In a two-button message Escape answers no: button 2 during a game asks
# "Abandonar la partida en curso", Escape leaves the game as it was and it
# goes on; the same question answered with "s" starts a new game.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 2:1:30" actual=1
continua_partida
espera_tirada
antes=$(captura antes-del-boton-2)

paso "botón 2 durante la partida; Escape contesta que no"
pulsa_boton 2
espera_dialogo 2 2
captura abandonar-la-partida >/dev/null
tecla Escape
espera 10 "que se cierre la pregunta" sin_dialogo
# Back to the board as a hand would move it, across the strip (there the
# pointer state is reset); a jump straight from the button would keep the
# arrow until the next change of state.
mueve $((LADO + 20)) 300
mueve 300 300
espera_tirada
f=$(captura tras-escape)
tablero_igual "$f" "$antes"
[ "$(puntero)" = DadoAmar ] || falla "tras Escape se espera a $(puntero), no a Amarillo"
# Button 2 is drawn up again.
boton_cara 2 >/dev/null || falla "el botón 2 se queda hundido"

paso "la partida sigue: una tecla tira el dado"
tira_y_espera
captura tras-la-tirada >/dev/null

paso "botón 2 otra vez; con «s» comienza una partida nueva"
pulsa_boton 2
espera_dialogo 2 2
tecla s
espera_dialogo 4 2
f=$(captura comienza-la-partida)
# The old pieces are gone from the track: square 30 keeps no blue piece.
read -r x y <<<"$(posicion 30 2 0 0)"
[ "$(pixel_de "$f" "$x" "$y")" != 0000ff ] || falla "la partida abandonada sigue en el tablero"
echo "Escape contesta que no: correcto"
