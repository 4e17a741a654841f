#!/usr/bin/env bash
# Below 640 x 480 the layout does not fit: one line on stderr saying so,
# exit status 1, and nothing written in the program's folder.
source "$(dirname "$0")/arnes.sh"

E2E_PANTALLA="" inicia_x "${1:?ANCHOxALTO}"
prepara_programa
antes=$(huella_carpeta)
arranca
termina_espera 20
[ "$RC" -eq 1 ] || falla "el programa termina con el código $RC, no 1"
err=$(cat "$T/parchis.1.err")
[ "$(wc -l <<<"$err")" -eq 1 ] || falla "en stderr no hay una línea: $err"
grep -q "demasiado pequeña" <<<"$err" || falla "stderr no dice que la pantalla es pequeña: $err"
[ "$(huella_carpeta)" = "$antes" ] || falla "el programa escribió en su carpeta: $(ls -A "$PROG")"
[ -z "$(ls -A "$T/datos")" ] || falla "el programa escribió en XDG_DATA_HOME"
echo "pantalla pequeña $PANTALLA: correcto"
