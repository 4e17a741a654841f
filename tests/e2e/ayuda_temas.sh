#!/usr/bin/env bash
# The help opens in the viewer (xdg-open, here a stand-in first on PATH that
# writes down what it is given) at the topic of where the user is: button 1
# the contents (no anchor), F1 on the main window #1110, after a click on
# the button panel #1210, on the recorder panel #1220, on the move list
# #1230, in the settings window #1300, in the history window #1400. With no
# help file in the folder the program says so in a message of its own, and
# so it does when there is no viewer to open the file with.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

ayuda=$(dirname "$E2E_PARCHIS")/VELDO32.HTML
[ -f "$ayuda" ] || falla "no hay VELDO32.HTML junto a $E2E_PARCHIS"
inicia_x 800x600
prepara_programa
cp "$ayuda" "$PROG/"
prepara_visor
partida_pospuesta 14 13 "$INI" info=2
url="file://$PROG/VELDO32.HTML"

# pide QUE ESPERADO: QUE asks for the help; the viewer gets ESPERADO.
pide() {
    local n r
    n=$(llamadas_visor)
    eval "$1"
    r=$(ayuda_pedida "$n")
    [ "$r" = "$2" ] || falla "$1: el visor recibe «$r», se esperaba «$2»"
    echo "   $1 -> $r"
}

paso "la ventana principal, con una partida a la vista"
arranca_mesa_con PATH="$T/visor:$PATH"
espera_dialogo 2 1
tecla space
espera_tirada
pide "tecla F1" "$url#1110"
pide "pulsa_boton 1" "$url"
pide "tecla F1" "$url#1210"
z=($(zona_lista))
clic $((z[0] + 50)) $((z[1] + 100))
pide "tecla F1" "$url#1230"
# The recorder panel off its buttons: its bottom right corner.
read -r gx gy <<<"$(grabadora_xy restaura)"
clic $((gx + 20)) $((gy + 9))
pide "tecla F1" "$url#1220"
pide "pulsa_boton 1" "$url"

paso "la ventana de personalización y la del histórico"
abre_personal
pide "tecla F1" "$url#1300"
cierra_personal
abre_historico
pide "tecla F1" "$url#1400"
cierra_historico

paso "sin fichero de ayuda: el mensaje del programa"
rm "$PROG/VELDO32.HTML"
# The installed help would be found instead.
for d in /usr/local/share/parchis /usr/share/parchis; do
    [ -e "$d/VELDO32.HTML" ] && { echo "hay una ayuda instalada en $d: sin la parte sin fichero"; exit 0; }
done
n=$(llamadas_visor)
pulsa_boton 1
espera_dialogo 2 1
captura sin-fichero >/dev/null
contesta space
tecla F1
espera_dialogo 2 1
contesta space
[ "$(llamadas_visor)" = "$n" ] || falla "sin fichero de ayuda se llama al visor: $(tail -1 "$T/ayuda.log")"
sale_posponiendo

paso "sin visor: el mensaje del programa"
cp "$ayuda" "$PROG/"
mkdir -p "$T/vacia"
arranca_mesa_con PATH="$T/vacia"
espera_dialogo 2 1
tecla space
espera_tirada
pulsa_boton 1
espera_dialogo 3 1
captura sin-visor >/dev/null
contesta space
sale_posponiendo
echo "ayuda_temas: $(llamadas_visor) llamadas al visor, cada una con su tema"
