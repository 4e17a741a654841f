#!/usr/bin/env bash
# The automatic rewind stopped by a second click on its button: the board
# stays at a record in the middle of the game, neither the present nor the
# start; the button is drawn up again, nothing moves any more, and both
# single-step buttons act. Which record it stopped at is found by restoring
# there and leaving: the board at the stop is the game cut back to one of
# the records from the restored one up to the next record where a turn can
# be taken up. Switched off instead, the recorder would bring the present
# back; that is checked first, after a rewind stopped the same way.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
partida_pospuesta 1 300 "$INI" info=2
cp "$INI" "$T/presente.ini"
jugador=$(config .jugador_actual "$INI")
cara=5
[ "$(config .seises "$INI")" -gt 0 ] && cara=6
dibuja "$T/presente.ini" "$T/presente.png" --dado "$jugador,$cara"
posicion_en "$T/presente.ini" 0 "$T/inicio.ini"
dibuja "$T/inicio.ini" "$T/inicio.png" --dado "$jugador,$cara"

# A pixel of the automatic rewind button: grey while up, green-grey while
# it is drawn pressed (the rewind runs).
read -r bx by <<<"$(grabadora_xy retroceso)"
px=$((bx - 8)) py=$((by - 3))
ARRIBA=d4d4d4 PULSADO=a8b4a0

# rebobina_y_para: the automatic rewind, and a second click once it runs.
rebobina_y_para() {
    pixel_es "$px" "$py" "$ARRIBA" || falla "el botón de retroceso automático no está arriba"
    hacia_grabadora "$bx" "$by"
    xdotool click 1
    "$SONDA" espera-color "$px" "$py" "$PULSADO" 10000 >/dev/null || falla "el retroceso automático no empieza"
    sleep 0.1
    xdotool click 1
    "$SONDA" espera-color "$px" "$py" "$ARRIBA" 20000 >/dev/null || falla "el retroceso automático no se para"
    estable 1000 20000 || falla "tras parar el retroceso la pantalla sigue cambiando"
}

# parado_en_medio NOMBRE: the board is neither the present nor the start,
# and both steps act.
parado_en_medio() {
    local f
    f=$(captura "$1")
    tableros_iguales "$f" "$T/presente.png" && falla "el retroceso no ha movido nada"
    tableros_iguales "$f" "$T/inicio.png" && falla "el retroceso ha llegado al principio de la partida"
    grabadora_activo atras || falla "parado, el botón de retroceso no actúa"
    grabadora_activo adelante || falla "parado, el botón de avance no actúa"
    pixel_es "$px" "$py" "$ARRIBA" || falla "el botón de retroceso automático sigue pulsado"
    PARADA=$f
}

continua_partida
espera_tirada
tablero_igual "$(captura presente)" "$T/presente.png"
pulsa_grabadora encender

paso "retroceso automático parado con un segundo clic; apagar vuelve al presente"
rebobina_y_para
parado_en_medio parada-1
pulsa_grabadora encender
tablero_igual "$(captura apagada)" "$T/presente.png"

paso "otra vez, y restaurar donde se paró"
pulsa_grabadora encender
rebobina_y_para
parado_en_medio parada-2
pulsa_grabadora restaura
sale_posponiendo
registros "$T/presente.ini" >"$T/todos"
registros "$INI" >"$T/guardados"
c=$(wc -l <"$T/guardados")
[ "$c" -gt 0 ] && [ "$c" -lt 300 ] || falla "tras restaurar VELDO32.INI guarda $c jugadas"
cmp -s <(head -"$c" "$T/todos") "$T/guardados" || falla "las jugadas restauradas no son las de la partida"
# The stop lay at record k with c <= k and records c + 2 .. k + 1 not
# resumable (restore went back over them).
k=$c hallado=""
while :; do
    posicion_en "$T/presente.ini" "$k" "$T/k.ini"
    dibuja "$T/k.ini" "$T/k.png" --dado "$jugador,$cara"
    if tableros_iguales "$PARADA" "$T/k.png"; then hallado=$k; break; fi
    [ "$(sed -n "$((k + 2))p" "$T/todos" | cut -c16)" = 0 ] || break
    k=$((k + 1))
done
[ -n "$hallado" ] || falla "el tablero parado no es la partida en ninguna jugada desde la $c restaurada ($PARADA)"
echo "grabadora_rebobinado: parado en la jugada $hallado de 300; restaurada a $c"
