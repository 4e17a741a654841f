#!/usr/bin/env bash
# The Debian packages the project needs, and their installation (only of
# those missing). Sourced by play.sh, which installs what building and
# playing need (PAQUETES_JUEGO), and by test.sh, which adds the tools of the
# tests (PAQUETES_PRUEBAS).
PAQUETES_JUEGO=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev
  libfreetype-dev libfontconfig-dev libpng-dev fonts-liberation
  xdg-utils
)
PAQUETES_PRUEBAS=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xdotool x11-apps x11-utils x11-xserver-utils imagemagick jq libxfixes-dev
  weston xwayland libegl-mesa0 libgl1-mesa-dri
  desktop-file-utils appstream appstream-util dpkg-dev debhelper devscripts file libxml2-utils python3 man-db lintian
  # PipeWire's client library without its server or configuration, as on
  # many desktops: the start must stay silent there too (e2e_sin_ruido).
  libpipewire-0.3-0
)

# instala_dependencias PAQUETE...: installs those of them that are missing.
instala_dependencias() {
  local faltan=() p estado
  for p in "$@"; do
    # Captured, then compared: a pipe into grep -q may fail under pipefail.
    estado=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) || estado=""
    [ "$estado" == "install ok installed" ] || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  echo "Instalando paquetes: ${faltan[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}
