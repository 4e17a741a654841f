#!/usr/bin/env bash
# An end while the splash is up, before the postponed game is on the board
# (SIGTERM, or the X server going away): VELDO32.INI is the game as read,
# byte for byte, and the next start continues it, its board what
# parchis-util dibuja paints from the file. Argument: term or servidor.
source "$(dirname "$0")/arnes.sh"
modo=$1

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 1:2:14 2:1:30 3:1:45 4:1:60 4:2:63" actual=3
# What the program writes for the game as read.
"$UTIL" lee-config "$INI" --reescribe "$T/leida.ini" >/dev/null
jugadas=$(config '.jugadas | length' "$T/leida.ini")

paso "arranque: la careta"
mueve $((LADO / 2)) $((LADO / 2))
arranca
espera_ventana
# The splash's frame in the middle of the black screen; the main window is
# not up yet.
careta_visible() {
    local f
    pixel_es 0 0 000000 || return 1
    f=$(captura careta)
    [ "$("$CONVERT" "$f" -crop "$((ANCHO / 2))x$((ALTO / 2))+$((ANCHO / 4))+$((ALTO / 4))" +repage \
        -format '%[fx:maxima]' info:)" != 0 ]
}
espera 10 "la careta" careta_visible
botones_visibles && falla "la ventana principal ya está a la vista"
case $modo in
    term)
        kill -TERM "$PID"
        termina_espera
        [ "$RC" -eq 0 ] || falla "el programa termina con el código $RC tras SIGTERM"
        ;;
    servidor)
        kill "$XPID"
        wait "$XPID" 2>/dev/null || true
        XPID=""
        termina_espera
        [ "$RC" -eq 1 ] || falla "el programa termina con el código $RC al perder la pantalla, no 1"
        inicia_x 800x600
        ;;
    *) falla "modo desconocido: $modo" ;;
esac

paso "VELDO32.INI es la partida leída"
cmp -s "$INI" "$T/leida.ini" || falla "tras $modo en la careta VELDO32.INI no es la partida leída:" \
    "$(($(wc -l <"$INI") - 6)) líneas de jugadas de $(($(wc -l <"$T/leida.ini") - 6))"
leido=$("$UTIL" lee-config "$INI") || falla "lee-config no lee VELDO32.INI"
sin_mensajes "$leido" || falla "VELDO32.INI da mensajes al leerlo: $leido"
[ "$(config '.jugadas | length' "$INI")" -eq "$jugadas" ] || falla "VELDO32.INI no guarda las $jugadas jugadas"

paso "el siguiente arranque continúa la partida"
continua_partida
espera_tirada
f=$(captura continuada)
dibuja "$INI" "$T/leida.png" --dado "$(config .jugador_actual "$INI"),5"
tablero_igual "$f" "$T/leida.png"
kill -TERM "$PID"
termina_espera
echo "$modo en la careta: la partida de $jugadas jugadas sigue en VELDO32.INI y se continúa"
