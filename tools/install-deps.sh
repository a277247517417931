#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: packages already present are skipped, so a second run costs little.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-format clang-tidy clang ccache
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-webengine-dev qt6-webengine-dev-tools
  libqt6svg6
  # Translations: lupdate/lrelease for the program's, and Qt's own (qtbase_XX.qm) for its dialogs.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgl-dev libxkbcommon-dev
  libcurl4-openssl-dev libpugixml-dev libsodium-dev libssl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core fonts-liberation2 fonts-urw-base35
  desktop-file-utils appstream dpkg-dev shared-mime-info
  # gio: how a GNOME file manager judges a file's type (the installed-tree test).
  libglib2.0-bin
  # The package test: Debian's package checker.
  lintian
  python3-pyftpdlib python3-openssl python3-paramiko openssl
  # Journey tests: the real program on Xvfb with a window manager, driven through the
  # accessibility bus and the X server; screenshots of failures.
  openbox dbus at-spi2-core python3-pyatspi xdotool x11-utils imagemagick
  # The program on Wayland: Qt's Wayland platform plugin, and a compositor for the journey
  # that runs it there.
  qt6-wayland weston
  # Screenshots under a dark GTK theme (tools/screenshots.sh).
  qt6-gtk-platformtheme
  # Passwords in the desktop's keyring; tests run GNOME's keyring on a private session bus.
  qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus-daemon
  # Uploads through a proxy: tests start an HTTP CONNECT proxy and a SOCKS server on loopback.
  tinyproxy dante-server
)
# Browser tests of the web player.
if [ "${TICKERINE_WEB_TESTS:-1}" = 1 ]; then
  PACKAGES+=(php-cli chromium)
  # The feed loader under load on a php-fpm pool behind nginx; the tests run both themselves,
  # in the foreground, from their own configuration (no system service is used).
  PACKAGES+=(php-fpm nginx)
  # Node may come from elsewhere with its own npm; Debian's npm would clash with it.
  command -v npm >/dev/null 2>&1 || PACKAGES+=(nodejs npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
