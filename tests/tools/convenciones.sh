#!/usr/bin/env bash
# parchis-util keeps the conventions of a Linux command: --help and
# --version (of the tool and of each subcommand) on stdout with exit code 0,
# "--opción=valor" as well as "--opción valor", one line on stderr and exit
# code 2 for a bad command line, and a failed write to stdout is a failure.
set -uo pipefail
util=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# ejecuta ARGUMENTOS...: RC, OUT and ERR of a run.
ejecuta() {
  RC=0
  "$util" "$@" >"$tmp/out" 2>"$tmp/err" || RC=$?
  OUT=$(cat "$tmp/out")
  ERR=$(cat "$tmp/err")
}

ejecuta --help
[ "$RC" == 0 ] || falla "--help: código $RC"
[[ $OUT == "Uso: parchis-util SUBCOMANDO"* ]] || falla "--help: $OUT"
[ -z "$ERR" ] || falla "--help escribe en stderr: $ERR"
grep -qF 'Estado de salida: 0 ' <<<"$OUT" || falla "--help no dice los códigos de salida"
general=$OUT
# The subcommands, as the help lists them.
subcomandos=$(sed -n '/^Subcomandos:$/,/^$/p' <<<"$general" | sed -n 's/^  \([a-z-]*\) .*/\1/p')
[ "$(wc -l <<<"$subcomandos")" -ge 11 ] || falla "--help lista pocos subcomandos: $subcomandos"
for s in partida torneo historico lee-config elige dibuja; do
  grep -qx "$s" <<<"$subcomandos" || falla "--help no lista $s"
done

for pedido in help "help --help"; do
  # shellcheck disable=SC2086
  ejecuta $pedido
  [ "$RC" == 0 ] && [ "$OUT" == "$general" ] || falla "$pedido no es --help ($RC)"
done

ejecuta --version
[ "$RC" == 0 ] || falla "--version: código $RC"
[[ $(head -1 "$tmp/out") =~ ^parchis-util\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || falla "--version: $OUT"
grep -qF 'GPLv3+' <<<"$OUT" || falla "--version sin la licencia"
[ -z "$ERR" ] || falla "--version escribe en stderr: $ERR"

# Each subcommand's help, asked for in either way, is the same text; it
# names the subcommand and its options. Asked for after other options too.
while IFS= read -r s; do
  ejecuta "$s" --help
  [ "$RC" == 0 ] || falla "$s --help: código $RC"
  [ -z "$ERR" ] || falla "$s --help escribe en stderr: $ERR"
  [[ $OUT == "Uso: parchis-util $s"* ]] || falla "$s --help: $(head -1 <<<"$OUT")"
  grep -qF 'Estado de salida: 0 ' <<<"$OUT" || falla "$s --help no dice los códigos de salida"
  propia=$OUT
  ejecuta help "$s"
  [ "$RC" == 0 ] && [ "$OUT" == "$propia" ] || falla "help $s no es $s --help"
done <<<"$subcomandos"
ejecuta partida --semilla 3 --help
[ "$RC" == 0 ] && [[ $OUT == "Uso: parchis-util partida"* ]] || falla "partida --semilla 3 --help: $RC"
ejecuta partida --help
grep -qF -- '--niveles' <<<"$OUT" || falla "partida --help no explica --niveles"

# "--opción=valor" is "--opción valor".
a=$("$util" partida --semilla 3 --niveles 80,20,50,maestro --maestro-partidas 20)
b=$("$util" partida --semilla=3 --niveles=80,20,50,maestro --maestro-partidas=20)
[ -n "$a" ] && [ "$a" == "$b" ] || falla "partida con --opción=valor no es la misma partida"
c=$("$util" torneo --partidas=8 --semilla=4 --hilos=2 --normas=2,1,2,1 | sed 's/.*"huella"/"huella"/')
d=$("$util" torneo --partidas 8 --semilla 4 --hilos 2 --normas 2,1,2,1 | sed 's/.*"huella"/"huella"/')
[[ $c == '"huella":"'* ]] && [ "$c" == "$d" ] || falla "torneo con --opción=valor: $c / $d"
# A value may begin with "-", "=" or be an option's name.
ejecuta partida --semilla=-1
grep -qF 'fuera de rango' <<<"$ERR" || falla "--semilla=-1: $ERR"

# A bad command line: one line on stderr naming what is wrong, nothing on
# stdout, exit code 2.
while IFS='|' read -r caso texto; do
  [ -z "$caso" ] && continue
  # shellcheck disable=SC2086
  eval "ejecuta $caso"
  [ "$RC" == 2 ] || falla "'$caso': código $RC en vez de 2"
  [ -z "$OUT" ] || falla "'$caso' escribe en stdout: $OUT"
  [ "$(wc -l <"$tmp/err")" == 1 ] || falla "'$caso': stderr no es una línea: $ERR"
  grep -qF -- "$texto" <<<"$ERR" || falla "'$caso': stderr no dice «$texto»: $ERR"
done <<'CASOS'
|falta el SUBCOMANDO
nada|subcomando desconocido: nada
--ayuda|opción desconocida: --ayuda
--help=1|--help no lleva valor
--version=2|--version no lleva valor
-x|opción desconocida: -x
help nada|subcomando desconocido: nada
help partida torneo|un solo SUBCOMANDO
partida --semilla|falta el valor de --semilla
partida --semilla=|valor vacío en --semilla
partida --semilla=x|número no válido en --semilla: x
partida --semilla 1 --sentido=3|--sentido fuera de rango (1..2): 3
partida --semilla 1 --niveles=50,50,50|--niveles necesita 4 valores
partida --semilla 1 --desconocida=4|opción desconocida: --desconocida
partida --semilla 1 --maestro 3|opción ambigua: --maestro
partida --semilla 1 -v|opción desconocida: -v
partida --semilla 1 -- --niveles|argumento inesperado: --niveles
torneo --partidas 10 --verifica=1|--verifica no lleva valor
torneo --partidas=0|--partidas fuera de rango
historico --help=si|--help no lleva valor
CASOS

# Options after the file, and the file after "--".
cp "$(dirname "$0")/../fuzz/corpus/fuzz_lee_configuracion/partida12.ini" "$tmp/-partida.ini"
ejecuta lee-config -- "$tmp/-partida.ini"
[ "$RC" == 0 ] && [ "$(jq -r .num_jugada <<<"$OUT")" == 12 ] || falla "lee-config -- FICHERO: $RC $ERR"
ejecuta elige --jugador=1 "$tmp/-partida.ini" --dado=3
[ "$RC" == 0 ] && [[ $OUT == '{"movibles":'* ]] || falla "elige con el FICHERO entre las opciones: $RC $ERR"

# What cannot be written to stdout: one line on stderr, exit code 1.
for caso in "--help" "--version" "help" "partida --help" "help torneo" "partida --semilla 1"; do
  RC=0
  # shellcheck disable=SC2086
  "$util" $caso >/dev/full 2>"$tmp/err" || RC=$?
  [ "$RC" == 1 ] || falla "'$caso' >/dev/full: código $RC en vez de 1"
  [ "$(wc -l <"$tmp/err")" == 1 ] || falla "'$caso' >/dev/full: stderr no es una línea: $(cat "$tmp/err")"
  grep -qF 'salida estándar' "$tmp/err" || falla "'$caso' >/dev/full: $(cat "$tmp/err")"
done

[ "$fallos" == 0 ] && echo "parchis-util: convenciones bien"
exit "$fallos"
