/*
 * Calls keepDisplayOpenDuringTests() while this translation unit's statics are initialised, which
 * happens before main and so before any test; the flag is kept only to give the call a place to
 * run.
 */
#include "tests/support/DisplayKeeper.h"

namespace {
const bool displayKept = keepDisplayOpenDuringTests();
}
