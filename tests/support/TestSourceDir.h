// Where the source tree of this build lies, for tests that read the default content pack.
// The path comes from one small unit (TestSourceDir.cpp), so the command line of every other test
// unit is the same in every clone of the tree and the compiler cache serves them all.
#pragma once

const char* tobrins_test_source_dir();
