# SPDX-License-Identifier: MIT
# The benchmark's sums, sourced by bench.sh and web_bench.sh.

# The median of the numbers on standard input, one a line (nothing for none).
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%.2f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# "met" when the first figure is at most the second, else "MISSED".
goal() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? "met" : "MISSED" }'; }
# The first figure over the second, to two places.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
