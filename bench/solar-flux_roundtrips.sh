#!/usr/bin/env bash
# Goes round between the solar flux screens 100,000 and 1,000,000 times in one session and reports
# the wall time and the peak resident memory of each run; the memory should not grow with the
# number of round trips. Usage: bench/solar-flux_roundtrips.sh [path/to/zefna]
set -euo pipefail
zefna=${1:-build/zefna}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# session NAME ROUND_TRIPS OPENING ROUND_TRIP CLOSING: the title, entry 17, OPENING, ROUND_TRIP
# typed ROUND_TRIPS times, CLOSING, then 99 at the main menu. Each argument is a printf format.
session() {
  local file="$work/$1-$2.in"
  {
    printf '\n17\n'
    printf "$3"
    awk -v n="$2" -v text="$4" 'BEGIN { for (i = 0; i < n; i++) printf "%s", text }'
    printf "$5"
    printf '99\n'
  } >"$file"
  echo "$file"
}

# report NAME ROUND_TRIPS INPUT_FILE
report() {
  local stats
  stats=$(/usr/bin/time -v "$zefna" <"$3" 2>&1 >/dev/null)
  awk -v n="$1" -v r="$2" -F': ' '
    /Elapsed \(wall clock\)/ { wall = $2 }
    /Maximum resident/ { peak = $2 }
    /Exit status/ { status = $2 }
    END { printf "%-34s %9d round trips  wall %s  peak %d KiB  exit %d\n", n, r, wall, peak, status }
  ' <<<"$stats"
}

for trips in 100000 1000000; do
  # Flux 0, then answer 1 for a new flux converter; at the end the newest one refuses its 0.
  report "flux converters" "$trips" "$(session flux "$trips" '1\n' '0\n1\n' '0\n5\n0\n9\n')"
  # Sunspot 0, then answer 2, above one flux converter, where the unwinding lands.
  report "sunspot converters above flux" "$trips" \
    "$(session sunspot "$trips" '1\n0\n' '2\n0\n' '5\n0\n9\n')"
  # The information screen and its menu; the unwinding lands on the main menu.
  report "information screens" "$trips" "$(session info "$trips" '' '3\n\n' '4\n')"
done
