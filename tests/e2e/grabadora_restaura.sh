#!/usr/bin/env bash
# Restore cuts the game back and play goes on from there. Restore with
# nothing rewound only says "Tecla no activa". Stepped back into the count
# of 20 that follows a capture, restore goes back further, to the nearest
# record where a turn can be taken up (before the capturing move): the move
# list loses every line after it, the recorder goes off, the die of the
# player to move is drawn, and a roll is recorded after the restored
# position. On leaving, VELDO32.INI holds the records up to the restored
# position and the new move.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
# Seed 14: 9 Ama. cuenta 6 (sixes 1), 10 Ama. cuenta 3 capturing on 24,
# 11 Azul a espera, 12 Ama. cuenta 20, 13 Azul cuenta 1. Records 10 to 13:
# resumable yes, no, no, yes.
partida_pospuesta 14 13 "$INI" info=2
cp "$INI" "$T/presente.ini"
[ "$(registros "$T/presente.ini" | sed -n '9,13p' | cut -c16 | tr -d '\n')" = 11001 ] ||
    falla "la partida de prueba no es la esperada"
[ "$(registros "$T/presente.ini" | sed -n '9p' | cut -c13)" = 1 ] || falla "la jugada 9 no es un primer seis"

# The text lines of the move list: top and bottom of the text's box.
lineas_lista() {
    local z
    read -r -a z <<<"$(zona_lista)"
    caja_de "$1" "${z[2]}x$((ALTO - z[1]))+${z[0]}+${z[1]}" 0000c0 | awk '{print $4, $4 + $2}'
}

continua_partida
espera_tirada
f=$(captura presente)
read -r arriba abajo13 <<<"$(lineas_lista "$f")"

paso "restaurar sin retroceder: «Tecla no activa»"
pulsa_grabadora encender
# shellcheck disable=SC2046
clic $(grabadora_xy restaura)
espera_dialogo 5 1
captura tecla-no-activa >/dev/null
contesta space
f=$(captura tras-el-aviso)
dibuja "$T/presente.ini" "$T/presente.png" --dado "$(config .jugador_actual "$INI"),5"
tablero_igual "$f" "$T/presente.png"
grabadora_activo atras || falla "tras el aviso la grabadora no sigue encendida"

paso "dos jugadas atrás, hasta la cuenta de 20, y restaurar"
pulsa_grabadora atras
pulsa_grabadora atras
pulsa_grabadora restaura
f=$(captura restaurada)
# Back to 9 records played; Amarillo, who made the capturing move, rolls
# again after his first six: his die shows a 6.
posicion_en "$T/presente.ini" 9 "$T/pos9.ini"
dibuja "$T/pos9.ini" "$T/pos9.png" --dado 1,6
tablero_igual "$f" "$T/pos9.png"
read -r arriba9 abajo9 <<<"$(lineas_lista "$f")"
[ "$arriba9" = "$arriba" ] || falla "la lista se desplaza al restaurar"
alto_linea=$(((abajo13 - abajo9) / 4))
[ $((abajo13 - abajo9)) -eq $((4 * alto_linea)) ] && [ "$alto_linea" -ge 8 ] ||
    falla "la lista no pierde sus 4 últimas líneas (el texto acaba en $abajo9, antes en $abajo13)"
[ -z "$(linea_marcada "$f")" ] || falla "tras restaurar queda una línea marcada"
grabadora_inactivo atras || falla "tras restaurar la grabadora sigue encendida"
grabadora_activo encender || falla "tras restaurar la grabadora no se puede encender"

paso "la partida sigue desde la posición restaurada"
mueve 300 300
espera_tirada
[ "$(jugador_del_puntero)" = 1 ] || falla "tras restaurar tira $(puntero), no Amarillo"
tira_y_espera
f=$(captura tras-la-tirada)
read -r _ abajo10 <<<"$(lineas_lista "$f")"
[ "$abajo10" -gt "$abajo9" ] || falla "la tirada no añade su línea tras la posición restaurada"
sale_posponiendo
registros "$INI" >"$T/guardados"
n=$(wc -l <"$T/guardados")
[ "$n" -ge 10 ] && [ "$n" -le 12 ] || falla "VELDO32.INI guarda $n jugadas; se esperaban las 9 restauradas y la nueva"
registros "$T/presente.ini" >"$T/presentes"
diff <(sed -n 1,9p "$T/presentes") <(sed -n 1,9p "$T/guardados") >/dev/null ||
    falla "las 9 jugadas restauradas no se guardan iguales"
[ "$(sed -n 10p "$T/guardados" | cut -c1)" = 1 ] || falla "la jugada 10 guardada no es de Amarillo: $(sed -n 10p "$T/guardados")"
echo "grabadora_restaura: de 13 jugadas a 9 y $((n - 9)) nueva(s)"
