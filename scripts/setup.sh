#!/usr/bin/env bash
# Installs what napwell's build, tests and demo need on a Debian 12 machine, and makes sure Wine
# can run the 32-bit release exe. Safe to run again: it only does what is still missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=apt_sources.sh
source "$here/apt_sources.sh"

say() { echo "setup: $*"; }
fail() { echo "setup: $*" >&2; exit 1; }
trap 'echo "setup: failed (exit $?) at line $LINENO: $BASH_COMMAND" >&2' ERR
need_root() { [ "$(id -u)" -eq 0 ] || fail "run as root (apt-get and binfmt_misc need it)"; }

# Runs a command quietly; when it fails, shows what it printed and what failed.
quietly() {
  local log
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    rm -f "$log"
    fail "this failed: $*"
  fi
  rm -f "$log"
}
apt_install() { DEBIAN_FRONTEND=noninteractive quietly apt-get install -y -q --no-install-recommends "$@"; }

packages=(cmake make g++ googletest libgtest-dev libgmock-dev
          g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64
          wine64 wine32:i386 xvfb xdotool x11-utils imagemagick fonts-liberation
          clang libclang-rt-14-dev clang-format python3 zip unzip)

# Wine's 32-bit side is Debian's wine32 from the i386 architecture. The architecture is added
# before the install, so that one index update and one transaction bring everything.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  need_root
  dpkg --add-architecture i386
  say "added the i386 architecture"
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  need_root
  say "installing ${missing[*]}"
  quietly apt-get update -q
  apt_install "${missing[@]}"
fi

mount_binfmt() {
  [ -e /proc/sys/fs/binfmt_misc/register ] ||
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc ||
    fail "cannot mount binfmt_misc on /proc/sys/fs/binfmt_misc"
}

# Where the machine cannot execute 32-bit code, qemu-user from the release's backports suite (of the
# mirror apt already uses) runs it once binfmt_misc knows i386 ELF files.
install_qemu_user() {
  local release mirror
  release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$release" ] || fail "cannot read the Debian release's code name from /etc/os-release"
  if ! apt_has_suite / "$release-backports"; then
    if ! mirror=$(apt_mirror_for / "$release"); then
      no_mirror_message "$release" >&2
      exit 1
    fi
    backports_stanza "$mirror" "$release" > /etc/apt/sources.list.d/backports.sources
    say "added $release-backports from $mirror (/etc/apt/sources.list.d/backports.sources)"
  fi
  quietly apt-get update -q
  apt_install -t "$release-backports" qemu-user
  say "installed qemu-user from $release-backports"
}

register_qemu_i386() {
  [ -x /usr/bin/qemu-i386 ] || install_qemu_user
  mount_binfmt
  if ! [ -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:F' \
      > /proc/sys/fs/binfmt_misc/register
    say "registered i386 ELF programs with binfmt_misc to run through /usr/bin/qemu-i386"
  fi
}

if runs_i386; then
  say "32-bit programs run on this machine"
else
  need_root
  say "this machine cannot execute 32-bit code natively"
  register_qemu_i386
  runs_i386 || fail "32-bit programs still do not run after registering qemu-user"
  say "32-bit programs now run through qemu-user"
fi
