#!/usr/bin/env bash
# The installed game on its own: `cmake --install` into an empty prefix puts
# every file where desktops look for it (validated with desktop-file-validate
# and appstreamcli); the prefix is then moved, and the game started from an
# unrelated folder must find its content from its own location and reach the
# main menu (a name typed there is in the store). Needs a display (the suite's
# Xvfb), xdotool, desktop-file-utils and appstream.
set -uo pipefail

build="${1:?usage: install.sh BUILD-DIR APP-ID}"
app_id="${2:?usage: install.sh BUILD-DIR APP-ID}"
for tool in xdotool desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done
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
  [ -f "$work/out.txt" ] && { echo "--- program output ---"; tail -n 40 "$work/out.txt"; }
  exit 1
}

wait_for() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.txt" 2>&1 || { cat "$work/install.txt"; fail "cmake --install failed"; }

p="$work/prefix"
expected=(
  bin/corvane
  share/corvane-and-vosk/content/config/config.xml
  share/corvane-and-vosk/content/CREDITS
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  share/man/man6/corvane.6.gz
  share/doc/corvane-and-vosk/CREDITS
  share/doc/corvane-and-vosk/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for f in "${expected[@]}"; do
  [ -s "$p/$f" ] || fail "not installed: $f"
done
# Each icon is a PNG of its own size.
for size in 16 48 256; do
  icon="$p/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  read -r w h <<<"$(od -An -t u1 -j 16 -N 8 "$icon" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')"
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}px icon is ${w}x${h}"
done
echo "installed: ${#expected[@]} files checked"

desktop-file-validate "$p/share/applications/$app_id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$p/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt"; fail "metainfo does not validate"; }
zcat "$p/share/man/man6/corvane.6.gz" | grep -q '^\.SH KEYS' || fail "the manual page has no keys section"
echo "desktop entry and metainfo validate"

# A relocated prefix, started from a folder that has nothing of the game.
mv "$work/prefix" "$work/moved"
mkdir -p "$work/elsewhere"
cd "$work/elsewhere" || fail "no folder to start from"
APPDATA="$work/data" SDL_AUDIODRIVER=dummy "$work/moved/bin/corvane" >"$work/out.txt" 2>&1 &
pid=$!

wait_for 'win=$(xdotool search --name "^Corvane and Vosk$" 2>/dev/null | head -n1); [ -n "$win" ]' 150 ||
  fail "no window appeared"
store="$work/data/CorvaneAndVosk/progress.sav"
wait_for "[ -s '$store' ]" 50 || fail "no store file was made"
sleep 1
win=$(xdotool search --name "^Corvane and Vosk$" 2>/dev/null | tail -n1)
[ -n "$win" ] || fail "the window went away"
xdotool windowfocus --sync "$win"
# Clicks pass the logo and the intro; the first start then asks for a name.
# How long each takes depends on the rasteriser, so try until the name is in.
for _ in $(seq 8); do
  xdotool mousemove --window "$win" 400 300 click 1
  sleep 2.5
  xdotool key BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 80 "Ivy"
  xdotool key Return
  wait_for "grep -q Ivy '$store' 2>/dev/null" 15 && break
done
grep -q Ivy "$store" || fail "the name typed at the main menu is not in the store"
echo "the moved install started from $(basename "$work/elsewhere")/ and reached the main menu"

xdotool key alt+F4
for _ in $(seq 10); do
  sleep 1
  kill -0 "$pid" 2>/dev/null || break
  xdotool key Return
done
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 10 s after Alt+F4"
wait "$pid"
code=$?
pid=""
[ "$code" = 0 ] || fail "exit code $code"
echo "1 passed, 0 failed"
