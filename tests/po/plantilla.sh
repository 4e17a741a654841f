#!/bin/bash
# Every text the program shows is in the template, and every catalogue
# translates the whole template.
#   plantilla.sh FUENTES PLANTILLA CARPETA_PO
# 1. The marked texts of every source file (not only those POTFILES lists)
#    are all in the template the build made.
# 2. No text goes to a dialog, a caption, a tooltip or the terminal as a
#    bare literal: the calls that show one take it marked.
# 3. Each catalogue, merged with the template, has no fuzzy and no
#    untranslated text, and msgfmt --check accepts it.
set -euo pipefail
fuentes=$1 plantilla=$2 po=$3
# The texts are UTF-8 whatever the locale the tests run in.
export LC_ALL=C.UTF-8
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fallos=0

cd "$fuentes"
mapfile -t todos < <(find app ui core files board platform resources net -name '*.cpp' -o -name '*.h' | sort)
xgettext --language=C++ --from-code=UTF-8 --keyword=Traduce --keyword=TraduceTexto --keyword=SinTraducir \
    --keyword=TraduceEn:1c,2 --keyword=SinTraducirEn:1c,2 \
    --keyword=TraducePlural:1,2 --keyword=TraduceTextoPlural:1,2 --no-wrap \
    --output="$T/todos.pot" "${todos[@]}"
if ! msgcmp --use-untranslated "$plantilla" "$T/todos.pot" 2>"$T/faltan"; then
    echo "Textos que no están en la plantilla (falta su fichero en po/POTFILES):"
    cat "$T/faltan"
    fallos=1
fi

# A literal with letters straight into a call that shows it.
sueltos=$(grep -nE '(PreguntaMensaje|Mensaje|Aviso|LimpiaLista|DibujaMarcoVentana)\((ctx_?, )?"[^"]*[[:alpha:]]|(DibujaSelector|TextoGrabado|TextoCentrado)\([^"()]*"[^"]*[a-z]|\.Ayuda = "[^"]|f(puts|printf)\((stderr, )?"[^"%]*[[:alpha:]]{2,} [[:alpha:]]{2,}' \
    "${todos[@]}" || true)
if [ -n "$sueltos" ]; then
    echo "Textos sin marcar para la traducción:"
    echo "$sueltos"
    fallos=1
fi

while read -r idioma; do
    [ -n "$idioma" ] || continue
    msgmerge --quiet --no-fuzzy-matching --output-file="$T/$idioma.po" "$po/$idioma.po" "$plantilla"
    cuenta=$(LANGUAGE= LC_ALL=C msgfmt --check --statistics --output-file=/dev/null "$T/$idioma.po" 2>&1)
    if grep -qE 'fuzzy|untranslated' <<<"$cuenta"; then
        echo "$idioma: $cuenta"
        msgattrib --untranslated --no-obsolete "$T/$idioma.po" | sed -n 's/^msgid //p' | sed -n '2,$p'
        fallos=1
    fi
done <"$po/LINGUAS"
[ "$fallos" = 0 ] && echo "Plantilla y catálogos completos."
exit "$fallos"
