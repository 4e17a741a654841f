#!/usr/bin/env bash
# instala_dependencias in a PATH of its own: stub dpkg-query, apt-get, sudo
# and id that only write down how they were called, so the real apt-get is
# never reached. Each case runs the function as play.sh does (set -e, then
# the build's place taken by an echo) and checks what was run, what was
# said and how it ended.
set -uo pipefail
fuente=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
registro=$tmp/registro

# stub NOMBRE CUERPO: a command of the fake PATH, run by an absolute bash so
# that nothing is looked up in that PATH.
stub() {
  printf '#!/bin/bash\n%s\n' "$2" >"$tmp/todos/$1"
  chmod +x "$tmp/todos/$1"
}
mkdir "$tmp/todos"
stub dpkg-query '
p=${!#}
if [[ " $(<'"$tmp"'/instalados) " == *" $p "* ]]; then printf "install ok installed"; exit 0; fi
echo "dpkg-query: no packages found matching $p" >&2
exit 1'
stub apt-get '
printf "apt-get DEBIAN_FRONTEND=%s %s\n" "${DEBIAN_FRONTEND:-}" "$*" >>'"$registro"'
exit $(<'"$tmp"'/codigo_apt)'
# Like the real one, sudo starts the command with a clean environment.
stub sudo '
printf "sudo %s\n" "$*" >>'"$registro"'
if [ "$1" == -v ]; then exit $(<'"$tmp"'/codigo_sudo); fi
exec /usr/bin/env -i PATH="$PATH" "$@"'
stub id 'echo $(<'"$tmp"'/uid)'
ln -s "$(command -v env)" "$tmp/todos/env"

# caso NOMBRE "ORDENES DEL PATH" UID "INSTALADOS" [VARIABLE=VALOR...]: runs
# instala_dependencias a b c with only those commands (and env) on PATH.
# Leaves $codigo, $salida, $errores and $hecho (what the stubs ran).
caso() {
  local nombre=$1 ordenes=$2 uid=$3 instalados=$4 o
  shift 4
  rm -rf "$tmp/bin" "$registro"
  mkdir "$tmp/bin"
  for o in env $ordenes; do ln -s "$tmp/todos/$o" "$tmp/bin/$o"; done
  echo "$uid" >"$tmp/uid"
  echo "$instalados" >"$tmp/instalados"
  : >"$registro"
  /usr/bin/env -i PATH="$tmp/bin" HOME="$tmp" "$@" /bin/bash -c '
    set -euo pipefail
    source "$1/scripts/dependencias.sh"
    instala_dependencias a b c
    echo "COMPILA"' _ "$fuente" >"$tmp/salida" 2>"$tmp/errores"
  codigo=$?
  salida=$(<"$tmp/salida")
  errores=$(<"$tmp/errores")
  hecho=$(<"$registro")
  actual=$nombre
}
sigue() { [[ $salida == *COMPILA* ]] || falla "$actual: no sigue a la compilación (código $codigo): $errores"; }
para() {
  [ "$codigo" -ne 0 ] || falla "$actual: termina con el código 0"
  [[ $salida == *COMPILA* ]] && falla "$actual: sigue a la compilación"
}
nada() { [ -z "$hecho" ] || falla "$actual: ha ejecutado: $hecho"; }
dice() { [[ $errores == *"$1"* ]] || falla "$actual: no dice «$1» en stderr: $errores"; }
echo 0 >"$tmp/codigo_apt"
echo 0 >"$tmp/codigo_sudo"
debian="dpkg-query apt-get sudo id"

caso "todo instalado, sin ser root" "$debian" 1000 "a b c"
sigue; nada
[ -z "$errores" ] || falla "$actual: dice algo: $errores"

caso "faltan, como root" "$debian" 0 "b"
sigue
[ "$hecho" == "apt-get DEBIAN_FRONTEND= update -qq
apt-get DEBIAN_FRONTEND=noninteractive install -y -qq --no-install-recommends a c" ] ||
  falla "$actual: ha ejecutado: $hecho"

caso "faltan, con sudo" "$debian" 1000 "a"
sigue
[ "$hecho" == "sudo -v
sudo apt-get update -qq
apt-get DEBIAN_FRONTEND= update -qq
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends b c
apt-get DEBIAN_FRONTEND=noninteractive install -y -qq --no-install-recommends b c" ] ||
  falla "$actual: ha ejecutado: $hecho"

for sin in "sin sudo:dpkg-query apt-get id:0" "sudo que no funciona:$debian:1"; do
  IFS=: read -r nombre ordenes codigo_sudo <<<"$sin"
  echo "$codigo_sudo" >"$tmp/codigo_sudo"
  caso "faltan, $nombre y sin ser root" "$ordenes" 1000 "b"
  para
  [[ $hecho == *apt-get* ]] && falla "$actual: ha ejecutado apt-get: $hecho"
  dice "Faltan estos paquetes de Debian: a c"
  dice "su -c 'apt-get install a c'"
  dice "como root"
  [ -z "$salida" ] || falla "$actual: escribe en stdout: $salida"
done
echo 0 >"$tmp/codigo_sudo"

echo 100 >"$tmp/codigo_apt"
caso "apt-get falla" "$debian" 0 ""
para
dice "No se han podido instalar estos paquetes de Debian: a b c"
[ "$codigo" -eq 100 ] || falla "$actual: termina con el código $codigo, no el de apt-get"
echo 0 >"$tmp/codigo_apt"

caso "sin dpkg-query ni apt-get" "id" 1000 ""
sigue; nada
dice "nombres de Debian"
dice "  a b c"
[ "$codigo" -eq 0 ] || falla "$actual: termina con el código $codigo"

caso "dpkg-query sin apt-get" "dpkg-query id" 1000 "b"
sigue; nada
dice "Faltan estos paquetes de Debian: a c"

caso "PARCHIS_SIN_INSTALAR=1, sin sudo" "dpkg-query apt-get id" 1000 "" PARCHIS_SIN_INSTALAR=1
sigue; nada
[ -z "$errores" ] || falla "$actual: dice algo: $errores"

caso "PARCHIS_SIN_INSTALAR=0, como root" "$debian" 0 "a b" PARCHIS_SIN_INSTALAR=0
sigue
[[ $hecho == *"install -y -qq --no-install-recommends c"* ]] || falla "$actual: no instala: $hecho"

[ "$fallos" == 0 ] && echo "dependencias: los nueve casos"
[ "$fallos" == 0 ]
