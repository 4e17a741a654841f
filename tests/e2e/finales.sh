#!/usr/bin/env bash
# Every way of ending keeps the game in progress, as a yes to button 6
# would: the window's close (WM_DELETE_WINDOW), SIGTERM, SIGHUP and SIGINT
# while the roll is awaited after a move, and SIGTERM while the
# continuation's message is still open. A second start continues the game.
# Argument: cierre, term, hup, int or term-en-mensaje.
source "$(dirname "$0")/arnes.sh"
modo=$1

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 2:1:30 3:1:45 4:1:60" actual=3
"$UTIL" lee-config "$INI" --reescribe "$T/reescrito.ini" >/dev/null
continua_partida_sin_tecla() {
    arranca_mesa
    espera_dialogo 2 1
}

if [ "$modo" = term-en-mensaje ]; then
    continua_partida_sin_tecla
    captura continuar >/dev/null
    kill -TERM "$PID"
else
    continua_partida
    espera_tirada
    tira_y_espera
    captura antes-de-terminar >/dev/null
    case $modo in
        cierre) "$SONDA" cierra "$VENTANA" ;;
        term) kill -TERM "$PID" ;;
        hup) kill -HUP "$PID" ;;
        int) kill -INT "$PID" ;;
        *) falla "modo desconocido: $modo" ;;
    esac
fi
termina_espera
echo "código de salida tras $modo: $RC"

paso "VELDO32.INI guarda la partida"
if [ "$modo" = term-en-mensaje ]; then
    # Nothing was played: the file is the one read, written back.
    cmp -s "$INI" "$T/reescrito.ini" || falla "tras $modo VELDO32.INI no es la partida leída:" \
        "línea 6 «$(sed -n 6p "$INI" | tr -d '\r')», se leyó «$(sed -n 6p "$T/reescrito.ini" | tr -d '\r')»;" \
        "$(($(wc -l <"$INI") - 6)) líneas de jugadas de $(($(wc -l <"$T/reescrito.ini") - 6))"
fi
[ "$(config .partida_en_curso "$INI")" = true ] || falla "tras $modo VELDO32.INI no guarda la partida"
n=$(config '.jugadas | length' "$INI")
[ "$modo" = term-en-mensaje ] || [ "$n" -ge 5 ] || falla "tras $modo VELDO32.INI guarda $n jugadas; se hizo al menos una"
[ "$(cd "$PROG" && ls -A | LC_ALL=C sort | tr '\n' ' ')" = "VELDO32.INI VELDO32.LCK parchis " ] || falla "en la carpeta: $(ls -A "$PROG")"

paso "el segundo arranque la continúa"
continua_partida_sin_tecla
captura continuada >/dev/null
echo "$modo: la partida de $n jugadas se guarda y se continúa"
