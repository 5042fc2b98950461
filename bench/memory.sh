#!/usr/bin/env bash
# Measures nec2c's peak memory and time against the segment count, one run at a time, beside
# the estimates Zefna makes before a run (engine/cost.h: RunMemoryBytes, 16 N^2 + 160 N + 2.6e6
# bytes; FrequencySeconds, 5e-7 N^2 + 1.2e-9 N^3 s): one straight wire of N segments at one
# frequency, in free space and over average ground. Prints each peak, the estimate and their
# ratio, the time and its ratio to the estimate. Usage: bench/memory.sh [N...] (250 to 3000 by
# default). Keep N to about 3000 on a shared machine: a run of N segments takes 16 N^2 bytes.
set -euo pipefail
command -v nec2c >/dev/null || { echo "bench/memory.sh needs nec2c (Debian package nec2c)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "bench/memory.sh needs /usr/bin/time (Debian package time)" >&2; exit 2; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(250 500 1000 1500 2000 2500 3000)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# deck N GROUND: a wire of N segments 0.1 m each, 10 m up, fed at its first segment.
deck() {
  local ground=""
  [ "$2" = real ] && ground="GN 2 0 0 0 13 0.005"
  printf 'CM a wire of %s segments\nCE\nGW 1 %s 0 0 10 %s 0 10 0.001\nGE %s\n%s\nEX 0 1 1 0 1 0\nFR 0 1 0 0 14.2 0\nXQ\nEN\n' \
    "$1" "$1" "$(awk -v n="$1" 'BEGIN { print n * 0.1 }')" "$([ "$2" = real ] && echo 1 || echo 0)" \
    "$ground" | grep -v '^$'
}

printf '%6s %-6s %12s %12s %6s %8s %8s\n' N ground "peak KiB" "estimate" ratio "time s" ratio
for n in "${sizes[@]}"; do
  for ground in free real; do
    deck "$n" "$ground" >"$folder/wire.nec"
    /usr/bin/time -f '%M %e' -o "$folder/time" nec2c -i "$folder/wire.nec" -o "$folder/wire.out" >/dev/null
    read -r peak seconds <"$folder/time"
    awk -v n="$n" -v g="$ground" -v p="$peak" -v s="$seconds" 'BEGIN {
      bytes = 16 * n * n + 160 * n + 2.6e6; t = 5e-7 * n * n + 1.2e-9 * n * n * n
      printf "%6d %-6s %12d %12d %6.3f %8.2f %8.2f\n", n, g, p, bytes / 1024, p * 1024 / bytes, s, s / t
    }'
  done
done
