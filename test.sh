#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build_dir=${LUMARET_BUILD_DIR:-build}
jobs=${LUMARET_JOBS:-$(nproc)}

build_type=${LUMARET_BUILD_TYPE:-Release}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$build_dir" --parallel "$jobs"

# One X server for the tests that check drawn pixels; the rest run offscreen.
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
  for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      export LUMARET_TEST_DISPLAY=":$n"
      break
    fi
  done
fi

cd "$build_dir"
ctest --output-on-failure --parallel "$jobs" "$@"
