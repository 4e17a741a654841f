#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by play.sh and test.sh.
PAQUETES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev
  libfreetype-dev libfontconfig-dev libpng-dev fonts-liberation
  clang libclang-rt-dev
  xvfb xdotool x11-apps x11-utils x11-xserver-utils imagemagick jq libx11-dev libxfixes-dev
  desktop-file-utils appstream dpkg-dev file libxml2-utils python3
)

instala_dependencias() {
  local faltan=()
  local p
  for p in "${PAQUETES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      faltan+=("$p")
    fi
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  echo "Instalando paquetes: ${faltan[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}
