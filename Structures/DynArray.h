#ifndef STRUCTURES_DYNARRAY_H
#define STRUCTURES_DYNARRAY_H

// DynArray<T>: a growable, contiguous array of element pointers with one
// built-in cursor (a plain index). The cursor points at an element exactly
// while its index is below the element count; every positional operation
// adjusts it so that a cursor on an element stays on that element.
//
// Ownership: the DynArray owns its slot array, never its elements. It stores
// the caller's addresses and never creates, copies, compares by value or
// deletes an element; searches compare addresses and find the lowest index.
// Copies are shallow and take capacity and cursor along.
//
// Growth is by exactly one slot per insertion into a full array (a bulk
// insertion: by the number added), and nothing ever shrinks the slot array.
// Filling an array one element at a time is therefore quadratic; callers that
// know their size pass it as the initial capacity.
//
// Failure: an allocation failure, and a size beyond the 32-bit count, reach
// the caller as std::bad_alloc and leave the array as it was.
//
// Aliasing: assigning an array to itself leaves it as it was; prepending or
// appending an array to itself doubles it in order ([a,b] becomes [a,b,a,b]).

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

template <class T>
class DynArray {
public:
    explicit DynArray(unsigned initialCapacity)
        : capacity(initialCapacity == 0 ? 1 : initialCapacity), count(0), cursor(0),
          items(new T*[capacity]) {}

    DynArray(const DynArray<T>& other)
        : capacity(other.capacity), count(other.count), cursor(other.cursor),
          items(copyOf(other)) {}

    ~DynArray() { delete[] items; }

    DynArray<T>& operator=(const DynArray<T>& other) {
        if (this != &other) {
            // The copy is made before the old slots are given up, so a failed
            // allocation leaves this array intact.
            DynArray<T> copy(other);
            swap(copy);
        }
        return *this;
    }

    // Exchanges everything, capacity and cursor included, and cannot fail: a
    // container holding several arrays builds their replacements first and
    // then puts all of them in place. Only the copy constructor and this
    // list the fields, so a new field is added in those two places.
    void swap(DynArray<T>& other) noexcept {
        std::swap(capacity, other.capacity);
        std::swap(count, other.count);
        std::swap(cursor, other.cursor);
        std::swap(items, other.items);
    }

    unsigned Entries() const { return count; }
    bool isEmpty() const { return count == 0; }

    T* find(const T& obj) {
        unsigned i = indexOf(obj);
        if (i == count)
            return nullptr;
        cursor = i;
        return items[i];
    }

    T* prepend(T& obj) {
        if (count == 0)
            return append(obj);
        insertAt(0, &obj);
        return &obj;
    }

    T* append(T& obj) {
        makeRoom(1);
        items[count++] = &obj;
        return &obj;
    }

    // Both relative forms append when where is not stored.
    T* prepend(T& obj, const T& where) {
        unsigned i = indexOf(where);
        if (i == count)
            return append(obj);
        insertAt(i, &obj);
        return &obj;
    }

    T* append(T& obj, const T& where) {
        unsigned i = indexOf(where);
        if (i == count)
            return append(obj);
        insertAt(i + 1, &obj);
        return &obj;
    }

    const DynArray<T>& prepend(const DynArray<T>& other) {
        unsigned n = other.count;
        if (n == 0)
            return other;
        makeRoom(n, true);
        std::memmove(items + n, items, count * sizeof(T*));
        // Prepending the array to itself: its addresses have just moved up.
        const T* const* source = (&other == this) ? items + n : other.items;
        std::memcpy(items, source, n * sizeof(T*));
        count += n;
        cursor += n;
        return other;
    }

    const DynArray<T>& append(const DynArray<T>& other) {
        unsigned n = other.count;
        if (n == 0)
            return other;
        makeRoom(n, true);
        // After makeRoom other.items is current even when other is this array;
        // the n addresses copied lie below count, so the ranges never overlap.
        std::memcpy(items + count, other.items, n * sizeof(T*));
        count += n;
        return other;
    }

