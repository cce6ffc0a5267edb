#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and benchmark.
# Does nothing when all of them are present already.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libboost-dev libcairo2-dev libeigen3-dev
  libdxflib-dev
  clang-format clang-tidy
  # The fuzz harnesses: clang with libFuzzer and its sanitizer runtimes.
  clang libclang-rt-14-dev
  # Writes the DXF test fixtures and reads exports back in tests; never linked.
  python3-ezdxf
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
