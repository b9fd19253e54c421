#!/usr/bin/env bash
# One command from a fresh machine to the running game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec ./build/corvane
