#!/usr/bin/env bash
# Installs the Debian packages squadgun builds, tests, packages and runs with, when any is missing:
# lld links the build trees (faster than the default linker), rsvg-convert renders the icons,
# dpkg-dev and fakeroot build the package, and the validators (desktop-file-utils, appstream,
# lintian) check it; a test opens the balance report in chromium.
# Uses sudo when not root. Downloads nothing but Debian packages.
#   scripts/bootstrap.sh          what the build and the tests need
#   scripts/bootstrap.sh --fuzz   also clang, for the libFuzzer build (scripts/fuzz.sh)
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build lld
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libegl-dev libgl-dev libgles-dev libglm-dev
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
  libfreetype-dev libfontconfig-dev librsvg2-dev libcairo2-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-lato fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libegl-mesa0
  librsvg2-bin dpkg-dev fakeroot file
  desktop-file-utils appstream lintian
  chromium
)
if [ "${1:-}" = "--fuzz" ]; then PACKAGES+=(clang); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "bootstrap: installing ${missing[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
