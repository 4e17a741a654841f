#!/usr/bin/env bash
# Settings changed in the settings window (button 3) are in VELDO32.INI
# after leaving with button 6: two switches of the whole program (Sonido,
# Pausa entre jugadas), a player's "Tipo de juego", a player's level and the
# speed slider dragged; every other setting is kept.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 niveles=50,50,50,50 pausa=1 sonido=2 velocidad=100
"$UTIL" lee-config "$INI" | jq -c '.ajustes, [.jugadores[] | [.nivel, .tipo, .estado]]' >"$T/antes"
arranca_mesa
abre_personal
antes=$(captura personal)

paso "Sonido y Pausa entre jugadas cambian; el tipo de Amarillo pasa a Manual"
clic_interruptor 450 165
clic_interruptor 450 65
# Amarillo's panel is anchored at (261, 281); its type selector at (255, 417).
clic_interruptor 255 417
f=$(captura interruptores)
for s in "450 165" "450 65" "255 417"; do
    # shellcheck disable=SC2086
    [ "$(distintos "$antes" "$f" "$(campo_opcion $s)")" -gt 0 ] || falla "el texto del selector de ($s) no cambia"
done
[ "$(distintos "$antes" "$f" "$(campo_opcion 450 15)")" = 0 ] || falla "cambia el selector del tutor, que no se ha tocado"

paso "el nivel de Rojo de 50 a 20 y la velocidad de 100 a 60"
# Rojo's level knob: frame (24, 91), knob at (35 + nivel, 121), 12 x 18.
arrastra $((35 + 50 + 6)) $((121 + 9)) -30
# The speed knob at (467 + velocidad, 296).
arrastra $((467 + 100 + 6)) $((296 + 9)) -40
f=$(captura deslizadores)
[ "$(distintos "$antes" "$f" "132x20+$(($(personal_x) + 24))+$(($(personal_y) + 121))")" -gt 0 ] ||
    falla "el mando del nivel de Rojo no se mueve"

paso "salir de la ventana y del programa"
cierra_personal
sale_sin_partida
captura fin >/dev/null
"$UTIL" lee-config "$INI" | jq -c '.ajustes, [.jugadores[] | [.nivel, .tipo, .estado]]' >"$T/despues"
esperado=$(jq -c 'if type == "object" then .Sonido = 1 | .PausaEntreJugadas = 2 | .VelocidadJuego = 60
                  else .[0][1] = 2 | .[2][0] = 20 end' "$T/antes")
[ "$(cat "$T/despues")" = "$esperado" ] || falla "VELDO32.INI guarda $(cat "$T/despues"), se esperaba $esperado"
# And in the file's own line: the settings line with these values.
grep -a -q '^0,0,0,#TRUE#,0,2,1,2,1,1,2,1,1,1,60' "$INI" || falla "la línea de ajustes de VELDO32.INI no es la esperada: $(sed -n 6p "$INI")"
echo "personal_ajustes: $(tr '\n' ' ' <"$T/despues")"
