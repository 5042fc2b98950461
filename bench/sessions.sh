#!/usr/bin/env bash
# Times long scripted sessions through a pipe beside `cat` writing the same output bytes, and
# reports peak memory. Usage: bench/sessions.sh [path/to/zefna]
set -euo pipefail
zefna=${1:-build/zefna}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The best of five wall-clock runs of a command, in seconds.
best_of_five() {
  local best="" start end took
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    took=$((end - start))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.6f", ns / 1e9 }'
}

run_zefna() { "$zefna" <"$1"; }
run_cat() { cat "$1"; }

peak_kib() {
  /usr/bin/time -v "$zefna" <"$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ { print $2 }'
}

# report NAME PASSES INPUT_FILE
report() {
  local name=$1 passes=$2 input=$3
  "$zefna" <"$input" >"$work/out"
  local bytes zefna_s cat_s
  bytes=$(stat -c %s "$work/out")
  zefna_s=$(best_of_five run_zefna "$input")
  cat_s=$(best_of_five run_cat "$work/out")
  awk -v n="$name" -v p="$passes" -v b="$bytes" -v z="$zefna_s" -v c="$cat_s" -v m="$(peak_kib "$input")" \
    'BEGIN { printf "%-28s %9d passes %11d bytes  %8.3f us/pass  %8.1f MB/s  zefna %.4f s  cat %.4f s  ratio %5.2f  peak %d KiB\n",
             n, p, b, z / p * 1e6, b / z / 1e6, z, c, z / c, m }'
}

# Start-up and exit alone.
printf '\n99\n' >"$work/startup.in"
report "start-up and exit" 1 "$work/startup.in"

# Passes through entry 0: the design, its result, back to the menu.
zepp() { printf '\n'; for ((i = 0; i < $1; i++)); do printf '0\n14.2\n\n'; done; printf '99\n'; }
zepp 1000 >"$work/zepp1k.in"
zepp 20000 >"$work/zepp20k.in"
report "entry 0" 20000 "$work/zepp20k.in"

# Main menu passes: a number that names no entry shows the menu again.
menu() { printf '\n'; awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) print 20 }'; printf '99\n'; }
menu 1000 >"$work/menu1k.in"
menu 100000 >"$work/menu100k.in"
report "main menu" 100000 "$work/menu100k.in"

echo "peak memory at 1,000 passes: entry 0 $(peak_kib "$work/zepp1k.in") KiB, main menu $(peak_kib "$work/menu1k.in") KiB"
