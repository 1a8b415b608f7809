# What ./play and ./check share. Sourced from the repository's root.

install_missing_packages() {
    local package packages missing=() sudo=()
    mapfile -t packages < <(grep -v -e '^#' -e '^$' packages.txt)

    if ! command -v apt-get >/dev/null; then
        if [[ ! -d build ]]; then
            echo "This is not Debian. The build needs your system's equivalents of: ${packages[*]}" >&2
        fi
        return
    fi

    for package in "${packages[@]}"; do
        if ! dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    cmake --build "$2" --target "${3:-all}"
}
