#!/usr/bin/env bash
# Installs what the build, the viewer and the tests need, on Linux and for the
# Windows cross-build: Debian packages, the locales the Windows tests run
# under, and the source of the libjpeg-turbo the Linux build links (built for
# Windows at build time). Idempotent: asks dpkg, locale and the source folder
# first and changes only what is missing, so a second run is quick.
#
#   scripts/install-deps.sh [SOURCES_DIR]   (default: deps/ in the tree)
set -euo pipefail

sources_dir=$(realpath -m "${1:-$(dirname "$0")/../deps}")

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libjpeg62-turbo-dev libfontconfig-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei
  xvfb openbox xdotool x11-utils xclip imagemagick
  wmctrl libxcb1-dev libxcb-damage0-dev libjpeg-turbo-progs feh strace linux-perf
  dpkg-dev lintian desktop-file-utils appstream
  qt6-wayland sway grim dbus-daemon at-spi2-core python3-pyatspi
  # The Windows build: the cross compiler, Wine to run its tests, NASM for
  # libjpeg-turbo's SIMD code, NSIS and zip for the installer and archive.
  g++-mingw-w64-x86-64-posix wine wine64 nasm nsis zip locales
)

# Wine takes its ANSI code page from the Unix locale, which must exist:
# zh_CN.UTF-8 gives code page 936, en_US.UTF-8 code page 1252.
locales=(zh_CN.UTF-8 en_US.UTF-8)

# The Windows build's libjpeg-turbo is the Linux build's: the same Debian
# source package at the same version, so both decode to the same pixels.
jpeg_binary=libjpeg62-turbo-dev

sudo=""
((EUID == 0)) || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
apt_updated=false
apt_update() {
  $apt_updated || $sudo apt-get update -qq
  apt_updated=true
}

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return
  echo "Installing: ${missing[*]}"
  apt_update
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# `locale -a` spells zh_CN.UTF-8 as zh_CN.utf8.
locale_installed() {
  local wanted
  wanted=$(tr '[:upper:]' '[:lower:]' <<<"${1/UTF-8/utf8}")
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qxF "$wanted"
}

generate_locales() {
  local missing=() l
  for l in "${locales[@]}"; do
    locale_installed "$l" || missing+=("$l")
  done
  ((${#missing[@]} == 0)) && return
  echo "Generating locales: ${missing[*]}"
  for l in "${missing[@]}"; do
    # Uncomment the line Debian ships for it, or add one.
    if grep -qE "^# *${l//./\\.} " /etc/locale.gen; then
      $sudo sed -i -E "s/^# *(${l//./\\.} )/\1/" /etc/locale.gen
    elif ! grep -qE "^${l//./\\.} " /etc/locale.gen; then
      echo "$l ${l#*.}" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen >/dev/null
}

# apt's source indexes: a deb-src entry for each deb entry, in a file of our
# own, when no source index is configured yet.
enable_source_indexes() {
  apt-get indextargets --format '$(CREATED_BY)' | grep -qx Sources && return
  echo "Adding deb-src entries for the configured archives"
  local one_line deb822
  one_line=$( (cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true) |
             sed -n -E 's/^[[:space:]]*deb[[:space:]]/deb-src /p')
  # deb822 stanzas whose Types include deb, copied with Types: deb-src.
  deb822=$(awk -v RS= -v ORS='\n\n' '
    /(^|\n)Types:([^\n]* )?deb( [^\n]*)?(\n|$)/ && !/(^|\n)Enabled:[[:space:]]*no/ {
      sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
    }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [[ -n $one_line ]] && echo "$one_line" | $sudo tee /etc/apt/sources.list.d/tcm-viewer-deb-src.list >/dev/null
  [[ -n $deb822 ]] && echo "$deb822" | $sudo tee /etc/apt/sources.list.d/tcm-viewer-deb-src.sources >/dev/null
  if [[ -z $one_line && -z $deb822 ]]; then
    echo "No deb entry in apt's sources to add a deb-src entry for" >&2
    exit 1
  fi
  apt_updated=false
}

# The source of the libjpeg-turbo the Linux build links, unpacked with
# Debian's patches by dpkg-source, in SOURCES_DIR/libjpeg-turbo; its
# debian-version file says which version it is.
fetch_jpeg_source() {
  local package version dest=$sources_dir/libjpeg-turbo
  package=$(dpkg-query -W -f='${source:Package}' "$jpeg_binary")
  version=$(dpkg-query -W -f='${source:Version}' "$jpeg_binary")
  [[ -f $dest/debian-version && $(<"$dest/debian-version") == "$version" ]] && return
  echo "Fetching the source of $package $version with apt"
  enable_source_indexes
  # The source indexes may be missing or older than the installed package.
  apt-cache showsrc "$package" 2>/dev/null | grep -qxF "Version: $version" || apt_update
  mkdir -p "$sources_dir"
  local work unpacked
  work=$(mktemp -d "$sources_dir/fetch.XXXXXX")
  if ! (cd "$work" && apt-get source -qq "$package=$version" >/dev/null 2>"$work/apt.log"); then
    cat "$work/apt.log" >&2
    rm -rf "$work"
    echo "apt-get source $package=$version failed" >&2
    exit 1
  fi
  unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n1)
  if [[ -z $unpacked ]]; then
    rm -rf "$work"
    echo "apt-get source left no $package folder" >&2
    exit 1
  fi
  echo "$version" >"$unpacked/debian-version"
  rm -rf "$dest"
  mv "$unpacked" "$dest"
  rm -rf "$work"
}

install_packages
generate_locales
fetch_jpeg_source
