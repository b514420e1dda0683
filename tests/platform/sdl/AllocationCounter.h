#pragma once
// Counts the program's C++ heap allocations, so a test can show that a step allocates nothing. Not available
// under AddressSanitizer, which keeps operator new for itself.

#include <cstddef>

namespace sdltest {

#if defined(__SANITIZE_ADDRESS__)
#define ORBOLITH_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBOLITH_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef ORBOLITH_COUNTS_ALLOCATIONS
#define ORBOLITH_COUNTS_ALLOCATIONS 1
#endif

// Allocations made through operator new since the program started.
std::size_t allocationCount();

}  // namespace sdltest
