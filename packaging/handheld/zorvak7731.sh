#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts the game from its own folder, wherever the card is mounted and whatever
# folder the device's menu starts us in: the game reads data/ and keeps its score
# table data/scores.lst under its working directory.
cd "$(dirname "$0")" || exit 1
exec ./zorvak7731 "$@"
