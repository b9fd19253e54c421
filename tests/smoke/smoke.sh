#!/usr/bin/env bash
# Black-box check of the real executable: it opens its window, F8 writes
# ScrShot1.bmp then ScrShot2.bmp (1024x768) under the user-data root, and closing
# with Alt+F4 ends it with exit code 0 and leaves the settings store behind. Needs a display (the suite's Xvfb) and xdotool.
set -uo pipefail

exe="${1:?usage: smoke.sh path/to/corvane}"
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no display"; exit 1; }

work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- program output ---"
  cat "$work/out.txt" 2>/dev/null
  exit 1
}

# Waits up to $2 tenths of a second for the command in $1 to succeed.
wait_for() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

APPDATA="$work/data" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$exe" >"$work/out.txt" 2>&1 &
pid=$!

wait_for 'win=$(xdotool search --name "^Corvane and Vosk$" 2>/dev/null | head -n1); [ -n "$win" ]' 150 ||
  fail "no window appeared"
# Let a few frames be drawn, then give the window the keyboard.
sleep 1
xdotool windowfocus --sync "$win"
sleep 0.3

shots="$work/data/CorvaneAndVosk/ScreenShots"
bmp_size() {  # width height bits of a BMP file
  od -An -t d4 -j 18 -N 8 "$1" | tr -s ' ' | sed 's/^ //' | tr '\n' ' '
  od -An -t d2 -j 28 -N 2 "$1" | tr -d ' '
}
for n in 1 2; do
  xdotool key F8
  wait_for "[ -s '$shots/ScrShot$n.bmp' ]" 50 || fail "ScrShot$n.bmp was not written"
  sleep 0.3
  read -r w h bits <<<"$(bmp_size "$shots/ScrShot$n.bmp")"
  [ "$w" = 1024 ] && [ "$h" = 768 ] || fail "ScrShot$n.bmp is ${w}x${h}"
  [ "$bits" = 32 ] || fail "ScrShot$n.bmp has $bits bits per pixel"
  echo "ScrShot$n.bmp: ${w}x${h}, $bits bits"
done

xdotool key alt+F4 2>/dev/null
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "still running 10 s after Alt+F4"
fi
wait "$pid"
code=$?
pid=""
[ "$code" = 0 ] || fail "exit code $code"

# The settings store was made at the first start and saved on the way out.
store="$(find "$work/data/CorvaneAndVosk" -maxdepth 1 -type f | head -n1)"
[ -n "$store" ] || fail "no store file under $work/data/CorvaneAndVosk"
[ "$(tail -c +5 "$store" | head -c 10)" = "OMSG_CV001" ] || fail "store $store does not carry the identity after its length"
echo "store: $(basename "$store"), $(stat -c %s "$store") bytes"
echo "1 passed, 0 failed"
