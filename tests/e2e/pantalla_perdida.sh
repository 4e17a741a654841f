#!/usr/bin/env bash
# The X server ending under the program (a session closed that way, a
# crashed server): the program ends with status 1 and VELDO32.INI keeps the
# game as it stood at the turn loop's last wait, as a yes to button 6 would;
# the next start continues it. Argument: espera (the pause between moves
# on, the server killed while the roll is awaited) or en-marcha (the pause
# off, the computer playing on, the server killed in mid-move).
source "$(dirname "$0")/arnes.sh"
modo=$1

inicia_x 800x600
prepara_programa
case $modo in
    espera) pausa=1 ;;
    en-marcha) pausa=2 ;;
    *) falla "modo desconocido: $modo" ;;
esac
escribe_config "$INI" tipos=1111 pausa=$pausa velocidad=60 fichas="1:1:10 2:1:30 3:1:45 4:1:60" actual=3
continua_partida
if [ "$modo" = espera ]; then
    espera_tirada
    for i in 1 2 3; do tira_y_espera; done
    f=$(captura antes-de-perder-la-pantalla)
else
    # Moves are listed one after another with nobody rolling. The first
    # change is the list coming up at the end of the continuation; each one
    # after it is at least one more record.
    antes=$(huella_lista)
    cambios=0
    fin=$((SECONDS + 60))
    while [ "$cambios" -lt 4 ]; do
        [ "$SECONDS" -ge "$fin" ] && falla "el ordenador no juega solo"
        if dialogo >/dev/null; then contesta space; fi
        h=$(huella_lista)
        if [ "$h" != "$antes" ]; then
            cambios=$((cambios + 1))
            antes=$h
        fi
        sleep 0.05
    done
    captura jugando >/dev/null
fi

paso "el servidor X termina"
kill "$XPID"
wait "$XPID" 2>/dev/null || true
XPID=""
termina_espera 20
echo "código de salida: $RC"
[ "$RC" -eq 1 ] || falla "el programa termina con el código $RC, no 1"
err=$(cat "$T/parchis.1.err")
grep -qx 'parchis: se ha perdido la conexión con la pantalla' <<<"$err" || falla "stderr: $err"

paso "VELDO32.INI guarda la partida entera"
leido=$("$UTIL" lee-config "$INI") || falla "lee-config no lee VELDO32.INI"
sin_mensajes "$leido" || falla "VELDO32.INI da mensajes al leerlo: $leido"
[ "$(config .partida_en_curso "$INI")" = true ] || falla "VELDO32.INI no guarda la partida"
n=$(config '.jugadas | length' "$INI")
# Three moves were listed; the copy is from the roll point before the last.
[ "$n" -ge 6 ] || falla "VELDO32.INI guarda $n jugadas; había 4 y se anotaron al menos 3 más"
[ "$(cd "$PROG" && ls -A | LC_ALL=C sort | tr '\n' ' ')" = "VELDO32.INI VELDO32.LCK parchis " ] ||
    falla "en la carpeta: $(ls -A "$PROG")"
if [ "$modo" = espera ]; then
    # What the screen showed at the wait is what was stored.
    jugador=$(config .jugador_actual "$INI")
    cara=5
    [ "$(config .seises "$INI")" -gt 0 ] && cara=6
    dibuja "$INI" "$T/guardada.png" --dado "$jugador,$cara"
    tablero_igual "$f" "$T/guardada.png"
fi

paso "el siguiente arranque la continúa"
inicia_x 800x600
arranca_mesa
espera_dialogo 2 1
captura continuar >/dev/null
pulsa_boton 6 >/dev/null 2>&1 || true
kill -TERM "$PID"
termina_espera
echo "$modo: la partida de $n jugadas se guarda al perder la pantalla y se continúa"
