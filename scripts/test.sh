#!/bin/sh
# Installs what is missing, builds everything and runs every test.
# KM_PRESET=asan or tsan runs them under the sanitizers; default dev.
set -e
cd "$(dirname "$0")/.."
preset="${KM_PRESET:-dev}"
./scripts/deps.sh
./scripts/check-format.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
