#!/usr/bin/env bash
# Installs the Debian packages the build, the program and its tests need.
# Does nothing when they are all present; uses sudo when not run as root.
# clang is among them: a test compiles the units the fuzz build needs it for.
# With --fuzz it also installs the optional packages of `make fuzz` (clang's
# libFuzzer and sanitizer runtimes), which `make test` never needs.
set -euo pipefail
fuzz_packages=(libclang-rt-14-dev)
packages=(
  g++ clang cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-webengine-dev
  libsqlite3-dev libsqlitecpp-dev libqpdf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils fonts-liberation xvfb xauth
  locales
)
if [ "${1:-}" = "--fuzz" ]; then packages+=("${fuzz_packages[@]}"); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The number formats are checked under a German locale, so one must exist.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
