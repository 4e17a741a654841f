#!/usr/bin/env bash
# parchis-util's file subcommands end to end: lee-config, elige, historico.
# Arguments: the parchis-util binary and the folder of sample files.
set -euo pipefail
util=$1
muestras=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falla() { echo "FALLO: $*" >&2; exit 1; }
# lee-config writes one JSON document; mensajes FICHERO: how many messages it holds.
un_documento() { [ "$(jq -s length <"$1")" -eq 1 ]; }
mensajes() { un_documento "$1" || falla "lee-config: $1 no es un solo documento JSON"; jq '.mensajes | length' <"$1"; }

# Reading never writes: a missing file is one line on stderr and exit code
# 1, with or without --reescribe, and nothing is created; a folder cannot be
# read either.
for args in "$tmp/nuevo.ini" "$tmp/nuevo.ini --reescribe $tmp/copia.ini" "$tmp" "$tmp --reescribe $tmp/copia.ini"; do
  set +e
  # shellcheck disable=SC2086
  "$util" lee-config $args >"$tmp/salida.jsonl" 2>"$tmp/err"
  rc=$?
  set -e
  [ "$rc" -eq 1 ] || falla "lee-config $args: código $rc"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || falla "lee-config $args: se esperaba una línea en stderr"
  [ ! -s "$tmp/salida.jsonl" ] || falla "lee-config $args escribe en stdout"
  [ ! -e "$tmp/nuevo.ini" ] && [ ! -e "$tmp/copia.ini" ] || falla "lee-config $args crea un fichero"
done

# The default file (as the program creates it) is read without a message and,
# written back at once, is the same file.
cp "$muestras/fuzz_lee_configuracion/defecto.ini" "$tmp/nuevo.ini"
antes=$(md5sum <"$tmp/nuevo.ini")
"$util" lee-config "$tmp/nuevo.ini" --reescribe "$tmp/copia.ini" >"$tmp/salida.jsonl"
[ "$(mensajes "$tmp/salida.jsonl")" -eq 0 ] || falla "lee-config: el fichero por defecto da mensajes"
ultima=$(cat "$tmp/salida.jsonl")
grep -qF '"partida_en_curso":false,"num_jugada":0,"jugador_actual":0,' <<<"$ultima" || falla "lee-config: valores por defecto"
grep -qF '"jugadas":[],"lineas":["Inicio de partida"]}' <<<"$ultima" || falla "lee-config: sin jugadas para el fichero por defecto"
cmp -s "$tmp/nuevo.ini" "$tmp/copia.ini" || falla "lee-config: el fichero por defecto no vuelve igual"
[ "$(md5sum <"$tmp/nuevo.ini")" = "$antes" ] || falla "lee-config cambia el fichero que lee"

# Stored games come back byte for byte.
for f in partida12.ini partida40.ini sin-partida.ini ajustes.ini; do
  "$util" lee-config "$muestras/fuzz_lee_configuracion/$f" --reescribe "$tmp/$f" >"$tmp/$f.jsonl"
  [ "$(mensajes "$tmp/$f.jsonl")" -eq 0 ] || falla "lee-config $f: mensajes inesperados"
done
for f in partida12.ini partida40.ini; do
  cmp -s "$muestras/fuzz_lee_configuracion/$f" "$tmp/$f" || falla "lee-config: $f no vuelve byte a byte"
done
grep -qF '"partida_en_curso":true,"num_jugada":12,' "$tmp/partida12.ini.jsonl" || falla "lee-config: partida de 12"
grep -qF '"lineas":["Inicio de partida","  1 Ver. cuenta 2",' "$tmp/partida12.ini.jsonl" || falla "lee-config: lista"
grep -qF '"nombre":"Ñandú"' "$tmp/ajustes.ini.jsonl" || falla "lee-config: nombres en UTF-8"
grep -qF '"nombre":"Luis"' "$tmp/ajustes.ini.jsonl" || falla "lee-config: nombre normalizado"
grep -qF '"VelocidadJuego":50}' "$tmp/ajustes.ini.jsonl" || falla "lee-config: velocidad corregida"

