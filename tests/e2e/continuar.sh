#!/usr/bin/env bash
# Leaving in mid-game with button 6 ("Posponer la partida en curso", yes)
# keeps the game in VELDO32.INI; the next start continues it ("Continuar la
# partida anterior") and, once the pieces are back and the roll is awaited,
# the board on screen is what parchis-util dibuja paints from that file.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
arranca_mesa
mueve 300 300

paso "una partida nueva y unas jugadas"
tecla n
espera_dialogo 4 2
tecla Return
sorteo
for i in 1 2 3 4 5 6; do tira_y_espera; done
f=$(captura antes-de-salir)

paso "botón 6: se pospone la partida"
sale_posponiendo
[ "$(config .partida_en_curso "$INI")" = true ] || falla "VELDO32.INI no guarda la partida"
n=$(config '.jugadas | length' "$INI")
[ "$n" -ge 6 ] || falla "VELDO32.INI guarda $n jugadas, se hicieron 6 tiradas"
cp "$INI" "$T/pospuesta.ini"
# What was on screen when leaving is what was stored, and it continues.
pospuesta_como_en_pantalla "$f"

paso "salir otra vez sin jugar deja el mismo fichero"
sale_posponiendo
cmp -s "$INI" "$T/pospuesta.ini" || falla "VELDO32.INI cambia sin jugar"
echo "continuar: $n jugadas guardadas y continuadas"
