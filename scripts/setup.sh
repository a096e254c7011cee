#!/usr/bin/env bash
# Installs the Debian packages Lexora builds, runs and tests with. Safe to run again: it
# only calls apt-get when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libutf8proc-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcurl4-openssl-dev libnotify-dev libglib2.0-dev dbus-daemon
  xvfb xdotool sox wamerican wamerican-large wbritish-large wordnet-base desktop-file-utils appstream dpkg-dev file openbox x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