# A damaged game: one message, no game.
"$util" lee-config "$muestras/fuzz_lee_configuracion/incoherente.ini" >"$tmp/inc.jsonl"
[ "$(mensajes "$tmp/inc.jsonl")" -eq 1 ] || falla "lee-config: partida dañada"
grep -qF '"mensajes":[{"titulo":"Error en la carga de datos iniciales","texto":"La partida aplazada' "$tmp/inc.jsonl" \
  || falla "lee-config: el mensaje de la partida dañada"
grep -qF '"partida_en_curso":false' "$tmp/inc.jsonl" || falla "lee-config: la partida dañada se descarta"

# The move choice.
salida=$("$util" elige "$muestras/fuzz_lee_configuracion/partida12.ini" --jugador 1 --dado 0 --cuenta 20)
grep -qE '^\{"movibles":\[(true|false)(,(true|false)){3}\],"posibles":[0-4],"ficha":[0-4],"origen":[0-9]+,"destino":[0-9]+,"jugada_extra":[0-2],"valoracion":(null|\[[^]]*\])\}$' <<<"$salida" \
  || falla "elige: formato: $salida"
salida=$("$util" elige "$tmp/nuevo.ini" --jugador 2 --dado 6)
# A new file's board is the start of a game: Azul leaves its box counting six.
[ "$salida" = '{"movibles":[true,true,true,true],"posibles":1,"ficha":1,"origen":0,"destino":28,"jugada_extra":0,"valoracion":null}' ] \
  || falla "elige: salida con un seis: $salida"

# Three movable pieces: the computer player scores them.
salida=$("$util" elige "$muestras/fuzz_lee_configuracion/partida40.ini" --jugador 3 --dado 1)
grep -qE '^\{"movibles":\[true,false,true,true\],"posibles":3,"ficha":[134],"origen":[0-9]+,"destino":[0-9]+,"jugada_extra":0,"valoracion":\[-?[0-9.e-]+(,-?[0-9.e-]+){3}\]\}$' <<<"$salida" \
  || falla "elige: valoración: $salida"

# A six with no piece waiting counts CuentaSeisFuera (12 with NormaSeisFuera 2)
# unless --cuenta says otherwise. Amarillo's four pieces stand on 10, 20, 30, 40.
tablero=""
for s in $(seq 1 100); do
  case $s in 10) t="11 0 0" ;; 20) t="12 0 0" ;; 30) t="13 0 0" ;; 40) t="14 0 0" ;; *) t=" 0 0 0" ;; esac
  tablero+="$t"
done
{
  printf '0,0,10,20,30,40,"Amarillo",50,1,1\r\n'
  printf '4,0,0,0,0,0,"Azul",50,1,1\r\n4,0,0,0,0,0,"Rojo",50,1,1\r\n4,0,0,0,0,0,"Verde",50,1,1\r\n'
  printf '"%s"\r\n' "$tablero"
  printf '0,0,0,#TRUE#,0,1,1,2,1,1,2,1,1,1,50\r\n'
} >"$tmp/fuera.ini"
avance() { "$util" elige "$tmp/fuera.ini" --jugador 1 "$@" | sed -E 's/.*"origen":([0-9]+),"destino":([0-9]+).*/\2 - \1/' | xargs expr; }
[ "$(avance --dado 6)" -eq 12 ] || falla "elige: un seis sin fichas en casa no cuenta 12"
[ "$(avance --dado 6 --cuenta 3)" -eq 3 ] || falla "elige: --cuenta"
[ "$(avance --dado 4)" -eq 4 ] || falla "elige: un cuatro"

# The history, newest first: the date in ISO 8601, the points a number.
salida=$("$util" historico "$muestras/fuzz_lee_historico/uno.his")
[ "$salida" = '{"fecha":"2026-12-18","hora":"09:30","ganador":"Ana","perdedores":"Luis, Rojo y Verde","puntos":9.99}' ] \
  || falla "historico: $salida"
