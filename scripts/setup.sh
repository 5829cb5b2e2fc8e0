#!/bin/bash
# Installs whatever is missing, on Debian 12, and nothing else.
#   setup.sh [run]  to build Korvel and start it with the sandbox
#   setup.sh bench  the same, and what the benchmark needs
#   setup.sh test   the same, and what the tests need
#   setup.sh fuzz   to build and run the fuzzers
#   setup.sh npm    the npm packages only
set -euo pipefail
cd "$(dirname "$0")/.."

# "package:command" is left alone when the command is there, wherever it came from.
RUN_PACKAGES=(
  g++:g++ cmake:cmake ninja-build:ninja pkgconf:pkg-config nodejs:node npm:npm sqlite3:sqlite3 ca-certificates
  libboost1.81-dev libcurl4-openssl-dev libfmt-dev libicu-dev libpng-dev libpugixml-dev libqrencode-dev
  libspdlog-dev libssl-dev nlohmann-json3-dev libdeflate-dev unixodbc-dev libsqlite3-dev libsqliteodbc tdsodbc
  libgtest-dev libgmock-dev
)
BENCH_PACKAGES=(chromium:chromium nginx-light)
TEST_PACKAGES=(
  chromium:chromium clang-format:clang-format git:git openssl:openssl nginx-light postgresql odbc-postgresql
)
# Debian's default clang cannot compile libstdc++'s <ranges>. llvm-19 puts names into the stack traces.
FUZZ_PACKAGES=(clang-19 libclang-rt-19-dev llvm-19)

is_installed() {
  if [[ $1 == *:* ]]; then
    command -v "${1#*:}" >/dev/null
  else
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]
  fi
}

install_debian_packages() {
  local missing=() as_root=()
  for package in "$@"; do is_installed "$package" || missing+=("${package%:*}"); done
  ((${#missing[@]})) || return 0
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian 12. Make sure that you have what these packages hold: ${missing[*]}" >&2
    return 0
  fi
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_npm_packages() {
  local installed=node_modules/.installed-lock.json
  cmp -s package-lock.json $installed && return
  npm ci --include=dev --loglevel=error
  cp package-lock.json $installed
}

case ${1:-run} in
  run) install_debian_packages "${RUN_PACKAGES[@]}" ;;
  bench) install_debian_packages "${RUN_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" ;;
  test) install_debian_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" ;;
  fuzz) install_debian_packages "${RUN_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" ;;
  npm) ;;
  *) echo "usage: $0 run|bench|test|fuzz|npm" >&2 && exit 2 ;;
esac
install_npm_packages
