#!/usr/bin/env bash
# Times `zefna --model` beside one engine run of the same deck's whole sweep and pattern (the deck
# of `zefna --nec`), for the rhombic over average ground, the W2PV Yagi, the log periodic Yagi
# (with its band's nine pattern runs) and the models cut finest for their short pieces (the
# Sterba curtain and the collinear at 1.8 MHz, the loaded vertical and the bobtail curtain on
# their radials over average ground), and a deck written elsewhere; prints each wall time and the
# ratio of the two.
# Usage: bench/model.sh [path/to/zefna] [RUNS] [path/to/baseline/zefna]; each figure is the best
# of RUNS runs (3 by default). With a baseline (another build, such as one without the
# uncertainty's check), its --model runs too, the two taking turns, and the ratio of the two.
set -euo pipefail
zefna=${1:-build/zefna}
runs=${2:-3}
baseline=${3:-}
# The single run is of the engine zefna runs, the one built beside it.
engine="$(cd "$(dirname "$zefna")" && pwd)/zefna-nec2c"
[ -x "$engine" ] || { echo "bench/model.sh: no engine at $engine" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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

single_run() { "$engine" -i "$work/deck.nec" -o "$work/deck.out"; }

# report NAME ENTRY VALUE...
report() {
  local name=$1
  shift
  "$zefna" --nec "$@" >"$work/deck.nec"
  local frequencies one model
  frequencies=$(awk '$1 == "FR" { n += $3 } END { print n }' "$work/deck.nec")
  one=$(best single_run)
  if [ -n "$baseline" ]; then
    local pair
    pair=$(alternate "$@")
    awk -v n="$name" -v f="$frequencies" -v o="$one" -v p="$pair" -v c="$(nproc)" \
      'BEGIN { split(p, t, " ");
               printf "%-32s %3d frequencies  one nec2c run %8.3f s  --model %7.3f s  baseline %7.3f s  ratio to it %.2f  (%d cores)\n",
               n, f, o, t[1], t[2], t[1] / t[2], c }'
    return
  fi
  model=$(best "$zefna" --model "$@")
  awk -v n="$name" -v f="$frequencies" -v o="$one" -v m="$model" -v c="$(nproc)" \
    'BEGIN { printf "%-32s %3d frequencies  one nec2c run %8.3f s  --model %7.3f s  ratio %.2f  (%d cores)\n",
             n, f, o, m, m / o, c }'
}

# The best wall-clock times of RUNS runs each of zefna's and the baseline's --model, taking
# turns so that both see the same load: "ZEFNA BASELINE" in seconds.
alternate() {
  local ours="" theirs="" start end took
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$zefna" --model "$@" >/dev/null
    end=$(date +%s%N)
    took=$((end - start))
    if [ -z "$ours" ] || [ "$took" -lt "$ours" ]; then ours=$took; fi
    start=$(date +%s%N)
    "$baseline" --model "$@" >/dev/null
    end=$(date +%s%N)
    took=$((end - start))
    if [ -z "$theirs" ] || [ "$took" -lt "$theirs" ]; then theirs=$took; fi
  done
  awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f %.3f", a / 1e9, b / 1e9 }'
}

report "rhombic, 14.2 MHz, 15 degrees" 12 14.2 15
report "W2PV Yagi, 14.2 MHz" 10 14.2
report "log periodic Yagi, 14 to 21.45 MHz" 9 14 21.45
report "Sterba curtain, 1.8 MHz" 6 1.8
report "collinear, 1.8 MHz" 1 1.8
report "loaded vertical, 7.1 MHz" 13 7.1
report "bobtail curtain, 7.1 MHz" 4 7.1
# A deck written elsewhere: xnec2c's inverted-L over its ground of radials, 55 frequencies.
report "xnec2c inverted-L deck" tests/nec/fixtures/xnec2c/10-80m_Inverted-L.nec
