#!/usr/bin/env bash
# Runs a command as root inside a Debian system of a given release, made
# with debootstrap the first time and kept in ROOT for the next runs:
#   tools/debian-release/in-debian-release.sh RELEASE ROOT COMMAND [ARGUMENT...]
#   e.g. tools/debian-release/in-debian-release.sh trixie /var/cache/ruvalis/trixie \
#            bash -c 'cd "/src/ruvalis ci" && make test'
# The packages come from the mirror this machine's apt already uses (read
# from its sources, never written here). Needs root. Whatever it mounts it
# unmounts again, however the command ends; RUVALIS_BIND=DIR also binds DIR
# (a checkout, say) at the same path inside.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: in-debian-release.sh RELEASE ROOT COMMAND..." >&2; exit 2; }
release=$1 root=$(realpath -m "$2")
shift 2
[ "$(id -u)" -eq 0 ] || { echo "in-debian-release: needs root" >&2; exit 1; }

# The first Debian archive (not its security archive) in apt's sources, in
# either the one-line or the deb822 form.
apt_mirror() {
    local one_line deb822
    one_line=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true)
    deb822=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    {
        echo "$one_line" | sed -nE 's/\[[^]]*\]//; s/^[[:space:]]*deb[[:space:]]+([^[:space:]]+).*/\1/p'
        echo "$deb822" | sed -nE 's/^[[:space:]]*URIs:[[:space:]]*//p' | tr ' ' '\n'
    } | grep -v -- '-security' | grep -E '^(https?|file)://' | head -n 1 || true
}

# debootstrap from the mirror's own package when the machine has none: it
# is shell and data, so unpacking it is enough.
find_debootstrap() {
    if command -v debootstrap >/dev/null; then
        command -v debootstrap
        return
    fi
    local dir=$root.debootstrap
    if [ ! -x "$dir/usr/sbin/debootstrap" ]; then
        mkdir -p "$dir"
        (cd "$dir" && apt-get download -qq debootstrap >/dev/null) ||
            { apt-get update -qq && (cd "$dir" && apt-get download -qq debootstrap); }
        dpkg -x "$dir"/debootstrap_*.deb "$dir"
    fi
    export DEBOOTSTRAP_DIR=$dir/usr/share/debootstrap
    echo "$dir/usr/sbin/debootstrap"
}

make_system() {
    local mirror debootstrap
    mirror=$(apt_mirror)
    [ -n "$mirror" ] || { echo "in-debian-release: no Debian mirror in apt's sources" >&2; exit 1; }
    debootstrap=$(find_debootstrap)
    echo "in-debian-release: making a Debian $release system in $root (some minutes)"
    rm -rf "$root.new"
    "$debootstrap" --variant=minbase --include=make,git,ca-certificates,sudo \
        "$release" "$root.new" "$mirror" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log" >&2; exit 1; }
    mv "$root.new" "$root"
}
[ -x "$root/usr/bin/apt-get" ] || make_system

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R -l "${mounted[i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT
mount_at() {  # mount_at TARGET MOUNT-ARGUMENT...
    local target=$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}
# The root a mount point of its own, so that namespaces inside (bubblewrap,
# unshare) can pivot; then the kernel's file systems and fresh /run, /tmp.
mount_at "$root" --bind "$root"
mount_at "$root/proc" -t proc proc
mount_at "$root/sys" --rbind /sys
mount_at "$root/dev" --rbind /dev
mount_at "$root/run" -t tmpfs tmpfs
mkdir -p "$root/run/systemd" "$root/run/dbus" "$root/run/lock"
mount_at "$root/tmp" -t tmpfs -o mode=1777 tmpfs
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
if [ -n "${RUVALIS_BIND:-}" ]; then
    mount_at "$root$RUVALIS_BIND" --bind "$RUVALIS_BIND"
fi

chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 ${CI:+CI=$CI} \
    ${RUVALIS_MONKEY_SECONDS:+RUVALIS_MONKEY_SECONDS=$RUVALIS_MONKEY_SECONDS} "$@"
