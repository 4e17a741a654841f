#!/usr/bin/env bash
# The Debian packages the project needs, and their installation (only of
# those missing). Sourced by play.sh, which installs what building and
# playing need (PAQUETES_JUEGO), and by test.sh, which adds the tools of the
# tests (PAQUETES_PRUEBAS).
PAQUETES_JUEGO=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev
  libfreetype-dev libfontconfig-dev libpng-dev fonts-liberation
  xdg-utils gettext
  nlohmann-json3-dev libasio-dev libavahi-client-dev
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
  # An Avahi daemon and a D-Bus of its own for the discovery test, which
  # starts them on the loopback interface only (and is skipped without them).
  avahi-daemon dbus-daemon
)

# instala_dependencias PAQUETE...: installs those of them that are missing,
# as root or through sudo. Where that cannot be done it says how, on stderr,
# and fails before anything is built. Without dpkg-query or apt-get (not a
# Debian system) it only names the packages and lets the build find out.
# PARCHIS_SIN_INSTALAR=1 skips all of it, for packagers and other systems.
instala_dependencias() {
  case "${PARCHIS_SIN_INSTALAR:-}" in "" | 0) ;; *) return 0 ;; esac
  if ! command -v dpkg-query >/dev/null; then
    {
      echo "No se encuentra dpkg-query: no parece un sistema Debian y no se instala nada."
      echo "Estos son los paquetes que hacen falta, con sus nombres de Debian (en otras distribuciones se llaman de otra forma):"
      echo "  $*"
      echo "Si falta alguna biblioteca, CMake dirá cuál al compilar. Con PARCHIS_SIN_INSTALAR=1 no se mira nada de esto."
    } >&2
    return 0
  fi
  local faltan=() p estado
  for p in "$@"; do
    # Captured, then compared: a pipe into grep -q may fail under pipefail.
    estado=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) || estado=""
    [ "$estado" == "install ok installed" ] || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null; then
    {
      echo "No se encuentra apt-get: no se instala nada."
      echo "Faltan estos paquetes de Debian: ${faltan[*]}"
      echo "Si falta alguna biblioteca, CMake dirá cuál al compilar."
    } >&2
    return 0
  fi
  local como=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo -v; then
      falta_root "${faltan[@]}"
      return 1
    fi
    como=(sudo)
  fi
  echo "Instalando paquetes: ${faltan[*]}"
  # env carries the variable through sudo, which would drop it.
  local r=0
  "${como[@]}" apt-get update -qq &&
    "${como[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}" ||
    r=$?
  if [ "$r" -ne 0 ]; then
    echo "No se han podido instalar estos paquetes de Debian: ${faltan[*]} (apt-get ha terminado con el código $r)." >&2
    return "$r"
  fi
}

# falta_root PAQUETE...: how to install them when this user cannot.
falta_root() {
  {
    echo "Faltan estos paquetes de Debian: $*"
    if command -v sudo >/dev/null; then
      echo "No se pueden instalar desde aquí: no se es root y sudo no funciona para este usuario."
    else
      echo "No se pueden instalar desde aquí: no se es root y sudo no está instalado."
    fi
    echo "Instálelos como root, con la contraseña de root:"
    echo "  su -c 'apt-get install $*'"
    echo "y vuelva a ejecutar $0; o ejecute $0 como root."
    echo "Con PARCHIS_SIN_INSTALAR=1 se compila sin instalar nada."
  } >&2
}
