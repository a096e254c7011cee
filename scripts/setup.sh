#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Lexora builds, runs and tests with, and those its content
# tools use. Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  # the build
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libfontconfig-dev
  nlohmann-json3-dev libutf8proc-dev libcurl4-openssl-dev libnotify-dev libglib2.0-dev
  # the game's fonts (the game uses the system's) and the tests
  fonts-dejavu-core libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 xvfb xdotool openbox x11-utils dbus-daemon
  # the install and package checks: desktop entry, metadata, icon, manual pages, package
  desktop-file-utils appstream librsvg2-bin man-db dpkg-dev file lintian
  # the content tools: word lists, definitions, the frequency list (npm), sounds
  wamerican wamerican-large wbritish-large wordnet-base sox
  # the content tools of the other languages: word lists, hunspell dictionaries, unmunch
  wspanish wfrench wngerman hunspell-es hunspell-fr hunspell-de-de hunspell-tools
  # the translations of other languages' words: FreeDict dictionaries, hunspell's stemmer
  dict-freedict-spa-eng dict-freedict-fra-eng dict-freedict-deu-eng hunspell
  hunspell-es hunspell-fr-classical hunspell-de-de wspanish wfrench wngerman
  # the interface's translations: xgettext, msgmerge, msgfmt
  gettext
)
# node and npm may come from elsewhere (a newer Node.js bundles its own npm, and Debian's npm
# would not install beside it): only a missing command is installed from Debian.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The frequency lists the word-list builder ranks common words by, at the versions the lock
# file pins; the word-list checks run with them. Without the registry the game still builds and
# plays, and those checks report themselves skipped.
root=$(cd "$(dirname "$0")/.." && pwd)
if ! npm ls --prefix "$root/tools/wordlists" >/dev/null 2>&1; then
  npm ci --prefix "$root/tools/wordlists" --no-audit --no-fund --loglevel=error ||
    echo "setup: the word lists' frequency lists could not be installed (npm ci); the word-list checks will be skipped" >&2
fi
