#pragma once
// Counts the C++ heap allocations of the benchmark process (operator new is replaced in
// alloc_counter.cpp).
#include <cstdint>

uint64_t allocationCount();
