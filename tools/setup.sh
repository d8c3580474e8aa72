# Shared by ./run, ./check and bench/run, which source it from the root of the repository.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || {
        say "This is not a Debian system: install the equivalents of packages.txt yourself"
        return
    }
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "Run this once as root, or install the packages above."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# How many jobs the build, the checks and the tests run at once: MQ_JOBS, or one a core.
job_limit() {
    local count=${MQ_JOBS:-$(nproc)}
    [[ $count =~ ^[1-9][0-9]*$ ]] || fail "MQ_JOBS must be a positive whole number, not \"$count\"."
    echo "$count"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 count
    shift
    count=$(job_limit)
    say "Building $preset${*:+: $*}"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level WARNING >&2
    ninja -C "build/$preset" -j "$count" "$@" >&2
}
