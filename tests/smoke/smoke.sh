#!/usr/bin/env bash
# Black-box check of the real executable with a fresh user-data folder: it opens
# its window and shows the studio logo, then the intro (checked through F8
# screenshots, ScrShot1.bmp upwards: the picture as shown, 1024x768 or
# scaled to the full-screen desktop with its shape kept); Alt+F4 (the same quit
# request as closing the window) asks whether to leave, and Return (yes) ends it
# with exit code 0, leaving the settings
# store with the bytes it was created with; and SDL's disk audio driver records
# the menu music, not silence. The engine's diagnostic lines go to stdout.txt and
# stderr.txt in the save folder, not to the terminal. A second start ended with
# SIGTERM saves and leaves with exit code 0 within two seconds, without asking.
# Needs a display (the suite's Xvfb) and xdotool.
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
  tail -n 40 "$work/out.txt" 2>/dev/null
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

audio="$work/audio.raw"
APPDATA="$work/data" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$exe" >"$work/out.txt" 2>&1 &
pid=$!

wait_for 'win=$(xdotool search --name "^Corvane and Vosk$" 2>/dev/null | head -n1); [ -n "$win" ]' 150 ||
  fail "no window appeared"
data="$work/data/CorvaneAndVosk"
store="$data/progress.sav"
wait_for "[ -s '$store' ]" 50 || fail "no store file was made at the first start"
cp "$store" "$work/store.at-start"
# Let the logo come in, then give the window the keyboard. SDL replaces its first
# window with a GL-capable one while the video mode is set, so look the window up
# again once the logo is showing rather than trusting the first one found.
sleep 1
win=$(xdotool search --name "^Corvane and Vosk$" 2>/dev/null | tail -n1)
[ -n "$win" ] || fail "the window went away"
xdotool windowfocus --sync "$win"
sleep 0.3

shots="$data/ScreenShots"
bmp_size() {  # width height bits of a BMP file
  od -An -t d4 -j 18 -N 8 "$1" | tr -s ' ' | sed 's/^ //' | tr '\n' ' '
  od -An -t d2 -j 28 -N 2 "$1" | tr -d ' '
}
# Sum of the three colour bytes at logical pixel (x, y) of the 1024x768 picture,
# top-left origin, in a 32-bit bottom-up BMP of the picture at any scale.
brightness() {
  local file=$1 x=$2 y=$3 offset w h
  offset=$(od -An -t u4 -j 10 -N 4 "$file" | tr -d ' ')
  read -r w h _ <<<"$(bmp_size "$file")"
  x=$((x * w / 1024))
  y=$((y * h / 768))
  od -An -t u1 -j $((offset + ((h - 1 - y) * w + x) * 4)) -N 3 "$file" | awk '{ print $1 + $2 + $3 }'
}
shoot() {  # n: takes ScrShotn.bmp and checks its size
  xdotool key F8
  wait_for "[ -s '$shots/ScrShot$1.bmp' ]" 50 || fail "ScrShot$1.bmp was not written"
  sleep 0.3
  read -r w h bits <<<"$(bmp_size "$shots/ScrShot$1.bmp")"
  [ $((w * 3)) = $((h * 4)) ] || fail "ScrShot$1.bmp is ${w}x${h}, not the picture's shape"
  [ "$bits" = 32 ] || fail "ScrShot$1.bmp has $bits bits per pixel"
}

# The logo fades in; a slow rasteriser may need a second look before the card shows.
n=0
for _ in 1 2 3; do
  n=$((n + 1))
  shoot $n
  [ "$(brightness "$shots/ScrShot$n.bmp" 300 500)" -gt 550 ] && break
  sleep 0.5
done
logo="$shots/ScrShot$n.bmp"
[ "$(brightness "$logo" 300 500)" -gt 550 ] || fail "no paper card of the logo in ScrShot$n.bmp"
[ "$(brightness "$logo" 20 20)" -lt 30 ] || fail "the logo is not on black in ScrShot$n.bmp"
echo "ScrShot$n.bmp: the logo"
# The logo lasts under five seconds; the intro follows with its night pictures.
sleep 6
n=$((n + 1))
shoot $n
[ "$(brightness "$shots/ScrShot$n.bmp" 512 100)" -lt 250 ] || fail "no night sky of the intro in ScrShot$n.bmp"
echo "ScrShot$n.bmp: the intro"

xdotool key alt+F4 2>/dev/null
# The game asks first; Return answers yes once the question has opened, which
# takes longer on a slow software rasteriser drawing a large full screen.
for _ in $(seq 10); do
  sleep 1
  kill -0 "$pid" 2>/dev/null || break
  xdotool key Return 2>/dev/null
done
for _ in $(seq 50); do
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

[ -s "$store" ] || fail "no store file at $store after exit"
[ "$(tail -c +5 "$store" | head -c 10)" = "OMSG_CV001" ] || fail "store does not carry the identity after its length"
cmp -s "$store" "$work/store.at-start" || fail "the store saved on exit differs from the defaults written at start"
echo "store: $(basename "$store"), $(stat -c %s "$store") bytes, the defaults"

# The first two seconds of the recording (16-bit stereo, 44100 Hz) hold only the
# menu music: its loudest sample must be well above silence.
peak=$(head -c 352800 "$audio" 2>/dev/null | od -An -v -t d2 -w2 | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
[ "${peak:-0}" -gt 1000 ] || fail "the recorded output is silent (peak $peak)"
echo "audio: menu music recorded, peak $peak"
# Diagnostics: per-widget lines and the memory report in the logs, none on the terminal.
grep -q "widgets manager adds NEW widget" "$data/stdout.txt" || fail "stdout.txt in the save folder lacks the widget lines"
grep -q "No memory leaks! Yeeeeej :)" "$data/stderr.txt" || fail "stderr.txt in the save folder lacks the memory report"
if grep -q -e "widget" -e "No memory leaks" "$work/out.txt"; then
  fail "the terminal shows diagnostic lines"
fi
echo "logs: $(wc -l <"$data/stdout.txt") lines in stdout.txt, none on the terminal"

# A desktop logging out sends SIGTERM: the game saves and leaves at once.
APPDATA="$work/data" "$exe" >"$work/out.txt" 2>&1 &
pid=$!
wait_for 'xdotool search --name "^Corvane and Vosk$" >/dev/null 2>&1' 150 || fail "no window at the second start"
sleep 1
# Only the save on the way out can bring it back.
rm -f "$store"
kill -TERM "$pid"
for _ in $(seq 20); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 2 s after SIGTERM"
wait "$pid"
code=$?
pid=""
[ "$code" = 0 ] || fail "exit code $code after SIGTERM"
[ "$(tail -c +5 "$store" | head -c 10)" = "OMSG_CV001" ] || fail "no store saved on SIGTERM"
echo "SIGTERM: exit code 0, store saved"
echo "1 passed, 0 failed"
