#!/usr/bin/env bash
# The rules panel's third question ("Si hay 4 fichas en cuadro de espera y
# saca un cinco") exists only while the first one says "Se empieza contando
# en la primera tirada": switching the first one hides it at once (its place
# plain grey, a click there does nothing), switching back shows it again
# with its last value; the settings panel underneath is seen unchanged when
# the rules panel closes, and VELDO32.INI keeps the values chosen.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" pausa=1 sonido=2 velocidad=100 salida=1 cincocuatro=1
arranca_mesa
abre_personal
personal=$(captura personal)
ventana="635x470+$(personal_x)+$(personal_y)"
# The panel lies at (2, 2) of the window; the third question's place is
# (175, 240) 281 x 48 of the panel.
tercera="281x48+$(($(personal_x) + 2 + 175))+$(($(personal_y) + 2 + 240))"
# clic_pregunta Y: the switch of the panel's question anchored at (175, Y).
clic_pregunta() {
    clic_personal $((2 + 175 + 18)) $((2 + $1 + 21))
    estable 300 10000 || falla "el panel no se queda quieto"
}

paso "el panel de normas con sus cuatro preguntas"
clic_personal $((490 + 27)) $((360 + 27))
estable 300 10000 || falla "el panel de normas no se queda quieto"
n1=$(captura normas)
todo_de "$n1" "$tercera" c0c0c0 && falla "la tercera pregunta no se ve"

paso "primera pregunta a «Es necesario sacar un cinco para salir»: la tercera desaparece"
clic_pregunta 105
n2=$(captura sin-tercera)
todo_de "$n2" "$tercera" c0c0c0 || falla "la tercera pregunta sigue en el panel"
[ "$(distintos "$n1" "$n2" "$(campo_opcion $((2 + 175)) $((2 + 105)))")" -gt 0 ] || falla "la primera pregunta no cambia"
clic_pregunta 245
n3=$(captura clic-donde-estaba)
[ "$(distintos "$n2" "$n3" "$ventana")" = 0 ] || falla "un clic donde estaba la tercera pregunta cambia el panel"

paso "vuelta a «Se empieza contando»: la tercera vuelve como estaba"
clic_pregunta 105
n4=$(captura con-tercera)
[ "$(distintos "$n1" "$n4" "$ventana")" = 0 ] || falla "el panel no vuelve a ser el del principio"

paso "la tercera a «Sale contando cinco con una ficha», oculta y vuelta a mostrar"
clic_pregunta 245
n5=$(captura tercera-cambiada)
[ "$(distintos "$n1" "$n5" "$tercera")" -gt 0 ] || falla "la tercera pregunta no cambia"
clic_pregunta 105
clic_pregunta 105
n6=$(captura tercera-de-nuevo)
[ "$(distintos "$n5" "$n6" "$ventana")" = 0 ] || falla "la tercera pregunta no vuelve con su último valor"

paso "cerrar el panel: la ventana de personalización como estaba"
clic_personal $((564 + 28)) $((399 + 28))
estable 300 10000 || falla "la ventana no se queda quieta"
f=$(captura panel-cerrado)
[ "$(distintos "$personal" "$f" "$ventana")" = 0 ] || falla "tras cerrar el panel de normas la ventana de personalización cambia"
cierra_personal
sale_sin_partida
[ "$(config '[.ajustes.NormaSalida, .ajustes.NormaCincoConCuatro]' "$INI" | jq -c .)" = '[1,2]' ] ||
    falla "VELDO32.INI guarda las normas $(config '[.ajustes.NormaSalida, .ajustes.NormaCincoConCuatro]' "$INI" | jq -c .)"
echo "normas_tercera: la tercera pregunta se oculta y vuelve con su valor"
