#!/usr/bin/env bash
# Builds (Release with debug info) and runs the Google Benchmark programs.
# Usage: ./bench.sh [name-filter] [benchmark options...]
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
build_dir=${LUMARET_BUILD_DIR:-build}
jobs=${LUMARET_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --parallel "$jobs"

filter=${1:-}
[ $# -gt 0 ] && shift
find "$build_dir/bench" -type f -executable -name 'bench_*' | sort | while read -r b; do
  case "$(basename "$b")" in *"$filter"*) ;; *) continue ;; esac
  echo "== $(basename "$b")"
  "$b" "$@"
done
