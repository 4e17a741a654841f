#!/usr/bin/env bash
# The project's shell scripts run under `set -o pipefail`, where a pipe into
# a reader that stops early (grep -q, grep -m, head, read) fails at random
# on a busy machine: the writer is killed by SIGPIPE and the pipeline's
# status is its 141. None may do it; match strings with grep -q <<<"$var",
# take lines with sed -n from a file or a string.
set -uo pipefail
fuente=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

# The script's lines with continuations (a trailing | or \) joined, so a
# pipe split over two lines is seen whole; comments dropped.
logicas() {
  awk '
    { sub(/^[ \t]*#.*/, "") }
    { linea = linea $0 }
    /(\||\\)[ \t]*$/ { sub(/\\[ \t]*$/, "", linea); next }
    { print FNR ": " linea; linea = "" }
  ' "$1"
}

# Readers that may stop before the writer is done.
lector='\|[[:space:]]*(grep([[:space:]]+-[a-zA-Z]+)*[[:space:]]+(-[a-zA-Z]*[qmlL][a-zA-Z0-9]*|--quiet|--silent|--max-count)|head|read|cmp|sed[[:space:]]+(-n[[:space:]]+)?'"'"'?[0-9]*q)\b'

n=0
while IFS= read -r -d '' guion; do
  n=$((n + 1))
  [ "$guion" -ef "${BASH_SOURCE[0]}" ] && continue
  while IFS= read -r linea; do
    falla "${guion#"$fuente"/}:$linea"
  done < <(logicas "$guion" | grep -E -- "$lector")
done < <(find "$fuente" -path "$fuente/build*" -prune -o -path "$fuente/.git" -prune -o \
           \( -name '*.sh' -o -path "$fuente/.ci/run" \) -type f -print0)
[ "$n" -ge 20 ] || falla "solo se encontraron $n guiones en $fuente"

# The check itself finds the shapes it is meant to find, and only those
# (samples kept as data, not as script lines).
datos=$(dirname "${BASH_SOURCE[0]}")/datos
[ "$(logicas "$datos/con_tuberias.txt" | grep -cE -- "$lector")" == 5 ] || falla "el patrón no reconoce las tuberías de muestra"
[ "$(logicas "$datos/sin_tuberias.txt" | grep -cE -- "$lector")" == 0 ] || falla "el patrón ve tuberías donde no las hay"

[ "$fallos" == 0 ] && echo "guiones: $n sin tuberías a un lector que para antes"
[ "$fallos" == 0 ]
