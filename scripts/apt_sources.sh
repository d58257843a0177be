# Reads the machine's apt sources and decides what setup adds to them. Sourced by setup.sh and by
# its tests; touches nothing and needs no root. ROOT is the file-system root to read (/ normally).

# Prints every enabled "deb" source as "URI SUITE", one per line and per suite, from the one-line
# files (sources.list, sources.list.d/*.list) and the deb822 files (sources.list.d/*.sources).
apt_deb_sources() {
  local root=${1:-/} dir
  dir="${root%/}/etc/apt"
  local one_line=() deb822=()
  [ -f "$dir/sources.list" ] && one_line+=("$dir/sources.list")
  for f in "$dir"/sources.list.d/*.list; do [ -f "$f" ] && one_line+=("$f"); done
  for f in "$dir"/sources.list.d/*.sources; do [ -f "$f" ] && deb822+=("$f"); done
  if [ ${#one_line[@]} -gt 0 ]; then
    awk '{ sub(/#.*/, "") }
         $1 == "deb" {
           i = 2
           if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
           if (i + 1 <= NF) print $i, $(i + 1)
         }' "${one_line[@]}"
  fi
  local f
  for f in "${deb822[@]}"; do
    # A stanza ends at a blank line or at the end of the file; continuation lines are not used
    # for the fields read here.
    awk 'function flush(   n, u, s, i, j) {
           if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
             n = split(uris, u, " "); m = split(suites, s, " ")
             for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
           }
           types = ""; uris = ""; suites = ""; enabled = ""
         }
         /^[ \t]*#/ { next }
         /^[ \t]*$/ { flush(); next }
         { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "")
           if (field == "types") types = $0
           else if (field == "uris") uris = $0
           else if (field == "suites") suites = $0
           else if (field == "enabled") enabled = $0 }
         END { flush() }' "$f"
  done
}

# Prints the archive URI (without a trailing slash) that apt uses for SUITE, or fails.
apt_mirror_for() {
  local root=$1 suite=$2
  apt_deb_sources "$root" | awk -v suite="$suite" '$2 == suite { sub(/\/+$/, "", $1); print $1; found = 1; exit }
                                                    END { exit !found }'
}

# Succeeds when apt already has SUITE from any source.
apt_has_suite() {
  apt_deb_sources "$1" | awk -v suite="$2" '$2 == suite { found = 1 } END { exit !found }'
}

# The deb822 stanza that adds the backports suite of MIRROR.
backports_stanza() {
  local mirror=$1 release=$2
  printf 'Types: deb\nURIs: %s\nSuites: %s-backports\nComponents: main\n' "$mirror" "$release"
  [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] &&
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
  return 0
}

# What to tell the user when no source names the release's archive.
no_mirror_message() {
  local release=$1
  cat <<MSG
setup: cannot tell which Debian mirror apt uses: no enabled "deb" source for the suite $release
setup: was found in /etc/apt/sources.list or /etc/apt/sources.list.d/ (.list or .sources files).
setup: qemu-user comes from $release-backports; add that suite of your Debian mirror by hand, e.g.
setup:   /etc/apt/sources.list.d/backports.sources:
setup:     Types: deb
setup:     URIs: <your Debian mirror, as in your other sources>
setup:     Suites: $release-backports
setup:     Components: main
setup: then run setup again.
MSG
}

# Succeeds when LOADER (the i386 dynamic loader) runs, that is when 32-bit programs execute here,
# natively or through a registered emulator.
runs_i386() {
  local loader=${1:-/lib/ld-linux.so.2}
  [ -x "$loader" ] && "$loader" --version >/dev/null 2>&1
}
