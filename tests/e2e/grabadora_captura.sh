#!/usr/bin/env bash
# The recorder stepped back over a capture and forward again. A postponed
# game whose last records are a capture (Amarillo takes an Azul piece on 24,
# the Azul piece goes home, Amarillo counts 20) and one more move: switched
# on, the recorder steps back record by record; at each step the board on
# screen is what parchis-util dibuja paints for the game cut back to that
# record, and the move list highlights that record's line. Forward again the
# capture is not made anew: the capture record sends the piece home. At the
# present the recorder goes off and the game goes on from where it was.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
# Seed 14: records 10 Ama. cuenta 3 (21 -> 24, on Azul's piece), 11 Azul a
# espera, 12 Ama. cuenta 20, 13 Azul cuenta 1; Rojo rolls next.
partida_pospuesta 14 13 "$INI" info=2
cp "$INI" "$T/presente.ini"
# (Record fields: player, turn player, die, count, piece, from, to, sixes,
# manual, capture, resumable.)
[ "$(registros "$T/presente.ini" | sed -n '10,12p' | tr '\n' '|')" = "103 31 21 240001|210 01 24  00010|100201 24 440000|" ] ||
    falla "la partida de prueba no tiene la captura en las jugadas 10 a 12"
jugador=$(config .jugador_actual "$INI")
cara=5
[ "$(config .seises "$INI")" -gt 0 ] && cara=6

# dibujo_de NOMBRE K [M]: the picture of the board stepped back to record K
# (and forward again to M), as $T/NOMBRE.png. The die stays the one drawn
# for the roll awaited at the present.
dibujo_de() {
    posicion_en "$T/presente.ini" "$2" "$T/$1.ini" ${3:+"$3"}
    dibuja "$T/$1.ini" "$T/$1.png" --dado "$jugador,$cara"
}

paso "la partida continúa y espera la tirada"
continua_partida
espera_tirada
f=$(captura presente)
dibujo_de pos13 13
tablero_igual "$f" "$T/pos13.png"
[ -z "$(linea_marcada "$f")" ] || falla "con la grabadora apagada hay una línea marcada"

paso "grabadora encendida: marca la última jugada y el tablero no cambia"
pulsa_grabadora encender
f=$(captura encendida)
tablero_igual "$f" "$T/pos13.png"
marca13=$(linea_marcada "$f")
[ -n "$marca13" ] || falla "al encender la grabadora no se marca la jugada 13"
grabadora_inactivo adelante || falla "en el presente el botón de avance está activo"
grabadora_activo atras || falla "el botón de retroceso no está activo"

paso "atrás jugada a jugada, sobre la captura"
anterior=$f
for k in 12 11 10 9; do
    pulsa_grabadora atras
    f=$(captura "atras-$k")
    dibujo_de "pos$k" "$k"
    tablero_igual "$f" "$T/pos$k.png"
    tableros_iguales "$f" "$anterior" && falla "retroceder a la jugada $k no cambia el tablero"
    # The highlight moves up one line a step: the line of the last record
    # still played.
    marca=$(linea_marcada "$f")
    [ -n "$marca" ] || falla "en la jugada $k no hay línea marcada"
    [ "$k" = 12 ] && alto_linea=$((marca13 - marca))
    [ "$alto_linea" -gt 0 ] && [ $((marca13 - marca)) -eq $(((13 - k) * alto_linea)) ] ||
        falla "en la jugada $k la línea marcada está en y = $marca (la 13 en $marca13)"
    anterior=$f
done
# Before the capture: both pieces apart again, the Azul piece out of its box.
tableros_iguales "$T/pos9.png" "$T/pos13.png" && falla "la posición antes de la captura es la del presente"
cp "$f" "$T/antes-de-la-captura.png"

paso "adelante otra vez hasta el presente"
for k in 10 11 12 13; do
    pulsa_grabadora adelante
    f=$(captura "adelante-$k")
    dibujo_de "adelante$k" 9 "$k"
    tablero_igual "$f" "$T/adelante$k.png"
    [ "$(linea_marcada "$f")" = $((marca13 - (13 - k) * alto_linea)) ] || falla "adelante en la jugada $k no se marca su línea"
done
grabadora_inactivo adelante || falla "de vuelta en el presente el botón de avance está activo"

paso "apagada: la partida sigue donde estaba"
pulsa_grabadora encender
f=$(captura apagada)
tablero_igual "$f" "$T/pos13.png"
[ -z "$(linea_marcada "$f")" ] || falla "con la grabadora apagada queda una línea marcada"
mueve 300 300
espera_tirada
[ "$(jugador_del_puntero)" -eq "$jugador" ] || falla "tras la grabadora tira $(puntero), no el jugador $jugador"
tira_y_espera
sale_posponiendo
n=$(config '.jugadas | length' "$INI")
[ "$n" -ge 14 ] || falla "tras una tirada más VELDO32.INI guarda $n jugadas"
registros "$INI" >"$T/guardados"
diff <(registros "$T/presente.ini") <(sed -n 1,13p "$T/guardados") >/dev/null ||
    falla "las 13 jugadas de antes no se guardan iguales"
echo "grabadora_captura: 4 pasos atrás sobre la captura y 4 adelante, tablero igual al dibujo en cada uno"
