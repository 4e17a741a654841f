#!/usr/bin/env bash
# At speed 0 an end is seen during a pause or an animation frame, not when
# the pause is over: twelve SIGTERMs at random moments, the odd ones while
# the continued game's pieces are being put back (seconds of pauses at this
# speed), the even ones while the computer plays with the pause between
# moves off. Each end keeps every move made: VELDO32.INI holds the game,
# with at least the records it had, and the next start continues it. The
# time from the signal to the program's end is printed for each as a
# figure, not checked: on a loaded machine any bound is a race. That an end
# cuts a pause short is checked with a clock moved by hand
# (tests/ui/EscritorioTest.cpp).
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=2 velocidad=0 fichas="1:1:10 1:2:14 2:1:30 3:1:45 3:2:48 4:1:60" actual=1
RANDOM=$$
tiempos=()
for i in $(seq 12); do
    antes=$(config '.jugadas | length' "$INI")
    continua_partida
    if [ $((i % 2)) -eq 1 ]; then
        espera_ms=$((RANDOM % 600))
    else
        espera_ms=$((5000 + RANDOM % 2000))
    fi
    sleep "$(printf '%d.%03d' $((espera_ms / 1000)) $((espera_ms % 1000)))"
    vivo || falla "el programa terminó antes de la señal"
    inicio=$(date +%s%N)
    kill -TERM "$PID"
    termina_espera 20
    ms=$((($(date +%s%N) - inicio) / 1000000))
    tiempos+=("$ms")
    echo "fin $i, ${espera_ms} ms tras continuar: ${ms} ms"
    [ "$RC" -eq 0 ] || falla "fin $i: el programa termina con el código $RC"
    leido=$("$UTIL" lee-config "$INI") || falla "fin $i: lee-config no lee VELDO32.INI"
    sin_mensajes "$leido" || falla "fin $i: VELDO32.INI da mensajes al leerlo: $leido"
    [ "$(config .partida_en_curso "$INI")" = true ] || falla "fin $i: VELDO32.INI no guarda la partida"
    n=$(config '.jugadas | length' "$INI")
    [ "$n" -ge "$antes" ] || falla "fin $i: VELDO32.INI guarda $n jugadas, tenía $antes"
done
echo "tiempos de fin (ms): ${tiempos[*]}"
