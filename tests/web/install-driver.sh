#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the browser tests' driver from the committed lock file, once for each
# version of the lock file.
set -e
cd "$(dirname "$0")"
stamp=node_modules/.installed-lock.json
cmp -s package-lock.json "$stamp" 2>/dev/null && exit 0
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json "$stamp"
