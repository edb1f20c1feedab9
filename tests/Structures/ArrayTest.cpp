/*
 * Tests Array<int>, a table of element pointers that grows when indexed past its end, using only
 * its public members. A copy whose empty slots are filled through find(nullptr) gives the slot
 * count, and the pointers are then read slot by slot. The global array new is replaced by one with
 * a switch that makes a single allocation fail, to show that a failed growth or assignment leaves
 * the table as it was. The elements are locals whose values are checked afterwards, so remove,
 * removeAll and assignment are seen to leave the pointed-to ints untouched.
 */
#include "Array.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

// The table of an Array is its only array allocation: a switch that makes
// the next array new fail shows what a failed growth leaves behind.
namespace {
// A test sets this just before the operation under test; operator new[] clears it as it throws, so
// only the next array allocation fails.
bool failArrayNew = false;
}

void* operator new[](std::size_t size) {
    if (failArrayNew) {
        failArrayNew = false;
        throw std::bad_alloc();
    }
    // A zero-size request asks malloc for one byte, so that a null result can only mean a real
    // failure, which throws bad_alloc.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// Both the plain and the sized delete[] must pair with the malloc above, so each calls free.
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The number of slots, seen from outside: fill every empty slot of a copy
// (find (NULL) names one without growing the table) and count.
unsigned slotCount(const Array<int>& array) {
    // Works on a copy, since filling slots changes Entries. find(nullptr) gives the first empty
    // slot and -1 once none is left, so the loop ends with every slot filled. Example: 3 slots
    // with only slot 0 set, the loop fills 1 and 2, and Entries gives 3.
    Array<int> probe(array);
    int filler = 0;
    for (int k = probe.find(nullptr); k >= 0; k = probe.find(nullptr))
        probe[static_cast<unsigned>(k)] = &filler;
    return probe.Entries();
}

// Every slot's pointer, from slot 0 to the last.
std::vector<int*> slotsOf(const Array<int>& array) {
    Array<int> probe(array);
    std::vector<int*> slots;
    // The count comes from its own copy, so reading probe[k] below it never grows probe.
    const unsigned count = slotCount(array);
    for (unsigned k = 0; k < count; ++k)
        slots.push_back(probe[k]);
    return slots;
}

TEST(Array, ConstructionGivesEmptySlots) {
    struct Case {
        unsigned n;
        unsigned slots;
    };
    // An Array built with 0 still has one slot, as the case {0, 1} shows.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{10, 10}}) {
        Array<int> array(c.n);
        EXPECT_EQ(slotCount(array), c.slots) << "n = " << c.n;
        EXPECT_EQ(array.Entries(), 0u);
        EXPECT_TRUE(array.isEmpty());
        EXPECT_EQ(slotsOf(array), std::vector<int*>(c.slots, nullptr));
    }
}

TEST(Array, IndexGrowsToExactlyThatSlotAndKeepsTheElements) {
    struct Case {
        unsigned initial;
        unsigned index;
        unsigned slots;
    };
    // An index past the end leaves exactly index + 1 slots: 10 slots indexed at 25 give 26, at 10
    // give 11, and at 9 stay 10.
    for (const Case& c : {Case{10, 25, 26}, Case{10, 10, 11}, Case{10, 9, 10}, Case{0, 0, 1},
                          Case{1, 1, 2}, Case{3, 100, 101}}) {
        Array<int> array(c.initial);
        int kept = 7;
        array[0] = &kept;
        int*& slot = array[c.index];
        if (c.index > 0) {
            EXPECT_EQ(slot, nullptr);
        }
        EXPECT_EQ(slotCount(array), c.slots) << c.initial << " slots, index " << c.index;
        // Indexing alone stores nothing, so Entries still counts only slot 0.
        EXPECT_EQ(array.Entries(), 1u);
        std::vector<int*> expected(c.slots, nullptr);
        expected[0] = &kept;
        EXPECT_EQ(slotsOf(array), expected);
    }
}

TEST(Array, OnlyAssigningThroughTheSlotChangesEntries) {
    Array<int> array(10);
    int a = 1, b = 2;
    (void)array[3];
    (void)array[12];
    // Index 12 grew the table, but Entries counts only non-null slots, so it stays 0 until
    // something is stored.
    EXPECT_EQ(array.Entries(), 0u);
    EXPECT_TRUE(array.isEmpty());
    array[3] = &a;
    array[12] = &b;
    EXPECT_EQ(array.Entries(), 2u);
    EXPECT_FALSE(array.isEmpty());
    EXPECT_EQ(array[3], &a);
    EXPECT_EQ(array[12], &b);
    // Storing null through a slot takes it out of Entries again.
    array[3] = nullptr;
    EXPECT_EQ(array.Entries(), 1u);
}

