#!/usr/bin/env bash
# The game in another language (LANGUAGE=LL): the first start's message, the
# main window with the new file's names, the new game question, the
# settings window and the rules panel, compared pixel for pixel with the
# screenshots kept in referencias/idiomas/LL/; then a whole game between
# computer players on a file with Spanish names: every message's title is
# one of that language's (a game's draw, its three sixes and its end), and
# the history question is its reference; F1 opens the help page of that
# language (Spanish without one). With E2E_REFERENCIAS=DIR the
# screenshots are written there instead (games are played until each title
# has been seen).
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

IDIOMA=${1:?LL}
REFERENCIAS=$(cd "$(dirname "$0")" && pwd)/referencias/idiomas/$IDIOMA
export LANGUAGE=$IDIOMA LANG=C.UTF-8
E2E_PANTALLA="" inicia_x 800x600
prepara_programa
# The catalogues and the help pages beside the program, as in the build folder.
cp -r "$(dirname "$E2E_PARCHIS")/locale" "$PROG/"
cp "$(dirname "$E2E_PARCHIS")"/VELDO32*.HTML "$PROG/"
prepara_visor
# The page F1 opens: the language's own, or the Spanish one.
pagina=VELDO32.$IDIOMA.HTML
[ -f "$PROG/$pagina" ] || pagina=VELDO32.HTML

# recorte F ZONA NOMBRE: ZONA of screenshot F as a picture of its own.
recorte() { "$CONVERT" "$1" -crop "$2" +repage -strip "png:$T/$3.png"; echo "$T/$3.png"; }
# igual NOMBRE [ZONA]: the screen (or ZONA of it), once still, is the reference.
igual() {
    local zona=${2:-${ANCHO}x$ALTO+0+0} f r
    estable 400 15000 || falla "la pantalla no se queda quieta: $1"
    f=$(captura "$1")
    r=$(recorte "$f" "$zona" "$1")
    if [ -n "${E2E_REFERENCIAS:-}" ]; then
        mkdir -p "$E2E_REFERENCIAS/$IDIOMA"
        cp "$r" "$E2E_REFERENCIAS/$IDIOMA/$1.png"
        return
    fi
    [ -s "$REFERENCIAS/$1.png" ] || falla "no hay referencia $1"
    local d
    d=$(distintos "$r" "$REFERENCIAS/$1.png" "${zona%%+*}+0+0")
    [ "$d" = 0 ] || falla "$1: $d píxeles distintos de la referencia"
}
# The dialog of L lines, and its title's label.
zona_dialogo() { echo "400x$((16 * $1 + 135))+${DLG_X[$1]}+${DLG_Y[$1]}"; }
zona_titulo() { echo "365x22+$((DLG_X[$1] + 20))+$((DLG_Y[$1] + 15))"; }

paso "el primer arranque: el mensaje del fichero que falta"
mueve $((LADO / 2)) $((LADO / 2))
arranca_con PATH="$T/visor:$PATH"
espera_ventana
foco
espera_dialogo 3 1 20
igual primer-mensaje "$(zona_dialogo 3)"
contesta Return
espera_mesa
mueve $((LADO / 2)) $((LADO / 2))
paso "la ventana principal, con los nombres del fichero nuevo"
igual mesa

paso "la pregunta de una partida nueva"
tecla n
espera_dialogo 4 2
igual pregunta

paso "«Cancelar» abre la ventana de personalización, y en ella las normas"
tecla Escape
espera 20 "la ventana de personalización" personal_abierta
igual personal
clic_personal 510 380
estable 400 15000
igual normas
paso "F1 abre la ayuda en $pagina"
n=$(llamadas_visor)
tecla F1
r=$(ayuda_pedida "$n")
# The panel is part of the settings window: its topic.
[ "$r" = "file://$PROG/$pagina#1300" ] || falla "F1 abre «$r»"
kill -TERM "$PID"
termina_espera
[ "$RC" -eq 0 ] || falla "el programa termina con el código $RC"

paso "partidas enteras entre jugadores del ordenador, con los nombres en español"
# titulo_conocido F L: the title of the L-line dialog in F is a reference.
titulo_conocido() {
    local r t
    r=$(recorte "$1" "$(zona_titulo "$2")" titulo)
    for t in "$REFERENCIAS"/titulo-*.png; do
        [ "$(distintos "$r" "$t" 365x22+0+0)" = 0 ] && return 0
    done
    return 1
}
juega_partida() {
    escribe_config "$INI" tipos=1111 pausa=2 velocidad=100
    arranca_mesa
    mueve $((LADO / 2)) $((LADO / 2))
    tecla n
    espera_dialogo 4 2
    tecla Return
    local ultimo="" ultima="" fin=$((SECONDS + 200)) d f
    while :; do
        [ "$SECONDS" -ge "$fin" ] && falla "la partida no termina"
        vivo || falla "el programa terminó durante la partida"
        if d=$(dialogo); then
            [ "$d" = "1 2" ] && break
            f=$(captura "mensaje-${d// /-}")
            if [ -n "${E2E_REFERENCIAS:-}" ]; then
                # The draw's messages have one line; three of them, the
                # three sixes (which may have two, as the end has).
                local nombre=""
                [ "${d%% *}" = 1 ] && nombre=sorteo
                [ "${d%% *}" = 3 ] && nombre=tres-seises
                [ -n "$nombre" ] && cp "$(recorte "$f" "$(zona_titulo "${d%% *}")" "titulo-$nombre")" "$E2E_REFERENCIAS/$IDIOMA/"
            else
                titulo_conocido "$f" "${d%% *}" || falla "el mensaje $d no tiene un título de $IDIOMA ($f)"
            fi
            ultimo=$d ultima=$f
            contesta space
        fi
        sleep 0.05
    done
    [ "$ultimo" = "2 1" ] || falla "antes de la pregunta del histórico no hay un mensaje de 2 líneas (hay: $ultimo)"
    # The last message before the question is the end's.
    [ -n "${E2E_REFERENCIAS:-}" ] && cp "$(recorte "$ultima" "$(zona_titulo 2)" titulo-final)" "$E2E_REFERENCIAS/$IDIOMA/"
    igual historico-pregunta "$(zona_dialogo 1)"
    contesta s
    espera 10 "que se cierre la pregunta" sin_dialogo
    kill -TERM "$PID"
    termina_espera
}
juega_partida
if [ -n "${E2E_REFERENCIAS:-}" ]; then
    # Until a game has shown the three sixes' title too.
    for i in 1 2 3 4 5 6 7 8; do
        [ -s "$E2E_REFERENCIAS/$IDIOMA/titulo-tres-seises.png" ] && break
        juega_partida
    done
fi
echo "idioma $IDIOMA: correcto"
