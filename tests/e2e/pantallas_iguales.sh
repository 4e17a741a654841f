#!/usr/bin/env bash
# Up to 1024 pixels wide the layout is the one drawn for those screens: every
# window and state reached here is compared, whole screen, pixel for pixel,
# with a screenshot kept in referencias/ANCHOxALTO/. With E2E_REFERENCIAS=DIR
# the screenshots are written there instead (how the references were made).
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

PANTALLA_PRUEBA=${1:?ANCHOxALTO}
REFERENCIAS=$(cd "$(dirname "$0")" && pwd)/referencias/$PANTALLA_PRUEBA
E2E_PANTALLA="" inicia_x "$PANTALLA_PRUEBA"

# igual NOMBRE: the screen, once still, is the reference NOMBRE.png.
igual() {
    estable 400 15000 || falla "la pantalla no se queda quieta: $1"
    local f
    f=$(captura "$1")
    if [ -n "${E2E_REFERENCIAS:-}" ]; then
        mkdir -p "$E2E_REFERENCIAS/$PANTALLA_PRUEBA"
        "$CONVERT" "$f" -strip "png:$E2E_REFERENCIAS/$PANTALLA_PRUEBA/$1.png"
        return
    fi
    [ -s "$REFERENCIAS/$1.png" ] || falla "no hay referencia $1"
    local d
    d=$(distintos "$f" "$REFERENCIAS/$1.png" "${ANCHO}x$ALTO+0+0")
    [ "$d" = 0 ] || falla "$1: $d píxeles distintos de la referencia"
}

prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
arranca_mesa
mueve $((LADO / 2)) $((LADO / 2))

paso "la ventana principal"
igual mesa

paso "la ayuda de un botón"
read -r bx by <<<"$(boton_cara 2)"
mueve $((bx + 20)) $((by + 20))
sleep 1.2
igual ayuda-boton
mueve $((LADO / 2)) $((LADO / 2))

paso "la pregunta de una partida nueva"
tecla n
espera_dialogo 4 2
igual pregunta

paso "«Cancelar» abre la ventana de personalización"
tecla Escape
espera 20 "la ventana de personalización" personal_abierta
igual personal
cierra_personal

paso "después, la misma pregunta otra vez; el programa termina con SIGTERM"
espera_dialogo 4 2
kill -TERM "$PID"
termina_espera
[ "$RC" -eq 0 ] || falla "el programa termina con el código $RC"

paso "la ventana del histórico"
arranca_mesa
mueve $((LADO / 2)) $((LADO / 2))
abre_historico
igual historico
cierra_historico

paso "una partida continuada: la grabadora y la lista"
sale_sin_partida
partida_pospuesta 7 40 "$INI"
continua_partida_sin_captura() { arranca_mesa; espera_dialogo 2 1; }
continua_partida_sin_captura
igual continuar
tecla space
espera_tirada
mueve $((LADO / 2)) $((LADO / 2))

igual partida
echo "pantallas iguales $PANTALLA_PRUEBA: correcto"
