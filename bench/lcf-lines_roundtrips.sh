#!/usr/bin/env bash
# Round trips between the L-C-F and transmission-line sub-menus and their calculators: each
# visit picks the next of the three calculators, enters its values and goes back to the sub-menu
# with 1; the last visit answers 2 and the session leaves through 99. Prints the wall time and
# the peak resident memory of each run. Usage: bench/lcf-lines_roundtrips.sh [path/to/zefna]
set -euo pipefail
zefna=${1:-build/zefna}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# session MAIN_MENU_ANSWER ROUND_TRIPS VISIT1 VISIT2 VISIT3: the typed lines, a visit's values
# separated by "|".
session() {
  awk -v entry="$1" -v n="$2" -v v1="$3" -v v2="$4" -v v3="$5" 'BEGIN {
    split(v1 "," v2 "," v3, values, ",")
    for (k = 1; k <= 3; k++) gsub(/\|/, "\n", values[k])
    printf "\n%s\n", entry
    for (i = 0; i < n; i++) printf "%d\n%s\n1\n", i % 3 + 1, values[i % 3 + 1]
    printf "3\n%s\n2\n99\n", values[3]
  }'
}

# report NAME ROUND_TRIPS INPUT
report() {
  local stats
  stats=$(/usr/bin/time -v "$zefna" <"$3" 2>&1 >/dev/null)
  awk -v name="$1" -v n="$2" -F': ' '
    /Elapsed \(wall clock\)/ { wall = $2 }
    /Maximum resident set size/ { peak = $2 }
    /Exit status/ { status = $2 }
    END {
      printf "%-18s %9d round trips  wall %s  peak %d KiB  exit %d\n", name, n, wall, peak, status
    }
  ' <<<"$stats"
}

for n in 100000 1000000; do
  session 18 "$n" "100|5000" "10|5000" "10|100" >"$work/lcf.in"
  report "L-C-F" "$n" "$work/lcf.in"
  session 19 "$n" "450" "14.2|0.66" "7.05|0.8" >"$work/tline.in"
  report "transmission line" "$n" "$work/tline.in"
done
