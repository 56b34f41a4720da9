# Shared by ./run, ./test, ./bench and .ci/run: installing packages and building. Source it from the root.

# Prints the packages of the given sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { listed = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        listed && NF && !/^#/' packages.txt
}

# Installs what is missing of the given sections. Away from Debian it only names the packages.
install_packages() {
    local package missing=() sudo=()
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Make sure that the equivalents of these packages are installed:" \
            $(listed_packages "$@") >&2
        return
    fi
    for package in $(listed_packages "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install them as root." >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# Builds a preset of CMakePresets.json into build/PRESET. Further arguments go to the build tool.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" "$@"
}