    T* removeFirst() { return removeAt(0); }

    T* removeLast() {
        if (count == 0)
            return nullptr;
        T* removed = items[--count];
        items[count] = nullptr;
        return removed;
    }

    T* remove(const T& obj) { return removeAt(indexOf(obj)); }

    void removeAll() {
        for (unsigned i = 0; i < count; ++i)
            items[i] = nullptr;
        count = 0;
        cursor = 0;
    }

    // Cursor operations.
    T* operator()() const { return cursor < count ? items[cursor] : nullptr; }

    T* First() {
        if (count == 0)
            return nullptr;
        cursor = 0;
        return items[0];
    }

    T* Last() {
        if (count == 0)
            return nullptr;
        cursor = count - 1;
        return items[cursor];
    }

    // Forward steps count the index up even past the end; only First, Last,
    // find, Seek and insertions in front of it bring a cursor back.
    T* Next() {
        ++cursor;
        return (*this)();
    }

    T* operator++() { return Next(); }

    // From the first element Prev falls off the array and stays off.
    T* Prev() {
        if (cursor == 0)
            cursor = count;
        if (cursor < count)
            return items[--cursor];
        return nullptr;
    }

    T* operator--() { return Prev(); }

    T* operator++(int) {
        if (cursor < count)
            return items[cursor++];
        return nullptr;
    }

    T* operator--(int) {
        if (cursor == 0) {
            cursor = count;
            return count > 0 ? items[0] : nullptr;
        }
        if (cursor < count)
            return items[cursor--];
        return nullptr;
    }

    // By index, for a caller that keeps several arrays in step (Map): removal
    // by address would take the wrong entry when one object is stored at
    // several indices.
    //
    // The lowest index holding obj's address, or Entries() when none does.
    unsigned indexOf(const T& obj) const {
        return static_cast<unsigned>(std::find(items, items + count, &obj) - items);
    }

    // NULL, the array unchanged, when index is not below Entries(). A cursor
    // on the removed slot is left pointing at nothing; one behind it moves
    // down with its element.
    T* removeAt(unsigned index) {
        if (index >= count)
            return nullptr;
        T* removed = items[index];
        std::memmove(items + index, items + index + 1, (count - index - 1) * sizeof(T*));
        items[--count] = nullptr;
        if (cursor == index)
            cursor = count;
        else if (cursor > index)
            --cursor;
        return removed;
    }

    // Takes any index: one from Entries() on leaves the cursor off the
    // elements, as Next would have.
    T* Seek(unsigned index) {
        cursor = index;
        return (*this)();
    }

private:
    static T** copyOf(const DynArray<T>& other) {
        T** fresh = new T*[other.capacity];
        std::memcpy(fresh, other.items, other.count * sizeof(T*));
        return fresh;
    }

    void grow(unsigned newCapacity) {
        T** fresh = new T*[newCapacity];
        std::memcpy(fresh, items, count * sizeof(T*));
        delete[] items;
        items = fresh;
        capacity = newCapacity;
    }

    // Ensures room for n (> 0) more addresses: a single insertion into a full
    // array grows it by one slot; a bulk insertion grows it by n as soon as
    // count + n reaches the capacity (an exactly filled array grows as well),
    // even when it adds only one.
    void makeRoom(unsigned n, bool bulk = false) {
        const unsigned limit = std::numeric_limits<unsigned>::max();
        if (n > limit - count)
            throw std::bad_alloc();
        bool full = bulk ? count + n >= capacity : count >= capacity;
        if (!full)
            return;
        if (n > limit - capacity)
            throw std::bad_alloc();
        grow(capacity + n);
    }

    void insertAt(unsigned i, T* address) {
        makeRoom(1);
        std::memmove(items + i + 1, items + i, (count - i) * sizeof(T*));
        items[i] = address;
        ++count;
        if (cursor >= i)
            ++cursor;
    }

    unsigned capacity;
    unsigned count;
    unsigned cursor;
    T** items;
};

#endif
