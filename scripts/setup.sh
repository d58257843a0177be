#!/usr/bin/env bash
# Installs what napwell's build, tests and demo need on a Debian 12 machine, and makes sure Wine
# can run the 32-bit release exe. Safe to run again: it only does what is still missing.
set -euo pipefail

say() { echo "setup: $*"; }
need_root() { [ "$(id -u)" -eq 0 ] || { echo "setup: run as root (apt-get and binfmt_misc need it)" >&2; exit 1; }; }

packages=(cmake make g++ googletest libgtest-dev libgmock-dev
          g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64
          wine64 xvfb xdotool x11-utils imagemagick fonts-liberation
          clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  need_root
  say "installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine's 32-bit side: Debian's wine32 from the i386 architecture. Where the machine cannot execute
# 32-bit code, qemu-user (bookworm-backports) runs it once binfmt_misc knows i386 ELF files.
runs_i386() { [ -x /lib/ld-linux.so.2 ] && /lib/ld-linux.so.2 --version >/dev/null 2>&1; }

mount_binfmt() {
  [ -e /proc/sys/fs/binfmt_misc/register ] || mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
}

register_qemu_i386() {
  if ! [ -x /usr/bin/qemu-i386 ]; then
    local mirror
    mirror=$(grep -rhoE 'https?://[^ ]*/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null | head -n 1 | tr -d ' ')
    mirror=${mirror:-http://deb.debian.org/debian}
    if ! grep -rqs bookworm-backports /etc/apt/sources.list /etc/apt/sources.list.d/; then
      echo "deb $mirror bookworm-backports main" > /etc/apt/sources.list.d/backports.list
      say "added bookworm-backports from $mirror"
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -t bookworm-backports qemu-user >/dev/null
    say "installed qemu-user from bookworm-backports"
  fi
  mount_binfmt
  if ! [ -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:F' \
      > /proc/sys/fs/binfmt_misc/register
    say "registered i386 ELF programs with binfmt_misc to run through /usr/bin/qemu-i386"
  fi
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  need_root
  dpkg --add-architecture i386
  apt-get update -qq
  say "added the i386 architecture"
fi
if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed"; then
  need_root
  say "installing wine32:i386"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends wine32:i386 >/dev/null
fi
if runs_i386; then
  say "32-bit programs run on this machine"
else
  need_root
  say "this machine cannot execute 32-bit code natively"
  register_qemu_i386
  runs_i386 || { echo "setup: 32-bit programs still do not run" >&2; exit 1; }
  say "32-bit programs now run through qemu-user"
fi
