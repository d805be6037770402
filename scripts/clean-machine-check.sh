#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the README's test command on a fresh machine: makes a minimal
# Debian 12 with debootstrap, copies the repository in and runs
# scripts/test.sh there as root, then deletes that system again.
#   scripts/clean-machine-check.sh [--worktree] [COMMAND]
# Copies the last commit (HEAD); --worktree copies the working tree instead
# (every file git tracks or would track, without build folders). COMMAND,
# a shell command run in the copy, replaces scripts/test.sh.
# Runs as root: debootstrap, mount and chroot need it.
set -eu
cd "$(dirname "$0")/.."
repo="$PWD"
source=HEAD
if [ "${1:-}" = --worktree ]; then
    source=worktree
    shift
fi
command="${1:-scripts/test.sh}"

if [ "$(id -u)" -ne 0 ]; then
    echo "clean-machine-check: run as root" >&2
    exit 2
fi
if ! command -v debootstrap >/dev/null 2>&1; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
fi

started="$(date +%s)"
root="$(mktemp -d /var/tmp/battenley-clean-machine.XXXXXX)"
mounts=""
cleanup() {
    status=$?
    # Nothing started in the new system may outlive the check.
    for proc in /proc/[0-9]*; do
        if [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ]; then
            kill -9 "${proc#/proc/}" 2>/dev/null || true
        fi
    done
    for m in $mounts; do
        umount -R "$m" || umount -R -l "$m" || true
    done
    if grep -qF " $root/" /proc/mounts; then
        echo "clean-machine-check: $root is still mounted; left in place" >&2
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "== Debian 12 into $root =="
debootstrap --variant=minbase bookworm "$root"

echo "== Repository ($source) =="
mkdir "$root/root/battenley"
if [ "$source" = HEAD ]; then
    git archive --format=tar HEAD | tar -x -C "$root/root/battenley"
else
    git ls-files -z --cached --others --exclude-standard |
        tar --null --ignore-failed-read -T - -cf - | tar -x -C "$root/root/battenley"
fi

cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# Packages must not start services inside the new system.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

mount -t proc proc "$root/proc"
mounts="$root/proc $mounts"
mount -t sysfs sysfs "$root/sys"
mounts="$root/sys $mounts"
# The devices with their sub-mounts; nothing mounted here reaches the host's /dev.
mount --rbind /dev "$root/dev"
mounts="$root/dev $mounts"
mount --make-rslave "$root/dev"

echo "== $command in the new system =="
if chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    sh -c "cd /root/battenley && $command"; then
    result=PASS
else
    result=FAIL
fi
minutes=$((($(date +%s) - started + 59) / 60))
echo "clean-machine-check: $result: $command ($source of $repo, $minutes min)"
[ "$result" = PASS ]
