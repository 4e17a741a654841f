#!/usr/bin/env bash
# The end of a game is never undone by the end of the program. A game one
# piece from its end, the pause off: while «Final de la Partida» or the
# history's question is up, SIGTERM or the window's close keeps the game
# in the history, once, and VELDO32.INI holds no game. And once the history
# has the record, a SIGKILL cannot bring the game back: the next start
# offers nothing, and the history keeps one record.
# Argument: term-final, cierre-final, term-historico, cierre-historico or kill.
source "$(dirname "$0")/arnes.sh"
modo=$1

inicia_x 800x600
prepara_programa
# One player, three pieces at the goal and the fourth one square before it:
# the game ends at the first 1 rolled. Of the messages of one button, only
# the three sixes' can come on the way, with three lines: a piece that
# could not move goes nowhere.
escribe_config "$INI" tipos=1111 activos=1222 pausa=2 velocidad=100 fichas="1:1:76 1:2:76 1:3:76 1:4:75" actual=1

registros() { [ -e "$HIS" ] && "$UTIL" historico "$HIS" | wc -l || echo 0; }
un_registro() { [ "$(registros)" -eq 1 ]; }
sin_partida_guardada() { [ "$(config .partida_en_curso "$INI")" = false ]; }
termina_de() {
    case $1 in
        term) kill -TERM "$PID" ;;
        cierre) "$SONDA" cierra "$VENTANA" ;;
    esac
    termina_espera
    [ "$RC" -eq 0 ] || falla "el programa termina con el código $RC"
}

# The continuation's message answered, and seen to go: the next message of
# two lines and one button is the final one.
arranca_mesa
espera_dialogo 2 1
contesta space
paso "la partida termina: «Final de la Partida»"
fin=$((SECONDS + 60))
until hay_dialogo 2 1; do
    [ "$SECONDS" -ge "$fin" ] && falla "no llega el mensaje del final de la partida"
    hay_dialogo 3 1 && contesta space
    vivo || falla "el programa terminó antes del final de la partida"
    sleep 0.03
done
captura final >/dev/null
case $modo in
    term-final | cierre-final) termina_de "${modo%-final}" ;;
    *)
        contesta space
        espera 10 "la pregunta del histórico" hay_dialogo 1 2
        captura historico >/dev/null
        case $modo in
            term-historico | cierre-historico) termina_de "${modo%-historico}" ;;
            kill)
                tecla s
                espera 10 "el registro en el histórico" un_registro
                espera 10 "que se cierre la pregunta" sin_dialogo
                # The record and then the settings without the game are
                # written at once, with the program still running.
                espera 10 "VELDO32.INI sin la partida terminada" sin_partida_guardada
                kill -KILL "$PID"
                termina_espera
                ;;
            *) falla "modo desconocido: $modo" ;;
        esac
        ;;
esac

paso "el histórico tiene la partida, una vez; VELDO32.INI ninguna"
[ "$(registros)" -eq 1 ] || falla "tras $modo el histórico tiene $(registros) registros, no 1"
registro=$("$UTIL" historico "$HIS")
[[ $registro == *'"ganador":"Amarillo"'* ]] || falla "el registro no es el de Amarillo: $registro"
[ "$(config .partida_en_curso "$INI")" = false ] || falla "tras $modo VELDO32.INI aún guarda la partida terminada"

paso "el siguiente arranque no ofrece ninguna partida"
arranca_mesa
espera_mesa
estable 500 5000 || true
sin_dialogo || falla "el segundo arranque muestra un mensaje: $(dialogo)"
captura segundo-arranque >/dev/null
kill -TERM "$PID"
termina_espera
[ "$(registros)" -eq 1 ] || falla "tras el segundo arranque el histórico tiene $(registros) registros"
echo "$modo: la partida terminada está en el histórico una vez"
