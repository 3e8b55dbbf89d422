#!/bin/sh
# Configures and builds into the given folder; extra arguments go to CMake.
# usage: build.sh BUILD_DIR [cmake options...]
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"
shift
cmake -S "$root" -B "$dir" -G Ninja "$@"
cmake --build "$dir" -j"$(nproc)"
