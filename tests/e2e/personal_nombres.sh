#!/usr/bin/env bash
# Names typed with accents and capitals in the settings window's name
# fields are normalised as they are typed (the first character as typed,
# the rest in lower case, at most nine characters, no leading spaces) and
# VELDO32.INI holds them in Windows-1252 bytes after leaving.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" pausa=1 sonido=2 velocidad=100
arranca_mesa
abre_personal
antes=$(captura personal)

# Player, what is typed, the name kept (UTF-8 here). The accented letters
# have keys of their own in the keyboard map (mapa_acentos), so capitals
# are typed with Shift as on a Spanish keyboard.
casos=(
    "1|ÁNGEL JOSÉ|Ángel jos"
    "2|  MARÍALUISA|Maríaluis"
    "3|josé|josé"
    "4|ñANDÚ Ü|ñandú ü"
)
for caso in "${casos[@]}"; do
    IFS='|' read -r k tecleado _ <<<"$caso"
    paso "jugador $k: se teclea «$tecleado»"
    escribe_nombre "$k" "$tecleado"
done
f=$(captura nombres)
[ "$(distintos "$antes" "$f" "83x19+$(($(personal_x) + 313))+$(($(personal_y) + 325))")" -gt 0 ] ||
    falla "el campo del nombre de Amarillo no cambia"

cierra_personal
sale_sin_partida
for caso in "${casos[@]}"; do
    IFS='|' read -r k _ esperado <<<"$caso"
    leido=$(config ".jugadores[$((k - 1))].nombre" "$INI")
    [ "$leido" = "$esperado" ] || falla "el jugador $k se llama «$leido», se esperaba «$esperado»"
    # The file's own bytes: Windows-1252, one byte a letter.
    bytes=$(sed -n "${k}p" "$INI" | cut -d, -f7 | tr -d "\n" | od -An -tx1 | tr -d ' \n')
    quiere=$(printf '"%s"' "$esperado" | iconv -f UTF-8 -t WINDOWS-1252 | od -An -tx1 | tr -d ' \n')
    [ "$bytes" = "$quiere" ] || falla "en VELDO32.INI el nombre $k es $bytes, se esperaba $quiere"
done
echo "personal_nombres: $(sed -n 1,4p "$INI" | cut -d, -f7 | iconv -f WINDOWS-1252 -t UTF-8 | tr '\r\n' '  ')"
