#!/usr/bin/env bash
# A second start in the same folder while the first one runs shows its own
# message, "Parchís ya está en marcha", and ends without touching anything;
# the first one goes on as before.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
arranca_mesa
primero=$PID
primera_ventana=$VENTANA
antes=$(huella_carpeta)

paso "el segundo arranque"
arranca
segundo=$PID
espera_ventana 2
[ "$VENTANA" != "$primera_ventana" ] || VENTANA=$(ventanas | grep -vx "$primera_ventana" | tail -1)
foco
espera_dialogo 2 1
captura ya-en-marcha >/dev/null
tecla space
termina_espera
[ "$RC" -eq 0 ] || falla "el segundo termina con el código $RC"
[ "$(huella_carpeta)" = "$antes" ] || falla "el segundo cambia la carpeta"

paso "el primero sigue"
PID=$primero
VENTANA=$primera_ventana
vivo || falla "el primero terminó"
foco
espera 10 "la ventana del primero" botones_visibles
captura primero-sigue >/dev/null
pulsa_boton 6
termina_espera
[ "$RC" -eq 0 ] || falla "el primero termina con el código $RC"
echo "segunda instancia rechazada: correcto"
