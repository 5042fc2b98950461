#!/usr/bin/env bash
# Times the engine built with zefna (zefna-nec2c) beside Debian's nec2c on the same decks, the
# two runs taking turns so that both see the same machine: the W2PV Yagi in free space, the
# rhombic and the bobtail curtain over average ground (where the mended ground code runs) and the
# loaded vertical on its radials. Prints each one's processor time (user + system, which a busy
# machine disturbs less than the wall clock) and the ratio of the two.
# Usage: bench/engine.sh [path/to/zefna] [RUNS]; each figure is the best of RUNS runs (3 by default).
set -euo pipefail
zefna=${1:-build/zefna}
runs=${2:-3}
own="$(cd "$(dirname "$zefna")" && pwd)/zefna-nec2c"
stock=$(command -v nec2c) || { echo "bench/engine.sh needs nec2c (Debian package nec2c)" >&2; exit 2; }
[ -x "$own" ] || { echo "bench/engine.sh: no engine at $own" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The processor time of one run of ENGINE on the deck, in seconds.
cpu() {
  (cd "$work" && /usr/bin/time -f '%U %S' -o time.txt "$1" -i deck.nec -o deck.out >/dev/null)
  awk '{ printf "%.3f", $1 + $2 }' "$work/time.txt"
}

# report NAME ENTRY VALUE...
report() {
  local name=$1
  shift
  "$zefna" --nec "$@" >"$work/deck.nec"
  local best_own="" best_stock="" took
  for _ in $(seq "$runs"); do
    took=$(cpu "$own")
    if [ -z "$best_own" ] || awk -v a="$took" -v b="$best_own" 'BEGIN { exit !(a < b) }'; then
      best_own=$took
    fi
    took=$(cpu "$stock")
    if [ -z "$best_stock" ] || awk -v a="$took" -v b="$best_stock" 'BEGIN { exit !(a < b) }'; then
      best_stock=$took
    fi
  done
  awk -v n="$name" -v o="$best_own" -v s="$best_stock" \
    'BEGIN { printf "%-36s zefna-nec2c %7.3f s  nec2c %7.3f s  ratio %.3f\n", n, o, s, o / s }'
}

report "W2PV Yagi, 14.2 MHz, free space" 10 14.2
report "rhombic, 21.2 MHz, 30 deg, average" 12 21.2 30
report "bobtail curtain, 7.1 MHz, average" 4 7.1
report "loaded vertical, 7.1 MHz, average" 13 7.1
