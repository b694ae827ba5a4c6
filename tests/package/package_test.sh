#!/usr/bin/env bash
# The Debian package made from this build by cpack:
# - lintian reports no error;
# - the install rules put the program and its desktop files under any prefix;
# - unpacked into a scratch root (dpkg -x) it holds the program, its manual
#   page, its desktop entry, its AppStream data and its icons in every size,
#   all named after the desktop id, and the desktop's validators accept the
#   entry and the AppStream data without an error or a warning;
# - its Depends name the package of every library the program links
#   directly, the platform plugin Qt draws through on X11, and the fonts.
# The unpacked root is left in OUT/root for the test that starts the
# installed program.
#
#   package_test.sh BUILD_DIR OUT_DIR APP_ID
set -uo pipefail

build=$1 out=$2 id=$3
failures=0
pass() { printf 'ok   %s\n' "$*"; }
fail() { printf 'FAIL %s\n' "$*" >&2; failures=$((failures + 1)); }

rm -rf "$out"
mkdir -p "$out"

# The install rules themselves, under another prefix and a staging root.
if DESTDIR=$out/staged cmake --install "$build" --prefix /opt/tcm >"$out/install.log" 2>&1 &&
    [[ -x $out/staged/opt/tcm/bin/tcm-viewer && -s $out/staged/opt/tcm/share/applications/$id.desktop &&
        -s $out/staged/opt/tcm/share/icons/hicolor/32x32/apps/$id.png ]]; then
    pass "cmake --install --prefix /opt/tcm with DESTDIR"
else
    cat "$out/install.log" >&2
    fail "cmake --install --prefix /opt/tcm with DESTDIR"
fi
if ! (cd "$build" && cpack -G DEB -B "$out/deb") >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    fail "cpack -G DEB"
    exit 1
fi
debs=("$out"/deb/tcm-viewer_*_"$(dpkg --print-architecture)".deb)
[[ -f ${debs[0]} && ${#debs[@]} == 1 ]] || { fail "one tcm-viewer_<version>_<arch>.deb in $out/deb"; exit 1; }
deb=${debs[0]}
pass "made $(basename "$deb")"

# lintian: errors fail the test; warnings and notes are shown.
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges')
[[ -n $lintian_out ]] && printf '%s\n' "$lintian_out"
if grep -q '^E: ' <<<"$lintian_out"; then fail "lintian reports errors"; else pass "lintian: no error"; fi

root=$out/root
dpkg -x "$deb" "$root" || { fail "dpkg -x"; exit 1; }
for file in usr/bin/tcm-viewer usr/share/man/man1/tcm-viewer.1.gz \
    "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
    usr/share/doc/tcm-viewer/copyright usr/share/doc/tcm-viewer/changelog.gz; do
    if [[ -s $root/$file ]]; then pass "/$file"; else fail "/$file missing"; fi
done
for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    got=$(identify -format '%wx%h' "$icon" 2>/dev/null)
    [[ $got == "${size}x${size}" ]] && pass "icon ${size}x${size}" || fail "icon $icon: [$got]"
done

# The validators: no error, no warning (hints and pedantic notes pass).
desktop_out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)
[[ -n $desktop_out ]] && printf '%s\n' "$desktop_out"
if grep -Eq ': (error|warning): ' <<<"$desktop_out"; then fail "desktop-file-validate"; else pass "desktop-file-validate"; fi
appstream_out=$(appstreamcli validate --no-net --no-color "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1)
appstream_rc=$?
printf '%s\n' "$appstream_out"
if ((appstream_rc != 0)) || grep -Eq '^[EW]: ' <<<"$appstream_out"; then fail "appstreamcli validate"; else pass "appstreamcli validate --no-net"; fi
grep -qx "StartupWMClass=$id" "$root/usr/share/applications/$id.desktop" && pass "StartupWMClass=$id" ||
    fail "StartupWMClass is not $id"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" && pass "Icon=$id" || fail "Icon is not $id"

# Depends against what the program links: each library it names directly
# comes from a package the Depends line names.
depends=$(dpkg-deb -f "$deb" Depends)
printf 'Depends: %s\n' "$depends"
depends_names=" $(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/:.*//' | xargs) "
needs_package() {
    local what=$1 package=$2
    if [[ $depends_names == *" $package "* ]]; then pass "$what comes from $package, which Depends names"; else fail "$what comes from $package, which Depends does not name"; fi
}
binary=$root/usr/bin/tcm-viewer
while read -r library; do
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64|x86_64|amd64|libc6,/ { print $NF; exit }')
    [[ -n $path ]] || { fail "$library: not found on this system"; continue; }
    package=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n 1 | cut -d: -f1)
    [[ -n $package ]] || package=$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1)
    needs_package "$library" "$package"
done < <(objdump -p "$binary" | awk '/NEEDED/ { print $2 }')
plugin=$(dpkg -S /usr/lib/*/qt6/plugins/platforms/libqxcb.so 2>/dev/null | head -n 1 | cut -d: -f1)
needs_package "the X11 platform plugin" "$plugin"
for font in fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei; do needs_package "font" "$font"; done

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
