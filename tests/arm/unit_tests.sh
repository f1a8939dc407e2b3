#!/bin/sh
# SPDX-License-Identifier: MIT
# The unit tests built for an ARM target pass under the emulator.
#   unit_tests.sh ARCH TREE
. "$(dirname "$0")/lib.sh"
ARCH=$1
TREE=$2
need_tree "$TREE" "$ARCH"
# shellcheck disable=SC2046 # the emulator command is several words
$(emulator "$ARCH") "$TREE/tests/unit_tests" --gtest_brief=1 || fail "unit tests on $ARCH"
