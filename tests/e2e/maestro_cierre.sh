#!/usr/bin/env bash
# A game of four Maestro players with the pause between moves off: they
# think on other threads while the window keeps answering. The window's
# close while they play ends the program (how soon is printed as a figure),
# the game kept as a yes to button 6 would keep it.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
# Three pieces out for each: nearly every roll leaves a real choice to think over.
escribe_config "$INI" tipos=3333 pausa=2 velocidad=100 actual=3 \
    fichas="1:1:10 1:2:14 1:3:20 2:1:27 2:2:31 2:3:36 3:1:44 3:2:48 3:3:53 4:1:61 4:2:65 4:3:3"
continua_partida

paso "los Maestros juegan"
# A notice of the game (three sixes) waits for a key, as a player gives it.
lista_cambia() {
    if dialogo >/dev/null; then tecla Return; fi
    [ "$(huella_lista)" != "$1" ]
}
for i in 1 2 3; do
    antes=$(huella_lista)
    espera 60 "una jugada más en la lista" lista_cambia "$antes"
done
captura jugando >/dev/null

paso "el cierre de la ventana mientras piensan"
t0=$(date +%s%N)
"$SONDA" cierra "$VENTANA"
termina_espera 20
ms=$((($(date +%s%N) - t0) / 1000000))
echo "el programa termina $ms ms después del cierre, con código $RC"
[ "$RC" -eq 0 ] || falla "código de salida $RC"
[ "$(config .partida_en_curso "$INI")" = true ] || falla "VELDO32.INI no guarda la partida"
n=$(config '.jugadas | length' "$INI")
[ "$n" -ge 3 ] || falla "VELDO32.INI guarda $n jugadas"
[ "$(config '.jugadores[0].tipo' "$INI")" = 3 ] || falla "el tipo Maestro no se guarda: $(config '.jugadores[0]' "$INI")"

paso "el segundo arranque la continúa"
continua_partida
captura continuada >/dev/null
echo "cuatro Maestros: $n jugadas guardadas tras el cierre en $ms ms"
