# Shared by the scripts in this folder: installs what is missing and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [EXTRA...]: everything in packages.txt, and the extras, that is not installed yet.
install_packages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(cat "$root/scripts/packages.txt"; [ $# -eq 0 ] || printf '%s\n' "$@")
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        if [ ! -f "$root/build/release/build.ninja" ]; then
            echo "This is not Debian 12. Going on in the hope that these, or their equals, are there: ${wanted[*]}"
        fi
        return
    fi
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset"
    [ -e "$root/compile_commands.json" ] || ln -sf "build/$preset/compile_commands.json" "$root/"
    ninja -C "$root/build/$preset" "$@"
}