lista=$("$util" historico "$muestras/fuzz_lee_historico/nueve.his")
[ "$(sed -n 1p <<<"$lista" | cut -c1-40)" = '{"fecha":"2025-09-10","hora":"08:40","ga' ] \
  || falla "historico: el más reciente primero"
[ "$(jq -s 'length' <<<"$lista")" -eq 9 ] || falla "historico: nueve objetos JSON"
[ "$(jq -s '[.[] | .puntos | numbers] | length' <<<"$lista")" -eq 9 ] || falla "historico: los puntos no son números"
[ "$(jq -s '[.[] | .fecha | select(test("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"))] | length' <<<"$lista")" -eq 9 ] \
  || falla "historico: fechas que no son ISO 8601"
[ "$(LC_ALL=C "$util" historico "$muestras/fuzz_lee_historico/uno.his" | grep -o '"puntos":[^,}]*')" = '"puntos":9.99' ] \
  || falla "historico: los puntos en el locale C"
# Under a Spanish locale the points are the same JSON number. The locale is
# built into the temporary folder when its sources are at hand.
if command -v localedef >/dev/null && [ -e /usr/share/i18n/locales/es_ES ] \
   && mkdir -p "$tmp/locales" && localedef -i es_ES -f UTF-8 "$tmp/locales/es_ES.UTF-8" >/dev/null 2>&1; then
  echo "locale español: comprobado"
  [ "$(LOCPATH="$tmp/locales" LC_ALL=es_ES.UTF-8 "$util" historico "$muestras/fuzz_lee_historico/uno.his" \
       | grep -o '"puntos":[^,}]*')" = '"puntos":9.99' ] || falla "historico: los puntos con un locale español"
fi

# An input file that is missing or cannot be read: one line on stderr, exit
# code 1, nothing on stdout.
for args in "historico $tmp/no-hay.his" "historico $tmp" "elige $tmp/no-hay.ini --jugador 1 --dado 1" \
            "elige $tmp --jugador 1 --dado 1" "dibuja $tmp/no-hay.ini --pantalla 800x600 --salida $tmp/d.png"; do
  set +e
  # shellcheck disable=SC2086
  "$util" $args >"$tmp/out" 2>"$tmp/err"
  rc=$?
  set -e
  [ "$rc" -eq 1 ] || falla "parchis-util $args: código $rc"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || falla "parchis-util $args: se esperaba una línea en stderr"
  [ ! -s "$tmp/out" ] || falla "parchis-util $args escribe en stdout"
done
[ ! -e "$tmp/d.png" ] || falla "dibuja sin su fichero escribe el dibujo"

# What cannot be written to stdout is a failure too.
for args in "historico $muestras/fuzz_lee_historico/nueve.his" "lee-config $tmp/nuevo.ini" \
            "elige $tmp/nuevo.ini --jugador 2 --dado 6"; do
  set +e
  # shellcheck disable=SC2086
  "$util" $args >/dev/full 2>"$tmp/err"
  rc=$?
  set -e
  [ "$rc" -eq 1 ] || falla "parchis-util $args >/dev/full: código $rc"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || falla "parchis-util $args >/dev/full: se esperaba una línea en stderr"
done

# Bad arguments: one line on stderr, exit code 2.
for args in "lee-config" "lee-config a b" "lee-config x --reescribe" "elige $tmp/nuevo.ini --jugador 5 --dado 1" \
            "elige $tmp/nuevo.ini --dado 1" "elige $tmp/no-hay.ini --jugador 1 --dado 1 --cuenta 21" \
            "elige $tmp/nuevo.ini --jugador 1 --dado 7" "historico" "historico a b" "historico --desconocida x"; do
  set +e
  # shellcheck disable=SC2086
  "$util" $args >/dev/null 2>"$tmp/err"
  rc=$?
  set -e
  [ "$rc" -eq 2 ] || falla "parchis-util $args: código $rc"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || falla "parchis-util $args: se esperaba una línea en stderr"
done
echo "bien"
