#ifndef STRUCTURES_MAP_H
#define STRUCTURES_MAP_H

// Map<K,V>: an unsorted sequence of (key, value) pairs in insertion order,
// kept as two DynArrays that run in parallel: pair i is index i of both.
// There is no hashing and no ordering; keys and values are matched by
// address, and a key or value object may occur in several pairs (every
// search takes the first pair from the front). The two built-in cursors
// always share one index and together form the map's cursor.
//
// Ownership: the Map owns its two slot arrays, never the key or value
// objects. Copies are shallow and take the cursor along.
//
// A failed search walks the cursor off the pairs (unlike DynArray::find).
// Removal of a located pair takes index i out of both arrays; removing by
// address instead would pick the wrong entry of an object shared by pairs.
//
// Failure: allocation failures reach the caller as std::bad_alloc and leave
// the map as it was, both arrays still in step. Assigning a map to itself
// leaves it as it was.

#include "DynArray.h"

template <class K, class V>
class Map {
public:
    explicit Map(unsigned initialCapacity) : keys(initialCapacity), values(initialCapacity) {}

    Map(const Map<K, V>& other) : keys(other.keys), values(other.values) {}

    ~Map() = default;

    Map<K, V>& operator=(const Map<K, V>& other) {
        if (this != &other) {
            // Both copies are made before either array changes, so a failed
            // allocation cannot leave the arrays out of step.
            DynArray<K> newKeys(other.keys);
            DynArray<V> newValues(other.values);
            keys.swap(newKeys);
            values.swap(newValues);
        }
        return *this;
    }

    V* insert(K& key, V& value) {
        keys.append(key);
        try {
            return values.append(value);
        } catch (...) {
            // The key goes again, so the arrays stay in step; the slot its
            // array grew by stays, as growth never shrinks.
            keys.removeLast();
            throw;
        }
    }

    V* find(const K& key) {
        return locate(keys.indexOf(key)) ? values() : nullptr;
    }

    K* findKey(const V& value) {
        return locate(values.indexOf(value)) ? keys() : nullptr;
    }

    V* operator()() const { return values(); }

    unsigned Entries() const { return keys.Entries(); }
    bool isEmpty() const { return keys.isEmpty(); }

    // Cursor moves act on both arrays and yield the key.
    K* First() { values.First(); return keys.First(); }
    K* Last() { values.Last(); return keys.Last(); }
    K* Next() { values.Next(); return keys.Next(); }
    K* Prev() { values.Prev(); return keys.Prev(); }
    K* operator++() { ++values; return ++keys; }
    K* operator--() { --values; return --keys; }
    K* operator++(int) { values++; return keys++; }
    K* operator--(int) { values--; return keys--; }

    V* removeFirst() {
        keys.removeFirst();
        return values.removeFirst();
    }

    V* removeLast() {
        keys.removeLast();
        return values.removeLast();
    }

    V* remove(const K& key) {
        unsigned i = keys.indexOf(key);
        if (!locate(i))
            return nullptr;
        keys.removeAt(i);
        return values.removeAt(i);
    }

    K* removeByVal(const V& value) {
        unsigned i = values.indexOf(value);
        if (!locate(i))
            return nullptr;
        values.removeAt(i);
        return keys.removeAt(i);
    }

    void removeAll() {
        keys.removeAll();
        values.removeAll();
    }

private:
    // Ends the search for the first pair whose entry holds the address
    // sought, found at index i (= count when none does), as the walk of both
    // cursors from the first pair would: true with the cursor on that pair;
    // false with the cursor off the pairs (index = count), or, on an empty
    // map, where it was (First () does not move it there).
    bool locate(unsigned i) {
        if (keys.isEmpty())
            return false;
        keys.Seek(i);
        values.Seek(i);
        return i < keys.Entries();
    }

    DynArray<K> keys;
    DynArray<V> values;
};

#endif
