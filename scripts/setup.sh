# Shared by ./run, ./test and .ci/run. Source it from the project's root.

fail() {
    echo "pomo: $*" >&2
    exit 1
}

install_missing_packages() {
    local wanted missing=() sudo=()
    mapfile -t wanted < <(grep -vE '^(#|$)' scripts/packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "pomo: there is no apt here; install your system's equivalents of scripts/packages.txt by hand." >&2
        command -v cmake >/dev/null || exit 1
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        sudo=(sudo)
        command -v sudo >/dev/null && sudo -v || fail "no right to install packages; as root, run: apt-get install ${missing[*]}"
    fi
    "${sudo[@]}" apt-get update || echo "pomo: the package lists could not be refreshed; trying the old ones." >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build/$1
    shift
    [[ $preset == release ]] && folder=build
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
