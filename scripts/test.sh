#!/usr/bin/env bash
# One command from a fresh machine to every test passing: set-up, build, then the
# whole suite under a private Xvfb display with the dummy audio driver.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
