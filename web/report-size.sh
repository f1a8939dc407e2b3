#!/bin/sh
# SPDX-License-Identifier: MIT
# Prints what a plain static server sends for the page (every file of the site,
# uncompressed), against the goal of under 1 MB. Usage: report-size.sh SITE_DIR
set -e
cd "$1"
total=0
for f in *; do
    size=$(stat -c %s "$f")
    printf '  %-20s %8d bytes\n' "$f" "$size"
    total=$((total + size))
done
limit=$((1024 * 1024))
verdict=met
[ "$total" -lt "$limit" ] || verdict=MISSED
echo "web: what the page transfers from a plain static server: $total bytes (goal: under $limit) $verdict"
