#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and has lintian check it (any error fails,
# warnings are shown), installs it on this machine, starts the installed
# game on a virtual display and checks that it gets past the splash to its
# title screen, validates the installed desktop entry and metainfo, then
# removes the package again.
#   scripts/package-check.sh [BUILD_FOLDER]     (default: build)
set -eu
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build}")"
started="$(date +%s)"

program=/usr/games/battenley
title="Battenley 1.3 : Programmed By : Tolvar "
splash="Morvane Games : Owner - Tolvar Morvane"
desktop_file=/usr/share/applications/battenley.desktop
metainfo_file=/usr/share/metainfo/example.morvanegames.battenley.metainfo.xml
icon_sizes="16 22 24 32 48 64 128 256"

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

fail() {
    echo "package-check: FAIL: $*" >&2
    exit 1
}

work="$(mktemp -d)"
game_pid=""
xvfb_pid=""
installed=""
cleanup() {
    status=$?
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    if [ -n "$installed" ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y battenley >/dev/null || status=1
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "== Package =="
rm -f "$build"/battenley_*.deb
(cd "$build" && cpack -G DEB)
set -- "$build"/battenley_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then fail "cpack made no single battenley_*.deb"; fi
deb="$1"
version="$(dpkg-deb -f "$deb" Version)"

echo "== lintian $deb =="
command -v lintian >/dev/null 2>&1 || fail "lintian is missing; scripts/setup.sh installs it"
allow_root=""
if [ "$(id -u)" -eq 0 ]; then allow_root="--allow-root"; fi
lintian_status=0
lintian $allow_root --fail-on error "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
cat "$work/lintian.log"
if grep -q '^E:' "$work/lintian.log"; then
    fail "lintian reports errors in $deb"
fi
# With no error reported, a failing lintian is lintian itself going wrong.
[ "$lintian_status" -eq 0 ] || fail "lintian ended with status $lintian_status"
echo "lintian: no errors; warnings: $(grep -c "^W:" "$work/lintian.log" || true)"

echo "== Install $deb =="
installed=yes
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb"

# Width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

[ -x "$program" ] || fail "$program is not installed"
[ -x /usr/games/battenley-outlook ] || fail "/usr/games/battenley-outlook is not installed"
/usr/games/battenley-outlook --help >/dev/null || fail "battenley-outlook --help failed"
for side in $icon_sizes; do
    icon="/usr/share/icons/hicolor/${side}x${side}/apps/battenley.png"
    [ -f "$icon" ] || fail "$icon is not installed"
    [ "$(png_size "$icon")" = "${side}x${side}" ] || fail "$icon is $(png_size "$icon")"
done
for f in /usr/share/man/man6/battenley.6.gz /usr/share/man/man6/battenley-outlook.6.gz \
    /usr/share/doc/battenley/copyright; do
    [ -f "$f" ] || fail "$f is not installed"
done
strays="$(dpkg -L battenley | grep -E '^/usr/(include|lib)/|test|bench' || true)"
[ -z "$strays" ] || fail "the package holds more than the game: $strays"
in_bin="$(dpkg -L battenley | grep -E '^/usr/s?bin/.' || true)"
[ -z "$in_bin" ] || fail "the package puts programs outside /usr/games: $in_bin"

echo "== Validate =="
desktop-file-validate "$desktop_file" || fail "desktop-file-validate $desktop_file"
appstreamcli validate --no-net "$metainfo_file" || fail "appstreamcli validate $metainfo_file"
grep -qF "<release version=\"${version%-*}\"" "$metainfo_file" ||
    fail "the metainfo has no release entry for ${version%-*}"
# The desktop entry names the program bare, so it must be the installed game
# on the PATH a Debian login gives every user.
user_path="$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)"
[ -n "$user_path" ] || fail "/etc/login.defs sets no ENV_PATH"
exec_program="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop_file")"
# shellcheck disable=SC2016
found="$(env PATH="$user_path" sh -c 'command -v "$1"' sh "$exec_program" || true)"
[ "$found" = "$program" ] ||
    fail "the desktop entry runs \"$exec_program\", which on PATH $user_path is \"$found\", not $program"
gzip -dc /usr/share/doc/battenley/changelog.Debian.gz | head -n 1 | grep -qF "($version)" ||
    fail "the Debian changelog does not start with $version"

echo "== Start $program on a virtual display =="
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# State of the top-level window with this exact caption: viewable,
# unmapped or absent.
window_state() {
    id="$(xwininfo -root -children | grep -F "\"$1\": (" | awk '{ print $1; exit }')"
    if [ -z "$id" ]; then
        echo absent
    elif xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
        echo viewable
    else
        echo unmapped
    fi
}

env -u QT_QPA_PLATFORM "$program" >"$work/game.log" 2>&1 &
game_pid=$!
sleep 3.5
# The splash lasts 2 s; a loaded machine gets a few seconds' grace.
tries=0
while :; do
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game ended by itself"; }
    title_state="$(window_state "$title")"
    splash_state="$(window_state "$splash")"
    if [ "$title_state" = viewable ] && [ "$splash_state" != viewable ]; then break; fi
    tries=$((tries + 1))
    if [ "$tries" -gt 26 ]; then
        xwininfo -root -children >&2
        cat "$work/game.log" >&2
        fail "after 10 s the title window is $title_state and the splash is $splash_state"
    fi
    sleep 0.25
done
echo "Title window \"$title\" shown, splash gone"

echo "package-check: PASS ($deb, $(($(date +%s) - started)) s)"
