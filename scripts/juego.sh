#!/usr/bin/env bash
# What ./play.sh builds: the program and everything a player meets beside
# it (the help that F1 opens, the manual page). Sourced by play.sh and by
# the test that checks a fresh build of these makes them.
OBJETIVOS_JUEGO=(parchis ayuda_junto_al_programa manual)
