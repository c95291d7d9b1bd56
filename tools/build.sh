#!/usr/bin/env bash
# Installs the Debian packages that are missing, then builds into build/.
#   tools/build.sh run    the application and its modules
#   tools/build.sh test   everything
#   tools/build.sh ci     everything, with warnings as errors, and the checkers installed
set -euo pipefail
cd "$(dirname "$0")/.."
purpose=${1:-test}

packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libphysfs-dev zlib1g-dev nlohmann-json3-dev
    # for baking
    librsvg2-dev libcairo2-dev libpango1.0-dev libturbojpeg0-dev libzip-dev libpugixml-dev libyaml-cpp-dev
    fontconfig fonts-noto-core fonts-noto-cjk sox
    # for the tests
    libgtest-dev libgmock-dev
)
[ "$purpose" = run ] || packages+=(xvfb xauth xdotool imagemagick)
[ "$purpose" != ci ] || packages+=(git clang-format clang-tidy)

missing=()
for package in "${packages[@]}"; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "These packages are missing and will be installed: ${missing[*]}"
    as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

options=()
[ "$purpose" != ci ] || options+=(-DLATCHKEY_WERROR=ON)
cmake --preset default "${options[@]}" >/dev/null
targets=()
[ "$purpose" != run ] || targets=(--target latchkey all-modules)
cmake --build --preset default "${targets[@]}"
