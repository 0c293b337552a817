# What ./play and ./check share: installing packages and configuring a build folder.
# Sourced with the repository as the working directory.

# Prints the packages that the named sections of packages.txt list.
listed_packages() {
    local section
    for section in "$@"; do
        awk -v wanted="[$section]" '/^\[/ { inside = $0 == wanted; next } inside && /^[a-z0-9]/' packages.txt
    done
}

# Installs whatever the named sections list and the machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local missing
    mapfile -t missing < <(comm -23 <(listed_packages "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo. As root, run: apt-get update && apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Whether the folder has been configured to the end, and for the repository where it lies now.
is_configured() {
    [[ -f $1/build.ninja ]] && grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$1/CMakeCache.txt"
}

# configure FOLDER [CMAKE OPTION...]: quiet unless it fails.
configure() {
    local folder=$1 output
    shift
    is_configured "$folder" || set -- --fresh "$@"
    output=$(cmake -S . -B "$folder" -G Ninja "$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}
