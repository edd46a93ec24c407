/*
 * Returns the TOBRINS_TEST_SOURCE_PATH macro through a function, so that only this unit needs the
 * definition.
 */
#include "support/TestSourceDir.h"

const char* tobrins_test_source_dir() { return TOBRINS_TEST_SOURCE_PATH; }
