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

# Damaged archives, images, fonts, XML and store files must never crash or read out of
# bounds; screens that remove themselves from their own callbacks must not touch freed memory.
# CV_FUZZ_ITERATIONS and CV_FUZZ_SEED, when set, reach the fuzz tests for longer runs;
# CV_MONKEY_EVENTS and CV_MONKEY_SEED the random-input run of the whole game.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCV_ASAN=ON >/dev/null
cmake --build build-asan --target test_fuzz test_textures test_gui test_app test_save test_audio test_scene test_scenescreen test_story test_minigames test_menus test_journal test_monkey -j"$(nproc)"
for asan_test in test_fuzz test_textures test_gui test_app test_save test_audio test_scene test_scenescreen test_story test_minigames test_menus test_journal test_monkey; do
  ASAN_OPTIONS=detect_leaks=0 CV_TEST_DATA="$PWD/tests/data" CV_CONTENT="$PWD/build/content" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ./build-asan/tests/$asan_test
done
