#!/usr/bin/env bash
# Ending while the recorder is switched on and stepped back: a postponed
# game of 300 moves at the slowest speed, continued, the recorder on and 12
# moves undone, then SIGTERM (or the window's close); or SIGTERM while the
# automatic rewind is still running. The program brings the game back to
# the present without replaying the moves on screen, so it ends soon after
# the signal, with status 0, and the file holds the whole game as it was
# before stepping back: exactly what leaving at once after continuing it
# would write. How soon it ends is printed as a figure; that the way back
# waits for nothing is checked headless (tests/core/GrabadoraTest.cpp).
# Argument: term, cierre or term-en-retroceso.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"
modo=$1
ATRAS=12

inicia_x 800x600
prepara_programa
partida_pospuesta 1 300 "$INI" velocidad=0 info=2
cp "$INI" "$T/presente.ini"
"$UTIL" lee-config "$T/presente.ini" --reescribe "$T/reescrito.ini" >/dev/null
jugador=$(config .jugador_actual "$INI")
cara=5
[ "$(config .seises "$INI")" -gt 0 ] && cara=6
dibuja "$T/presente.ini" "$T/presente.png" --dado "$jugador,$cara"
posicion_en "$T/presente.ini" $((300 - ATRAS)) "$T/atras.ini"
dibuja "$T/atras.ini" "$T/atras.png" --dado "$jugador,$cara"
tableros_iguales "$T/presente.png" "$T/atras.png" && falla "la partida de prueba no cambia en sus $ATRAS últimas jugadas"

# The step back button drawn up, from the panel's picture.
"$CONVERT" "$T/recursos/Pic_BmpVario.png" -crop 21x13+4+25 +repage -depth 8 "pam:$T/recursos/atras.pam"
atras_arriba() { "$SONDA" busca "$T/recursos/atras.pam" 1 "$(($(mitad_par $((ANCHO + LADO - 50))) + 4)),$((220 + 25))" >/dev/null; }
lista_cambia() { [ "$(huella_lista)" != "$1" ]; }
# atras_un_paso I: one click on the step back; a step ends with the move
# list's highlight on the line before and the button drawn up again. A
# click while a step runs would not be one step more.
atras_un_paso() {
    local antes
    antes=$(huella_lista)
    # shellcheck disable=SC2046
    clic $(grabadora_xy atras)
    espera 30 "el paso atrás $1 en la lista" lista_cambia "$antes"
    espera 30 "el botón de retroceso arriba tras el paso $1" atras_arriba
    estable 300 20000 || falla "la pantalla no se queda quieta tras el paso atrás $1"
}

paso "la partida continúa; la grabadora, atrás"
continua_partida
espera_tirada 60
tablero_igual "$(captura presente)" "$T/presente.png"
pulsa_grabadora encender
if [ "$modo" = term-en-retroceso ]; then
    # The automatic rewind, left running after 8 moves: its button
    # stays drawn pressed (a green-grey pixel) until it stops.
    read -r bx by <<<"$(grabadora_xy retroceso)"
    hacia_grabadora "$bx" "$by"
    xdotool click 1
    "$SONDA" espera-color $((bx - 8)) $((by - 3)) a8b4a0 10000 >/dev/null || falla "el retroceso automático no empieza"
    for i in 1 2 3 4 5 6 7 8; do
        antes=$(huella_lista)
        espera 30 "el paso $i del retroceso automático" lista_cambia "$antes"
        # one step is one change of the list, not a half-drawn one
        # shellcheck disable=SC2046
        "$SONDA" estable $(zona_lista) 200 5000 || falla "la lista no se queda quieta en el paso $i"
    done
    tableros_iguales "$(captura rebobinando)" "$T/presente.png" && falla "el retroceso automático no ha movido nada"
    pixel_es $((bx - 8)) $((by - 3)) a8b4a0 || falla "el retroceso automático se ha parado solo"
else
    for ((i = 1; i <= ATRAS; i++)); do atras_un_paso "$i"; done
    tablero_igual "$(captura rebobinada)" "$T/atras.png"
    grabadora_activo adelante || falla "rebobinada, el avance de la grabadora no actúa"
fi
hecho="$ATRAS jugadas atrás"
[ "$modo" = term-en-retroceso ] && hecho="durante el retroceso automático"

paso "fin con $modo, $hecho"
case $modo in
    term | term-en-retroceso) senal() { kill -TERM "$PID"; } ;;
    cierre) senal() { "$SONDA" cierra "$VENTANA"; } ;;
    *) falla "modo desconocido: $modo" ;;
esac
inicio=$(date +%s%N)
senal
fin=$((SECONDS + 60))
while vivo; do
    [ "$SECONDS" -lt "$fin" ] || falla "el programa no termina en 60 s tras $modo"
    sleep 0.02
done
ms=$((($(date +%s%N) - inicio) / 1000000))
RC=0
wait "$PID" || RC=$?
echo "final_rebobinada $modo: el programa termina $ms ms después, con el código $RC"
[ "$RC" -eq 0 ] || falla "el programa termina con el código $RC tras $modo"

paso "VELDO32.INI guarda la partida entera, en el presente"
[ "$(config .partida_en_curso "$INI")" = true ] || falla "tras $modo VELDO32.INI no guarda la partida"
n=$(config '.jugadas | length' "$INI")
[ "$n" -eq 300 ] || falla "tras $modo VELDO32.INI guarda $n jugadas de 300"
diff <(registros "$T/presente.ini") <(registros "$INI") >/dev/null || falla "las jugadas guardadas no son las de la partida"
for clave in .jugadores .casillas .jugador_actual .seises; do
    [ "$(config "$clave" "$INI")" = "$(config "$clave" "$T/presente.ini")" ] ||
        falla "tras $modo VELDO32.INI no guarda $clave del presente"
done
cmp -s "$INI" "$T/reescrito.ini" || falla "tras $modo VELDO32.INI no es lo que se guarda al salir sin jugar"

paso "el segundo arranque la continúa en el presente"
continua_partida
espera_tirada 60
tablero_igual "$(captura continuada)" "$T/presente.png"
echo "final_rebobinada $modo: $hecho; $ms ms hasta el final; las 300 jugadas guardadas"