TEST(Array, RemoveEmptiesOneSlotAndNeverGrows) {
    int a = 5, b = 6;
    struct Case {
        unsigned index;
        int* result;
        unsigned entriesAfter;
    };
    // remove returns what the slot held. It returns null for an empty slot or for an index past
    // the end, even 4000000000, and it never adds slots.
    for (const Case& c : {Case{0, &a, 1}, Case{2, &b, 1}, Case{1, nullptr, 2}, Case{3, nullptr, 2},
                          Case{4, nullptr, 2}, Case{4000000000u, nullptr, 2}}) {
        Array<int> array(3);
        array[0] = &a;
        array[2] = &b;
        EXPECT_EQ(array.remove(c.index), c.result) << "index " << c.index;
        EXPECT_EQ(array.Entries(), c.entriesAfter);
        EXPECT_EQ(slotCount(array), 3u);
        if (c.result) {
            EXPECT_EQ(array.find(c.result), -1);
        }
    }
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
}

TEST(Array, RemoveAllKeepsTheTableAndTheElements) {
    Array<int> array(4);
    int a = 1, b = 2;
    array[1] = &a;
    array[6] = &b;
    array.removeAll();
    EXPECT_TRUE(array.isEmpty());
    EXPECT_EQ(array.Entries(), 0u);
    // removeAll nulls every slot but keeps the 7 slots that index 6 grew the table to.
    EXPECT_EQ(slotCount(array), 7u);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST(Array, FindComparesAddressesFromSlotZero) {
    int six = 6, seven = 7, otherSeven = 7, absent = 6;
    Array<int> array(5);
    array[1] = &six;
    array[2] = &seven;
    array[4] = &seven;
    struct Case {
        const int* p;
        int index;
    };
    // find compares addresses, not values. otherSeven equals seven but is not found, &seven gives
    // the first of slots 2 and 4, and nullptr gives 0, the first empty slot.
    for (const Case& c : {Case{&six, 1}, Case{&seven, 2}, Case{&otherSeven, -1}, Case{&absent, -1},
                          Case{nullptr, 0}}) {
        EXPECT_EQ(array.find(c.p), c.index);
    }
    array.remove(2);
    EXPECT_EQ(array.find(&seven), 4);
    array.remove(4);
    EXPECT_EQ(array.find(&seven), -1);
}

TEST(Array, CopySharesElementsButNotSlots) {
    int a = 1, b = 2, c = 3;
    Array<int> source(2);
    source[0] = &a;
    source[4] = &b;
    Array<int> copy(source);
    EXPECT_EQ(slotsOf(copy), slotsOf(source));
    copy[0] = &c;
    copy.remove(4);
    copy[9] = &c;
    // copy[9] grew only the copy; source keeps its five slots and its pointers.
    EXPECT_EQ(slotsOf(source), (std::vector<int*>{&a, nullptr, nullptr, nullptr, &b}));
}

TEST(Array, AssignmentTakesTheOthersTable) {
    int a = 1, b = 2;
    // The targets are smaller, slightly larger and far larger than the source, and each ends with
    // the source's slots.
    for (unsigned targetSlots : {1u, 5u, 40u}) {
        Array<int> source(3);
        source[0] = &a;
        source[2] = &b;
        Array<int> target(targetSlots);
        target[0] = &b;
        Array<int>& result = (target = source);
        EXPECT_EQ(&result, &target);
        EXPECT_EQ(slotsOf(target), slotsOf(source)) << "target of " << targetSlots << " slots";
        target.remove(0);
        // Removing from target leaves source's slot 0, so the two tables are separate.
        EXPECT_EQ(source[0], &a);
    }
}

TEST(Array, SelfAssignmentLeavesTheArrayAsItWas) {
    int a = 1;
    Array<int> array(3);
    array[1] = &a;
    Array<int>& same = array;
    array = same;
    EXPECT_EQ(slotsOf(array), (std::vector<int*>{nullptr, &a, nullptr}));
}

TEST(Array, IndexThatCannotGrowLeavesTheArrayUnchanged) {
    int a = 1, b = 2;
    Array<int> array(3);
    array[0] = &a;
    array[2] = &b;
    const std::vector<int*> before = slotsOf(array);

    // Index + 1 does not fit the 32-bit capacity.
    EXPECT_THROW(array[4294967295u], std::bad_alloc);
    EXPECT_EQ(slotsOf(array), before);

    // The allocation of the larger table fails.
    failArrayNew = true;
    // Growing from 3 slots to 21 needs a new table, and here that allocation fails.
    EXPECT_THROW(array[20], std::bad_alloc);
    failArrayNew = false;
    EXPECT_EQ(slotsOf(array), before);
    EXPECT_EQ(array.Entries(), 2u);

    // A failed assignment keeps the old table too.
    Array<int> other(30);
    failArrayNew = true;
    // The assignment needs an array allocation; when it fails, array keeps its old slots.
    EXPECT_THROW(array = other, std::bad_alloc);
    failArrayNew = false;
    EXPECT_EQ(slotsOf(array), before);
}

}  // namespace
