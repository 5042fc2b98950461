#!/usr/bin/env bash
# Times `zefna --model --trim` beside a plain `zefna --model` of the same design, for each design
# that takes --trim; prints each wall time, the ratio of the two and the engine's runs of the
# trim. Usage: bench/trim.sh [path/to/zefna] [RUNS]; each figure is the best of RUNS runs (3 by
# default). Run it under `taskset -c 0,1` to see a machine of two processors.
set -euo pipefail
zefna=${1:-build/zefna}
runs=${2:-3}

# The best wall-clock time of RUNS runs of a command, in seconds.
best() {
  local best="" start end took
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    took=$((end - start))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# report NAME ENTRY VALUE...
report() {
  local name=$1
  shift
  local plain trimmed engine_runs
  plain=$(best "$zefna" --model "$@")
  trimmed=$(best "$zefna" --model "$@" --trim)
  engine_runs=$("$zefna" --model "$@" --trim | sed -n 's/.*(\([0-9]*\) runs of nec2c.*/\1/p')
  awk -v n="$name" -v p="$plain" -v t="$trimmed" -v r="$engine_runs" -v c="$(nproc)" \
    'BEGIN { printf "%-34s --model %7.3f s  --trim %7.3f s  ratio %.2f  %2d runs  (%d cores)\n",
             n, p, t, t / p, r, c }'
}

report "collinear, 14.2 MHz" 1 14.2
report "ZL-Special, 14.2 MHz" 3 14.2
report "bobtail curtain, 7.1 MHz" 4 7.1
report "2 x 2 curtain, 14.2 MHz" 7 14.2
report "two-element quad, 14.2 MHz" 8 14.2
report "W2PV Yagi, 14.2 MHz" 10 14.2
report "loaded vertical, 7.1 MHz" 13 7.1
