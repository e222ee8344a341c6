# New minimal Debian roots: made with debootstrap, used through chroot, and removed without
# ever following a bind mount out of them. tools/fresh-machine proves the README's commands in
# them; tools/in-debian builds there what a release of Debian other than the host's needs.
# Source wait.sh first. Like every file in tools/shell, sourcing it only defines functions.
# One root at a time per shell: its folder is $root.

debian_mirror() { echo "${DEBIAN_MIRROR:-http://deb.debian.org/debian}"; }

# The processes whose root folder is inside the root: whatever ran there.
root_processes() {
    local link pid
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}
        pid=${pid%/root}
        [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && echo "$pid"
    done
    return 0
}

root_idle() { [ -z "$(root_processes)" ]; }

# A new root of RELEASE (bookworm, trixie, forky) in a new folder under TMPDIR, holding git,
# make, sudo and the packages named, with the machine's /proc, /sys and /dev mounted and its
# name resolver. Sets root; the caller removes it with root_remove, in its EXIT trap.
# Usage: root_make RELEASE [PACKAGE...]
root_make() {
    local release=$1 include script=() where
    shift
    include=$(IFS=,; echo "git,make,ca-certificates,sudo${*:+,$*}")
    root=$(mktemp -d "${TMPDIR:-/tmp}/quadrel-$release.XXXXXX")
    chmod 755 "$root"
    # debootstrap on Debian 12 knows no forky; Debian's sid script serves every release after.
    [ -e "/usr/share/debootstrap/scripts/$release" ] || script=(/usr/share/debootstrap/scripts/sid)
    debootstrap --variant=minbase --include="$include" "$release" "$root" "$(debian_mirror)" \
        "${script[@]}" >"$root.debootstrap.log" 2>&1 \
        || { tail -n 20 "$root.debootstrap.log"; return 1; }
    rm -f "$root.debootstrap.log"
    mount -t proc proc "$root/proc"
    for where in sys dev dev/pts dev/shm; do mount --bind "/$where" "$root/$where"; done
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # sudo looks its host's name up.
    echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
    if [ "$release" = forky ]; then
        # The archive we reach serves Debian's testing release with a Release file past its
        # Valid-Until date; apt refuses such a file unless told otherwise. Only in this root.
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99quadrel-testing"
    fi
}

# Usage: root_add_user NAME UID   (an ordinary user who may use sudo)
root_add_user() {
    chroot "$root" useradd --create-home --shell /bin/bash --uid "$2" "$1"
    echo "$1 ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$1"
    chmod 440 "$root/etc/sudoers.d/$1"
}

# Usage: root_install PACKAGE...   (from the root's own release)
root_install() {
    chroot "$root" apt-get update -qq
    chroot "$root" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

# Everything mounted in the root, the innermost first: what the caller bound in (a cache, a
# checkout) and the machine's own folders.
root_unmount() {
    local target
    while read -r target; do
        umount "$target" 2>/dev/null || umount -l "$target"
    done < <(findmnt -rn -o TARGET | grep "^$root/" | sort -r)
}

# A root is removed only once nothing runs or is mounted in it, and never across into another
# file system: a bind left mounted must not take the machine's own /dev or /proc with it.
root_remove() {
    [ -n "${root:-}" ] || return 0
    local pids
    pids=$(root_processes)
    # shellcheck disable=SC2086
    [ -z "$pids" ] || { kill -KILL $pids 2>/dev/null; wait_for 5 root_idle || true; }
    root_unmount
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        echo "left $root in place: something is still mounted in it" >&2
    else
        rm -rf --one-file-system "$root"
    fi
    rm -f "$root.debootstrap.log"
    root=
}
