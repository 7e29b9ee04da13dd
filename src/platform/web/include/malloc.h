#pragma once
// The C library's malloc.h plus the heap-tuning call the entry point makes for glibc. The
// browser's allocator keeps its own trim threshold and has no top pad: that option is ignored.
#include_next <malloc.h>

#ifndef M_TRIM_THRESHOLD
#define M_TRIM_THRESHOLD (-1)
#endif
#ifndef M_TOP_PAD
#define M_TOP_PAD (-100)  // unknown to the allocator: mallopt returns 0 and changes nothing
#endif

extern "C" int mallopt(int option, int value);
