#!/bin/sh
# SPDX-License-Identifier: MIT
# Prints what the page loads, against its goals. Usage: report-size.sh BUILD_WEB_DIR
set -e
cd "$1"
total=0
for f in index.html page.js zorvak7731.js zorvak7731.wasm zorvak7731.data; do
    size=$(stat -c %s "$f")
    printf '  %-16s %8d bytes\n' "$f" "$size"
    total=$((total + size))
done
limit=$((3 * 1024 * 1024))
verdict=met
[ "$total" -lt "$limit" ] || verdict=MISSED
echo "web: everything the page loads: $total bytes (goal: under $limit) $verdict"
echo "web: first frame under 1 s after the load event: checked by the browser tests"
