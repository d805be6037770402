#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever this Debian 12 machine lacks to build, test and play
# Battenley. Safe to run again: it asks apt only for what is missing.
set -eu

# The fonts: Liberation, URW, Comic Neue and Wine's stand in for the faces
# the screens name; DejaVu and Nimbus Sans are the desktop faces the Career
# Book's tests draw with besides whatever the desktop default is.
packages="
  g++ make cmake pkg-config
  qt6-base-dev libgl-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
  clang libclang-rt-14-dev clang-format git
  fonts-liberation2 fonts-urw-base35 fonts-comic-neue fonts-wine fonts-dejavu-core
  xvfb xauth imagemagick
  dpkg-dev file desktop-file-utils appstream x11-utils lintian
"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi
