#!/usr/bin/env bash
# One command from a fresh machine to every test passing: set-up, build, then the
# whole suite under a private Xvfb display with the dummy audio driver, then the
# readers' fuzz tests again under AddressSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
build/tools/contentcheck/contentcheck build/content

# Damaged archives, images, fonts and XML must never crash or read out of bounds.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCV_ASAN=ON >/dev/null
cmake --build build-asan --target test_fuzz -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ./build-asan/tests/test_fuzz
