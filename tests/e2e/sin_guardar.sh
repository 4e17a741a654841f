#!/usr/bin/env bash
# When the settings cannot be kept the player is told, in the program's
# own message. Argument:
#   ninguna-carpeta: neither the program folder nor the data folder can be
#     written: the program folder's VELDO32.INI is read (its postponed game
#     is continued), one notice says that nothing will be kept, and leaving
#     writes nothing and says nothing more;
#   ini-carpeta: VELDO32.INI is a folder: leaving shows what failed and
#     where, and waits for the player before the program ends;
#   ini-carpeta-en-partida: the same with a game in progress, VELDO32.INI
#     turned into a folder while it is played: after a yes to «Posponer la
#     partida en curso» the failure is shown, and the program then ends.
source "$(dirname "$0")/arnes.sh"
modo=$1

inicia_x 800x600
prepara_programa

# espera_aviso: waits for a one-button message of any height; LINEAS is its.
espera_aviso() {
    local fin=$((SECONDS + 30)) d
    until d=$(dialogo) && [ "${d#* }" = 1 ]; do
        [ "$SECONDS" -ge "$fin" ] && falla "no aparece el mensaje: $1"
        vivo || falla "el programa terminó sin el mensaje: $1"
        sleep 0.05
    done
    LINEAS=${d% *}
}

case $modo in
ninguna-carpeta)
    escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 2:1:30 3:1:45 4:1:60" actual=3
    # The probe cannot be made there, even by root; the lock file is there already.
    mkdir "$PROG/CSCD.WRK"
    : >"$PROG/VELDO32.LCK"
    chmod a-w "$PROG"
    # A file where the data folder would be: nothing can be made under it.
    : >"$T/no-carpeta"
    DATOS=$T/no-carpeta
    antes=$(huella_carpeta)

    arranca
    espera_ventana
    foco
    espera_aviso "no se guardará nada"
    captura no-se-guardara-nada >/dev/null
    [ "$LINEAS" -ge 2 ] || falla "el aviso tiene $LINEAS líneas"
    contesta space
    # The program folder's file was read: its game is continued, no error 76.
    espera_dialogo 2 1
    captura continuar >/dev/null
    tecla space
    espera_tirada
    tira_y_espera

    paso "al salir no se escribe nada ni se avisa otra vez"
    sale_posponiendo
    chmod u+w "$PROG"
    [ "$(huella_carpeta)" = "$antes" ] || falla "la carpeta del programa cambió: $(ls -A "$PROG")"
    [ -f "$T/no-carpeta" ] && [ ! -s "$T/no-carpeta" ] || falla "la carpeta de datos cambió"
    [ -z "$(find "$T/datos" "$T/casa" -mindepth 1)" ] || falla "escribe en: $(find "$T/datos" "$T/casa" -mindepth 1)"
    [ ! -s "$T/parchis.1.err" ] || falla "stderr: $(cat "$T/parchis.1.err")"
    echo "ninguna carpeta escribible: un aviso, la partida leída y nada escrito"
    ;;
ini-carpeta)
    mkdir -p "$INI/dentro"
    arranca
    espera_ventana
    foco
    espera_dialogo 3 1 30  # the read error
    contesta space
    espera_mesa

    paso "botón 6: el fallo se dice y se espera al jugador"
    pulsa_boton 6
    espera_aviso "no se ha podido guardar"
    captura no-se-ha-podido-guardar >/dev/null
    sleep 1
    vivo || falla "el programa no esperó al jugador"
    d=$(dialogo) || falla "el mensaje se cerró solo"
    contesta space
    termina_espera
    [ "$RC" -eq 0 ] || falla "el programa termina con el código $RC"
    grep -qxF "parchis: No se pudo sustituir el fichero $INI: hay una carpeta con ese nombre." "$T/parchis.1.err" ||
        falla "stderr: $(cat "$T/parchis.1.err")"
    [ -d "$INI/dentro" ] || falla "la carpeta VELDO32.INI cambió"
    [ ! -e "$INI.tmp" ] || falla "queda VELDO32.INI.tmp"
    echo "VELDO32.INI carpeta: el fallo se dice con su fichero y su causa"
    ;;
ini-carpeta-en-partida)
    escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 2:1:30 3:1:45 4:1:60" actual=3
    continua_partida
    espera_tirada
    tira_y_espera
    rm "$INI"
    mkdir "$INI"

    paso "botón 6, se pospone: el fallo se dice y se espera al jugador"
    pulsa_boton 6
    espera_dialogo 2 2
    tecla s
    espera_aviso "no se ha podido guardar"
    captura no-se-ha-podido-guardar >/dev/null
    sleep 1
    vivo || falla "el programa no esperó al jugador"
    dialogo >/dev/null || falla "el mensaje se cerró solo"
    contesta space
    termina_espera
    [ "$RC" -eq 0 ] || falla "el programa termina con el código $RC"
    grep -qxF "parchis: No se pudo sustituir el fichero $INI: hay una carpeta con ese nombre." "$T/parchis.1.err" ||
        falla "stderr: $(cat "$T/parchis.1.err")"
    [ -d "$INI" ] && [ ! -e "$INI.tmp" ] || falla "quedan restos: $(ls -A "$PROG")"
    echo "VELDO32.INI carpeta en partida: el fallo se dice tras posponer"
    ;;
*) falla "modo desconocido: $modo" ;;
esac
