#ifndef STRUCTURES_ARRAY_H
#define STRUCTURES_ARRAY_H

// Array<T>: a table of element pointers indexed from 0, with NULL in empty
// slots. Addressing a slot beyond the end grows the table to exactly that
// slot; the table never shrinks.
//
// Ownership: the Array owns its slot table, never its elements. It stores
// the caller's T* as given and never creates, copies, compares by value or
// deletes an element. Copies are shallow: they share the elements.
//
// Failure: an index whose table cannot be built (index + 1 beyond the 32-bit
// capacity, or memory exhausted) leaves the Array unchanged and reaches the
// caller as std::bad_alloc, the way every allocation failure does.
// Assigning an Array to itself leaves it as it was.

#include <cstdint>
#include <limits>
#include <new>

template <class T>
class Array {
public:
    explicit Array(unsigned n) : capacity(n == 0 ? 1 : n), slots(new T*[capacity]) {
        for (std::uint32_t k = 0; k < capacity; ++k)
            slots[k] = nullptr;
    }

    Array(const Array<T>& other) : capacity(other.capacity), slots(copyOf(other)) {}

    Array<T>& operator=(const Array<T>& other) {
        if (this != &other) {
            // The new table is built before the old one is given up, so a
            // failed allocation leaves this Array as it was.
            T** table = copyOf(other);
            delete[] slots;
            slots = table;
            capacity = other.capacity;
        }
        return *this;
    }

    ~Array() { delete[] slots; }

    T*& operator[](unsigned i) {
        if (i >= capacity)
            grow(i);
        return slots[i];
    }

    T* remove(unsigned i) {
        if (i >= capacity)
            return nullptr;
        T* element = slots[i];
        slots[i] = nullptr;
        return element;
    }

    void removeAll() {
        for (std::uint32_t k = 0; k < capacity; ++k)
            slots[k] = nullptr;
    }

    int find(const T* p) const {
        for (std::uint32_t k = 0; k < capacity; ++k)
            if (slots[k] == p)
                return static_cast<int>(k);
        return -1;
    }

    unsigned Entries() const {
        unsigned count = 0;
        for (std::uint32_t k = 0; k < capacity; ++k)
            if (slots[k] != nullptr)
                ++count;
        return count;
    }

    bool isEmpty() const {
        for (std::uint32_t k = 0; k < capacity; ++k)
            if (slots[k] != nullptr)
                return false;
        return true;
    }

private:
    T** copyOf(const Array<T>& other) const {
        T** table = new T*[other.capacity];
        for (std::uint32_t k = 0; k < other.capacity; ++k)
            table[k] = other.slots[k];
        return table;
    }

    // Grows to exactly i + 1 slots; each growth copies the whole table.
    void grow(unsigned i) {
        if (i >= std::numeric_limits<std::uint32_t>::max())
            throw std::bad_alloc();
        const std::uint32_t size = static_cast<std::uint32_t>(i) + 1;
        T** table = new T*[size];
        for (std::uint32_t k = capacity; k < size; ++k)
            table[k] = nullptr;
        for (std::uint32_t k = 0; k < capacity; ++k)
            table[k] = slots[k];
        delete[] slots;
        slots = table;
        capacity = size;
    }

    std::uint32_t capacity;
    T** slots;
};

#endif
