# Shared by ./play and ./test, which source it from the repository's root.

# Installs those of the listed packages that are missing: the common ones, and those for the purpose given, if any.
install_packages() {
    local package purpose missing=() as_root=()
    while read -r package purpose; do
        [[ -n $package && $package != \#* && (-z $purpose || $purpose == "${1:-}") ]] || continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <scripts/packages.txt
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the targets of a preset, or all of them.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
}
