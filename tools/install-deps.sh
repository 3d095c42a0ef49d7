#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Safe to run again:
# apt is only asked when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-noto-cjk fonts-dejavu-core
)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(clang clang-format python3)
  # The runtime's BinaryFormatter (in mscorlib) and a C# compiler: the reference for saved records.
  packages+=(mono-mcs mono-runtime libmono-corlib4.5-cil)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
