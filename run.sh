#!/usr/bin/env bash
# Installs what is missing and builds the application.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build_dir=${LUMARET_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
