# Shared by scripts/run and scripts/test: installs what the build needs, then
# configures and builds into build/.

TIKORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TIKORA_BUILD="$TIKORA_ROOT/build"
# How many compilers, checks or tests run at once.
TIKORA_JOBS=${TIKORA_JOBS:-$(nproc)}

# Debian packages: compiler and build tools, Qt 6 with WebEngine, SQLite, the
# Chinese font and Qt's Chinese translations, GoogleTest; dpkg-dev for the
# package's dependencies, the validators of the desktop entry and metainfo,
# clang-format and clang-tidy for the style and fault checks, node for the
# syntax of the page scripts, and strace for the kill points.
TIKORA_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-webengine-dev qt6-translations-l10n libqt6opengl6-dev
    libsqlite3-dev libgl-dev fonts-noto-cjk libgtest-dev libbenchmark-dev
    dpkg-dev desktop-file-utils appstream clang-format clang-tidy nodejs
    qt6-charts-dev poppler-utils strace libzip-dev libxlsxwriter-dev
    libnlopt-dev
)

tikora_install_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Extra arguments go to the configuration (scripts/test: warnings as errors).
tikora_build() {
    cmake -S "$TIKORA_ROOT" -B "$TIKORA_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$TIKORA_BUILD" --parallel "$TIKORA_JOBS"
}

# Test programs at once: one a core, at most eight (each starts browsers of
# its own), at least two.
tikora_test_jobs() {
    local cores
    cores=$(nproc)
    if [ "$cores" -gt 8 ]; then echo 8; elif [ "$cores" -lt 2 ]; then echo 2; else echo "$cores"; fi
}
