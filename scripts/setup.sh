#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need.
# As root it installs them; otherwise it prints the one apt-get line to run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth openbox xdotool wmctrl x11-utils
  # Wayland: Qt's plugin, the client library the start-up asks the compositor with,
  # and the compositors of the desktop tests: weston, GNOME's mutter, KDE's kwin (with its
  # own window decoration), the last two with Xwayland
  qt6-wayland libwayland-dev weston mutter kwin-wayland kwin-style-breeze xwayland
  # the sound as players have it: a PipeWire server, recorded and measured in the sound tests
  pipewire wireplumber pipewire-pulse pulseaudio-utils sox
  desktop-file-utils appstream
  # the Debian package (dpkg-buildpackage with debhelper) as Debian checks it,
  # and the saves' file type as file managers read it
  dpkg-dev debhelper lintian shared-mime-info libglib2.0-bin python3-gi
  dbus-daemon at-spi2-core python3-dbus
  # the performance benchmark: first frames through X damage, Debian's synthesiser beside the game
  libxdamage-dev fluidsynth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Some packages are missing. Run this once as root (su, or sudo where there is one), then try again:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
