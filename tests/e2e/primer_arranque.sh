#!/usr/bin/env bash
# First start in an empty folder: the splash, the message of the missing
# settings file, the main window, and the settings file created with the
# defaults.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
arranca
espera_ventana
[ "$(titulo "$VENTANA")" = Parchís ] || falla "el título de la ventana es «$(titulo "$VENTANA")»"
foco

paso "la careta: pantalla negra con el marco centrado"
espera 30 "la pantalla negra de la careta" pixel_es 0 0 000000
# The frame stands still while the panel scrolls inside it.
espera 20 "el marco de la careta" pixel_no_es $((ANCHO / 2)) $((ALTO / 2)) 000000
f=$(captura careta)
read -r w h x y <<<"$(caja "$f" "${ANCHO}x$ALTO+0+0" 000000)" || falla "la careta no tiene marco"
[ "$w" -eq 323 ] && [ "$h" -eq 209 ] || falla "el marco de la careta mide ${w}x$h, no 323x209"
[ $((2 * x + w - ANCHO)) -ge -1 ] && [ $((2 * x + w - ANCHO)) -le 1 ] || falla "el marco no está centrado en x: $x"
[ $((2 * y + h - ALTO)) -ge -1 ] && [ $((2 * y + h - ALTO)) -le 1 ] || falla "el marco no está centrado en y: $y"
# A second look later: the panel scrolled, the frame did not move.
se_mueve() { [ "$("$SONDA" huella "$x" "$y" "$w" "$h")" != "$1" ]; }
espera 20 "que el panel de la careta se desplace" se_mueve "$("$SONDA" huella "$x" "$y" "$w" "$h")"

paso "el mensaje del error 53"
espera_dialogo 3 1 15
captura error-53 >/dev/null
tecla Return
espera 10 "que se cierre el mensaje" sin_dialogo

paso "la ventana principal: el tablero y los seis botones"
espera_mesa
estable 300
f=$(captura mesa)
dibuja "$INI" "$T/esperado.png"
tablero_igual "$f" "$T/esperado.png"
# The buttons' panel is all the strip shows without a game, centred in it.
read -r w h x y <<<"$(caja_franja "$f")" || falla "la franja está vacía"
[ "$w" -eq 122 ] && [ "$h" -eq 178 ] && [ "$y" -eq 27 ] || falla "el panel de botones: ${w}x$h en ($x, $y)"
centrada "$x" "$w" || falla "el panel no está centrado: x = $x"
# Button i's face: columns 58 apart, rows 57 apart.
read -r x1 y1 <<<"$(boton_cara 1)"
for i in 2 3 4 5 6; do
    read -r xi yi <<<"$(boton_cara "$i")" || falla "no se ve el botón $i"
    [ "$xi" -eq $((x1 + 58 * ((i - 1) / 3))) ] && [ "$yi" -eq $((y1 + 57 * ((i - 1) % 3))) ] \
        || falla "el botón $i está en ($xi, $yi)"
done
mueve 300 300
[ "$(puntero)" = otro ] || falla "sin partida el puntero no es la flecha: $(puntero)"

paso "VELDO32.INI con los valores por defecto; nada más en la carpeta"
# The default file as the program creates it, kept among the test samples.
mkdir -p "$T/defecto"
cp "$(dirname "$0")/../fuzz/corpus/fuzz_lee_configuracion/defecto.ini" "$T/defecto/VELDO32.INI"
cmp -s "$INI" "$T/defecto/VELDO32.INI" || falla "VELDO32.INI no es el fichero por defecto"
[ "$(cd "$PROG" && ls -A | LC_ALL=C sort | tr '\n' ' ')" = "VELDO32.INI VELDO32.LCK parchis " ] || falla "en la carpeta: $(ls -A "$PROG")"

paso "el botón 6 sin partida sale sin preguntar"
pulsa_boton 6
termina_espera
[ "$RC" -eq 0 ] || falla "código de salida $RC"
cmp -s "$INI" "$T/defecto/VELDO32.INI" || falla "al salir VELDO32.INI cambia"
echo "primer arranque: correcto"
