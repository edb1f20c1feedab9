#ifndef TESTS_STRUCTURES_SLOT_ALLOCATIONS_H
#define TESTS_STRUCTURES_SLOT_ALLOCATIONS_H

// Watches the array allocations of a test program, so that tests can see how
// many slots a container asks for and can make one allocation fail. It
// replaces the global operator new[] and must be included by exactly one
// source file of a program.

#include <cstddef>
#include <new>
#include <vector>

namespace slot_allocations {

inline bool recording = false;
inline std::vector<std::size_t> sizes;  // bytes of each new[] while recording
inline int failCountdown = 0;           // > 0: that allocation throws

// Records the new[] calls made during its lifetime.
struct Recorder {
    Recorder() {
        sizes.clear();
        recording = true;
    }
    ~Recorder() {
        recording = false;
        failCountdown = 0;
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Slot counts of the recorded allocations of T* arrays.
    template <class T>
    std::vector<std::size_t> slots() const {
        std::vector<std::size_t> counts;
        for (std::size_t bytes : sizes)
            counts.push_back(bytes / sizeof(T*));
        return counts;
    }

    // The n-th new[] from now on (1 = the next) throws std::bad_alloc.
    void failAllocation(int n) { failCountdown = n; }
};

}  // namespace slot_allocations

void* operator new[](std::size_t size) {
    using namespace slot_allocations;
    if (recording) {
        if (failCountdown > 0 && --failCountdown == 0)
            throw std::bad_alloc();
        sizes.push_back(size);  // allocates through operator new, not new[]
    }
    return ::operator new(size);
}

// Kept out of line: inlined, g++ would pair the new[] of a caller with the
// plain delete inside and warn of a mismatch that is none.
[[gnu::noinline]] void operator delete[](void* memory) noexcept { ::operator delete(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept {
    ::operator delete(memory);
}

#endif
