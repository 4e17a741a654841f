#!/usr/bin/env bash
# A new game started with keys only: a key with no game in progress acts as
# button 2, Enter answers "Comienza la Partida", keys acknowledge the draw's
# messages, and the winner of the draw is the one whose roll is awaited.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
cp "$INI" "$T/inicial.ini"
arranca_mesa
mueve 300 300

paso "una tecla sin partida comienza una nueva"
tecla n
espera_dialogo 4 2
f=$(captura comienza-la-partida)
# The pieces are in their boxes before the question.
for p in 1 2 3 4; do
    color=$(case $p in 1) echo ffff00 ;; 2) echo 0000ff ;; 3) echo ff0000 ;; 4) echo 008000 ;; esac)
    for k in 1 2 3 4; do
        read -r x y <<<"$(posicion 0 "$p" "$k" 0)"
        [ "$(pixel_de "$f" "$x" "$y")" = "$color" ] || falla "la ficha $k del jugador $p no está en su casa ($x, $y)"
    done
done

paso "Intro contesta que sí; el sorteo"
tecla Return
sorteo
[ "$SORTEOS" -ge 1 ] || falla "el sorteo no anuncia quién sale"
f=$(captura espera-de-la-tirada)

paso "sale el jugador cuyo dado se espera"
j=$(jugador_del_puntero)
[ "$j" -ge 1 ] || falla "el puntero no es un dado"
# Only that player's die is drawn, in the middle of its corner box (the
# point looked at lies between the pips of every face).
for p in 1 2 3 4; do
    read -r cx cy lado <<<"$("$SONDA" cuadro "$PANTALLA" "$p")"
    centro=$(pixel_de "$f" $((cx + lado / 2)) $((cy + lado / 2 - lado / 21)))
    if [ "$p" -eq "$j" ]; then
        [ "$centro" = ffffab ] || falla "el dado del jugador $j no está en su cuadro (centro $centro)"
    else
        [ "$centro" != ffffab ] || falla "hay un dado en el cuadro del jugador $p, pero se espera al $j"
    fi
done
# The recorder panel and the move list showed up below the buttons.
read -r w h x y <<<"$(caja_franja "$f")"
[ "$h" -gt 178 ] || falla "no aparecen la grabadora ni la lista de jugadas"

paso "una tecla tira el dado y la jugada se anota"
tira_y_espera
captura tras-la-primera-jugada >/dev/null
vivo || falla "el programa terminó"
cmp -s "$INI" "$T/inicial.ini" || falla "VELDO32.INI cambia durante la partida"
echo "nueva partida: correcto"
