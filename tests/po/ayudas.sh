#!/bin/bash
# The help page in each language that has one: well formed, the Spanish
# page's anchors (F1 opens the same topics) and pictures, every link
# landing, and the names the program shows in that language.
#   ayudas.sh PAGINA_ES CARPETA_CATALOGOS PAGINA_LL...
set -euo pipefail
export LC_ALL=C.UTF-8
es=$1 catalogos=$2
shift 2
fallos=0
falla() { echo "FALLO: $*"; fallos=1; }
ids() { grep -o ' id="[^"]*"' "$1" | sort; }
for pagina in "$@"; do
    idioma=${pagina##*/VELDO32.}
    idioma=${idioma%.HTML}
    xmllint --noout "$pagina" || falla "$pagina no está bien formada"
    [ "$(ids "$pagina")" = "$(ids "$es")" ] || falla "$idioma: los anclajes no son los de la página en español"
    for destino in $(grep -o 'href="#[^"]*"' "$pagina" | sed 's/href="#\(.*\)"/\1/' | sort -u); do
        grep -q "id=\"$destino\"" "$pagina" || falla "$idioma: enlace a #$destino sin destino"
    done
    [ "$(grep -o '<img ' "$pagina" | wc -l)" = "$(grep -o '<img ' "$es" | wc -l)" ] || falla "$idioma: otras imágenes"
    grep -q "<html lang=\"$idioma\">" "$pagina" || falla "$idioma: la página no dice su idioma"
    # The buttons' and the options' names as the program shows them.
    while IFS= read -r texto; do
        [ -z "$texto" ] && continue
        t=$(LANGUAGE=$idioma TEXTDOMAINDIR=$catalogos gettext -d parchis -- "$texto")
        t=$(sed 's/^ *//; s/ *$//' <<<"$t")
        grep -qF -- "$t" "$pagina" || falla "$idioma: no aparece «$t» («$texto»)"
    done <<'TEXTOS'
 Comenzar nueva partida 
 Personalizar la aplicación 
 Histórico de partidas 
 Tutor de juego 
 Salir de la aplicación 
 Encender/Apagar mando 
 Retroceder 1 jugada 
 Avanzar 1 jugada 
 Retroceso automático 
 Avance automático 
 Restaurar partida 
Pausa entre jugadas
Sentido del juego
Información botones
Tipo de juego
Automático
Manual
Maestro
Directo
Inverso
Se empieza contando en la primera tirada
Es necesario sacar un cinco para salir
Saca dos fichas a la casilla de salida
Sale contando cinco con una ficha
Es obligatorio sacar una ficha
Puede sacar ficha o jugar cualquier otra
Se cuenta siete
Se cuenta doce
Cómo se sale si están las 4 fichas en cuadro de espera
Si hay 4 fichas en cuadro de espera y saca un cinco
Si saca cinco y hay alguna ficha en cuadro de espera
Si se saca 6 cuando están las cuatro fichas fuera
Inicio de la partida
Inicio de partida
Tecla no activa
Final de la Partida
Continuar la partida anterior
No se guardará nada
Error en la carga de datos iniciales
TEXTOS
done
[ "$fallos" = 0 ] && echo "Ayudas traducidas: correcto."
exit "$fallos"
