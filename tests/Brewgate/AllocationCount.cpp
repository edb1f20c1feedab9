#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool counting = false;
thread_local long counted = 0;
}  // namespace

// In a file of its own, so that no caller sees new and delete inlined as
// malloc and free.
void* operator new(std::size_t size) {
    if (counting)
        ++counted;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace java_side {

long allocationsDuring(const std::function<void()>& action) {
    counted = 0;
    counting = true;
    action();
    counting = false;
    return counted;
}

}  // namespace java_side
