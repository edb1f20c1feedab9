#ifndef BREWGATE_TEST_ALLOCATION_COUNT_H
#define BREWGATE_TEST_ALLOCATION_COUNT_H

// Counts the calls of operator new that the calling thread makes while
// action runs (AllocationCount.cpp replaces the global operator new of the
// test program that links it).

#include <functional>

namespace java_side {

long allocationsDuring(const std::function<void()>& action);

}  // namespace java_side

#endif
