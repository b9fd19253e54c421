#!/usr/bin/env bash
# Times whole starts of the game: bench/startup.sh BUILD_DIR [RUNS]. Each run is a
# fresh process with a fresh APPDATA under the current display (use xvfb-run).
# Prints per-run figures, then medians: process start (before exec) to the first
# drawn frame of the first logo; plain decoding of every file a start needs (what
# it reads before the first frame and the global catalogue it loads on first use)
# and of those it reads before the first frame alone; the ratios; and the
# resident memory at the hand-over to the main menu.
set -uo pipefail
build="${1:?usage: startup.sh BUILD_DIR [RUNS]}"
runs="${2:-7}"
build="$(cd "$build" && pwd)"
exe="$build/bench/cv_startup_bench"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$build" || exit 1

for i in $(seq "$runs"); do
  rm -rf "$work/data"
  start=$(date +%s%N)
  line=$(APPDATA="$work/data" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$exe" 2>&1 >/dev/null | grep '^RESULT')
  [ -n "$line" ] || { echo "run $i failed"; exit 1; }
  entered=$(sed 's/.*entered_ns=\([0-9]*\).*/\1/' <<<"$line")
  frame=$(sed 's/.*first_frame_ms=\([0-9.]*\).*/\1/' <<<"$line")
  plain=$(sed 's/.*plain_decode_ms=\([0-9.]*\).*/\1/' <<<"$line")
  rss=$(sed 's/.*handover_rss_kb=\([-0-9]*\).*/\1/' <<<"$line")
  files=$(sed 's/.* files=\([0-9]*\).*/\1/' <<<"$line")
  early=$(sed 's/.*plain_before_frame_ms=\([0-9.]*\).*/\1/' <<<"$line")
  earlyFiles=$(sed 's/.*files_before_frame=\([0-9]*\).*/\1/' <<<"$line")
  total=$(awk -v e="$entered" -v s="$start" -v f="$frame" 'BEGIN { printf "%.2f", (e - s) / 1e6 + f }')
  echo "run $i: start to first frame ${total} ms (exec to main $(awk -v e="$entered" -v s="$start" 'BEGIN { printf "%.2f", (e - s) / 1e6 }') ms), plain decoding of $files files ${plain} ms (the $earlyFiles read before the first frame ${early} ms), RSS at hand-over ${rss} kB"
  echo "$total $plain $rss $early" >>"$work/figures"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
t=$(cut -d' ' -f1 "$work/figures" | median)
p=$(cut -d' ' -f2 "$work/figures" | median)
r=$(cut -d' ' -f3 "$work/figures" | median)
e=$(cut -d' ' -f4 "$work/figures" | median)
ratio() { awk -v t="$1" -v p="$2" 'BEGIN { printf "%.2f", t / p }'; }
echo "median over $runs runs: start to first frame $t ms, plain decoding $p ms (ratio $(ratio "$t" "$p")), of the files read before the first frame $e ms (ratio $(ratio "$t" "$e")), RSS at hand-over $r kB"
