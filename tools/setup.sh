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

    local as_root=() refusal=""
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            refusal="There is no sudo."
        # It asks for the password here, once, rather than in the middle of apt-get's messages.
        elif ! sudo -v; then
            refusal="sudo does not let you install packages."
        fi
        if [[ -n $refusal ]]; then
            echo "$refusal As root, run: apt-get update && apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    apt_get_patiently "${as_root[@]}" -- update &&
        apt_get_patiently "${as_root[@]}" -- install -y --no-install-recommends "${missing[@]}"
}

# How long apt-get waits for another package manager, such as the system's own updates, and how often it looks.
lock_patience=600
lock_pause=5

# apt_get_patiently [sudo] -- APT-GET ARGUMENT...: waits while another package manager holds apt's or dpkg's lock,
# rather than failing at once. Its messages are in English, so that a lock can be told from other failures.
apt_get_patiently() {
    local as_root=() errors deadline=$((SECONDS + lock_patience)) told=""
    while [[ $1 != -- ]]; do
        as_root+=("$1")
        shift
    done
    shift
    errors=$(mktemp)
    until "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 LANGUAGE= \
        apt-get -o DPkg::Lock::Timeout="$lock_patience" "$@" 2>"$errors"; do
        if ! grep -qE '^E: (Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock)' "$errors" ||
            ((SECONDS >= deadline)); then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [[ -z $told ]]; then
            echo "Another package manager is at work. Waiting for it, at most $((lock_patience / 60)) minutes..." >&2
            told=yes
        fi
        sleep "$lock_pause"
    done
    cat "$errors" >&2
    rm -f "$errors"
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
