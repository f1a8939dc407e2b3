// SPDX-License-Identifier: MIT
// Table-driven tests name each case in their listings and failures by one of its
// fields, instead of a dump of its bytes. Used beside the case's record, so that
// the test framework finds the printer there.
#pragma once

#include <ostream>

#define NAME_CASES_BY(Case, field)                                   \
    [[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) { \
        *os << c.field;                                              \
    }
