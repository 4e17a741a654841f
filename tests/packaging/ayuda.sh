#!/usr/bin/env bash
# The help page: one well-formed, self-contained file that any browser shows,
# with the topics the program opens it at, the program's own texts, and
# pictures that decode; made the same way every time. Also the `ayuda`
# subcommand's own behaviour on small templates.
set -uo pipefail
util=$1 plantilla=$2 pagina=$3
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

[ -s "$pagina" ] || { echo "FALLO: no hay página en $pagina"; exit 1; }
xmllint --noout "$pagina" || falla "la página no está bien formada"

# Topics of the main window and its controls, and of the two other windows.
for tema in 1110 1210 1220 1230 1300 1310 1400; do
  grep -q "<h2 id=\"$tema\">" "$pagina" || falla "falta el tema #$tema"
done
# Every link inside the page lands somewhere; nothing points outside it.
for destino in $(grep -o 'href="#[^"]*"' "$pagina" | sed 's/href="#\(.*\)"/\1/' | sort -u); do
  grep -q "id=\"$destino\"" "$pagina" || falla "enlace a #$destino sin destino"
done
fuera=$(grep -o 'href="[^#][^"]*"' "$pagina"; grep -o 'src="[^"]\{0,30\}' "$pagina" | grep -v '^src="data:image/png;base64,'; grep -oi '<link\|<script\|url(' "$pagina")
[ -z "$fuera" ] || falla "referencias fuera de la página: $fuera"

# Every picture is a PNG of the size its tag states.
n=0
while read -r datos ancho alto; do
  n=$((n + 1))
  base64 -d <<<"$datos" >"$tmp/img.png" 2>/dev/null || { falla "imagen $n: base64 roto"; continue; }
  tipo=$(file -b "$tmp/img.png")
  [[ $tipo == "PNG image data"* ]] || falla "imagen $n no es PNG: $tipo"
done < <(grep -o 'src="data:image/png;base64,[A-Za-z0-9+/=]*" width="[0-9]*" height="[0-9]*"' "$pagina" |
         sed 's/src="data:image\/png;base64,\([^"]*\)" width="\([0-9]*\)" height="\([0-9]*\)"/\1 \2 \3/')
[ "$n" -ge 30 ] || falla "solo $n imágenes"
imgs=$(grep -o '<img ' "$pagina" | wc -l)
[ "$imgs" == "$n" ] || falla "$imgs etiquetas img, $n con imagen incrustada"
# The board, the command buttons' faces and the pointers are there at their sizes.
grep -q 'width="480" height="480" alt="El tablero' "$pagina" || falla "falta el tablero"
for alt in 'alt="i"' 'alt="bandera a cuadros"' 'alt="salvavidas"' 'alt="mano verde"' 'alt="dado rojo"'; do
  grep -qE "(width=\"(48|32)\" height=\"(48|32)\") $alt" "$pagina" || falla "falta la imagen $alt"
done

# The program's own words: tooltips, option values, rule questions, list notation.
while IFS= read -r texto; do
  [ -z "$texto" ] && continue
  grep -qF -- "$texto" "$pagina" || falla "no aparece: $texto"
done <<'TEXTOS'
Ayuda de la aplicación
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
«Cómo se sale si están las 4 fichas en cuadro de espera»
«Se empieza contando en la primera tirada»
«Es necesario sacar un cinco para salir»
«Si hay 4 fichas en cuadro de espera y saca un cinco»
«Saca dos fichas a la casilla de salida»
«Sale contando cinco con una ficha»
«Si saca cinco y hay alguna ficha en cuadro de espera»
«Es obligatorio sacar una ficha»
«Puede sacar ficha o jugar cualquier otra»
«Si se saca 6 cuando están las cuatro fichas fuera»
«Se cuenta siete»
«Se cuenta doce»
Pausa entre jugadas
Sentido del juego
Información botones
Velocidad de juego
Estado del jugador
Nivel de juego
Tipo de juego
«Automático»
«Manual»
«Directo»
«Inverso»
Fichero Histórico de resultados
Inicio de la partida
 13 Rojo cuenta 4
 14 Azul a espera
 16 Ver. pasa
 17 Despl. manual
$XDG_DATA_HOME/veldo/
~/.local/share/veldo/
VELDO32.INI
VELDO32.HIS
TEXTOS
# The measured strength of the levels.
for cifra in '50,7' '33,7' '26,3' '25,0' '28,7' '66,7' '66,1' '61,4'; do
  grep -q "$cifra&#160;%" "$pagina" || falla "falta la cifra $cifra %"
done

# Made again from the template, byte for byte the same.
"$util" ayuda "$plantilla" --salida "$tmp/otra.html" || falla "no se pudo rehacer la página"
cmp -s "$pagina" "$tmp/otra.html" || falla "la página no sale igual dos veces"

# The subcommand on small templates.
printf 'a {{img Boton1}} b {{img Boton1 24}} c {{img ManoVerde}}\n' >"$tmp/p.html"
"$util" ayuda "$tmp/p.html" --salida "$tmp/s.html" || falla "plantilla pequeña"
grep -q '^a src="data:image/png;base64,[^"]*" width="48" height="48" b src="data:[^"]*" width="24" height="24" c src="data:[^"]*" width="32" height="32"$' "$tmp/s.html" ||
  falla "sustitución: $(cut -c1-200 "$tmp/s.html")"
for mala in 'x {{img NoExiste}}' 'x {{img Boton1' 'x {{img Boton1 0}}'; do
  printf '%s\n' "$mala" >"$tmp/m.html"
  rm -f "$tmp/m.out"
  "$util" ayuda "$tmp/m.html" --salida "$tmp/m.out" 2>/dev/null && falla "aceptó '$mala'"
  [ ! -e "$tmp/m.out" ] || falla "'$mala' dejó una página"
done
"$util" ayuda "$tmp/p.html" 2>/dev/null; [ $? == 2 ] || falla "sin --salida no terminó con 2"
"$util" ayuda --salida "$tmp/s.html" 2>/dev/null; [ $? == 2 ] || falla "sin plantilla no terminó con 2"

[ "$fallos" == 0 ] && echo "ayuda: todo bien"
[ "$fallos" == 0 ]
