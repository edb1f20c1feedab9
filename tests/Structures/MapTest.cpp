/*
 * Tests a Map<int, int> that stores key and value pointers to Letters objects in two arrays kept
 * in step, with one cursor shared between them. The helpers turn letter strings into maps, place
 * the cursor, read the pairs back, and work out the cursor index from outside. runCases drives
 * tables of operations through those helpers. The later tests cover key identity versus equal
 * values, repeated and shared objects, copies, slot growth and failed allocations.
 */
#include "Map.h"

#include "Letters.h"
#include "SlotAllocations.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Slots = std::vector<std::size_t>;

// Keys and values are Letters; a map reads as its pairs, key letter then
// value letter: "apbq" is [(a/p), (b/q)].
using IntMap = Map<int, int>;

// Reads the string two characters at a time, as key then value; the loop bound drops a trailing
// odd character, and an empty string gives an empty map of the given capacity.
IntMap build(Letters& o, const std::string& pairs, unsigned capacity = 10) {
    IntMap map(capacity);
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        map.insert(o[pairs[i]], o[pairs[i + 1]]);
    return map;
}

// Moves to index by First and then index calls to Next, so an index at or past Entries() leaves
// the cursor off the pairs.
void setCursor(IntMap& map, unsigned index) {
    map.First();
    for (unsigned i = 0; i < index; ++i)
        map.Next();
}

// Taken by value so that walking with First and Next leaves the caller's cursor where it was;
// copy() after each key supplies that pair's value.
std::string pairsOf(IntMap copy, const Letters& o) {
    std::string names;
    for (int* key = copy.First(); key; key = copy.Next()) {
        names += o.nameOf(key);
        names += o.nameOf(copy());
    }
    return names;
}

// As for DynArray: postfix steps to the end when on a pair, otherwise the
// number of inserts until the cursor meets a pair.
unsigned cursorIndex(IntMap copy) {
    // One object with a fixed address, inserted as both key and value of every filler pair. When
    // the cursor is on a pair at index k of n, each postfix ++ returns a key until the cursor runs
    // off, so steps is n - k. For example, "apbq" with the cursor at 1 gives one step, and 2 - 1 =
    // 1. Off the pairs, this relies on insert appending without moving the cursor. For 2 entries
    // and index 3, the second filler is the first to land under the cursor, giving 2 + 2 - 1 = 3.
    // After 64 misses it returns ~0u.
    static int filler;
    if (copy()) {
        unsigned steps = 0;
        while (copy++)
            ++steps;
        return copy.Entries() - steps;
    }
    unsigned entries = copy.Entries();
    for (unsigned added = 1; added <= 64; ++added) {
        copy.insert(filler, filler);
        if (copy())
            return entries + added - 1;
    }
    return ~0u;
}

using Operation = std::function<int*(IntMap&, Letters&)>;

// before and after use the pair notation; cursor and cursorAfter are indices as cursorIndex
// reports them, with Entries() or more meaning off the pairs.
struct Case {
    const char* name;
    std::string before;
    unsigned cursor;
    Operation operation;
    char result;  // '-' for NULL
    std::string after;
    unsigned cursorAfter;
};

// Each case gets a fresh Letters, so no addresses carry over between cases. The ASSERT stops a
// case whose setup did not put the cursor where the table says.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Letters o;
        IntMap map = build(o, c.before);
        setCursor(map, c.cursor);
        ASSERT_EQ(cursorIndex(map), c.cursor);
        EXPECT_EQ(o.nameOf(c.operation(map, o)), c.result);
        EXPECT_EQ(pairsOf(map, o), c.after);
        EXPECT_EQ(map.Entries(), c.after.size() / 2);
        EXPECT_EQ(map.isEmpty(), c.after.empty());
        EXPECT_EQ(cursorIndex(map), c.cursorAfter);
        // The value array's cursor went along: operator () yields the value
        // of the pair that the key cursor stands on.
        const std::size_t at = c.cursorAfter;
        // For "apbq" with cursorAfter 1, the expected value is after[3], 'q'. An index of 2 or
        // more is off the pairs and expects null.
        EXPECT_EQ(o.nameOf(map()), 2 * at < c.after.size() ? c.after[2 * at + 1] : '-');
    }
}

// A successful find or findKey moves the cursor to the pair it found. A failed one leaves the
// cursor at index Entries(), off the pairs, except on an empty map, where index 3 is kept. find
// looks only at keys and findKey only at values, so find(p) misses.
TEST(Map, InsertAndSearch) {
    const Operation insertCR = [](auto& m, auto& o) { return m.insert(o['c'], o['r']); };
    const Operation insertAQ = [](auto& m, auto& o) { return m.insert(o['a'], o['q']); };
    const Operation findB = [](auto& m, auto& o) { return m.find(o['b']); };
    const Operation findA = [](auto& m, auto& o) { return m.find(o['a']); };
    const Operation findZ = [](auto& m, auto& o) { return m.find(o['z']); };
    const Operation findP = [](auto& m, auto& o) { return m.find(o['p']); };
    const Operation findKeyQ = [](auto& m, auto& o) { return m.findKey(o['q']); };
    const Operation findKeyP = [](auto& m, auto& o) { return m.findKey(o['p']); };
    const Operation findKeyA = [](auto& m, auto& o) { return m.findKey(o['a']); };
    const Operation current = [](auto& m, auto&) { return m(); };
    runCases({
        {"insert appends, cursor stays", "apbq", 1, insertCR, 'r', "apbqcr", 1},
        {"insert a repeated key adds a pair", "ap", 0, insertAQ, 'q', "apaq", 0},
        {"find", "apbq", 0, findB, 'q', "apbq", 1},
        {"find a repeated key takes the first", "apaq", 1, findA, 'p', "apaq", 0},
        {"failed find leaves the pairs", "apbq", 0, findZ, '-', "apbq", 2},
        {"find by a value object misses", "apbq", 0, findP, '-', "apbq", 2},
        {"failed find on empty keeps the index", "", 3, findZ, '-', "", 3},
        {"findKey", "apbq", 0, findKeyQ, 'b', "apbq", 1},
        {"findKey of a shared value takes the first", "apbqcp", 2, findKeyP, 'a', "apbqcp", 0},
        {"failed findKey leaves the pairs", "apbq", 1, findKeyA, '-', "apbq", 2},
        {"operator () yields the value", "apbq", 1, current, 'q', "apbq", 1},
        {"operator () off the pairs", "apbq", 2, current, '-', "apbq", 2},
    });
}

// Removing a pair before the cursor shifts the cursor back with its pair. Removing the pair under
// the cursor, or any remove or removeByVal, leaves the cursor at index Entries().
TEST(Map, RemovalsTakeBothEntriesOfOnePair) {
    const Operation removeFirst = [](auto& m, auto&) { return m.removeFirst(); };
    const Operation removeLast = [](auto& m, auto&) { return m.removeLast(); };
    const Operation removeB = [](auto& m, auto& o) { return m.remove(o['b']); };
    const Operation removeZ = [](auto& m, auto& o) { return m.remove(o['z']); };
    const Operation removeByValQ = [](auto& m, auto& o) { return m.removeByVal(o['q']); };
    const Operation removeByValA = [](auto& m, auto& o) { return m.removeByVal(o['a']); };
    const Operation removeC = [](auto& m, auto& o) { return m.remove(o['c']); };
    const Operation removeByValR = [](auto& m, auto& o) { return m.removeByVal(o['r']); };
    // removeAll returns nothing; the lambda yields null so the case can expect '-'.
    const Operation removeAll = [](auto& m, auto&) {
        m.removeAll();
        return static_cast<int*>(nullptr);
    };
    // In the shared-letter cases, removing c from "apbqcp" returns the p at index 2 and leaves the
    // p of the first pair in place.
    runCases({
        {"removeFirst yields the value", "apbq", 1, removeFirst, 'p', "bq", 0},
        {"removeFirst with the cursor on it", "apbq", 0, removeFirst, 'p', "bq", 1},
        {"removeLast yields the value", "apbq", 0, removeLast, 'q', "ap", 0},
        {"remove yields the value", "apbqcr", 2, removeB, 'q', "apcr", 2},
        {"remove a missing key", "apbq", 0, removeZ, '-', "apbq", 2},
        {"removeByVal yields the key", "apbqcr", 0, removeByValQ, 'b', "apcr", 2},
        {"removeByVal a missing value", "apbq", 1, removeByValA, '-', "apbq", 2},
        // Letters shared by pairs: the entries at the located index go, not
        // the first entries holding the same object.
        {"remove the pair of a key whose value is shared", "apbqcp", 0, removeC, 'p', "apbq", 2},
        {"removeByVal the pair of a value whose key is shared", "apbqar", 0, removeByValR,
         'a', "apbq", 2},
        {"removeAll", "apbq", 1, removeAll, '-', "", 0},
    });
}

// Stepping past either end, with Next from the last or Prev and postfix -- from the first, puts
// the cursor at index Entries() rather than below zero. Postfix forms return the key they started
// on.
TEST(Map, CursorMovesYieldKeys) {
    const Operation first = [](auto& m, auto&) { return m.First(); };
    const Operation last = [](auto& m, auto&) { return m.Last(); };
    const Operation next = [](auto& m, auto&) { return m.Next(); };
    const Operation prev = [](auto& m, auto&) { return m.Prev(); };
    const Operation preInc = [](auto& m, auto&) { return ++m; };
    const Operation preDec = [](auto& m, auto&) { return --m; };
    const Operation postInc = [](auto& m, auto&) { return m++; };
    const Operation postDec = [](auto& m, auto&) { return m--; };
    runCases({
        {"First", "apbq", 1, first, 'a', "apbq", 0},
        {"Last", "apbq", 0, last, 'b', "apbq", 1},
        {"Next", "apbq", 0, next, 'b', "apbq", 1},
        {"Next from the last", "apbq", 1, next, '-', "apbq", 2},
        {"Prev", "apbq", 1, prev, 'a', "apbq", 0},
        {"Prev from the first", "apbq", 0, prev, '-', "apbq", 2},
        {"++", "apbq", 0, preInc, 'b', "apbq", 1},
        {"--", "apbq", 1, preDec, 'a', "apbq", 0},
        {"postfix ++", "apbq", 0, postInc, 'a', "apbq", 1},
        {"postfix ++ off stays", "apbq", 2, postInc, '-', "apbq", 2},
        {"postfix --", "apbq", 1, postDec, 'b', "apbq", 0},
        {"postfix -- from the first", "apbq", 0, postDec, 'a', "apbq", 2},
    });
}

// Every lookup, move and removal on a map built with no slots returns null and adds no entry.
TEST(Map, EmptyMapYieldsNull) {
    const std::vector<std::pair<const char*, Operation>> operations = {
        {"operator ()", [](auto& m, auto&) { return m(); }},
        {"find", [](auto& m, auto& o) { return m.find(o['a']); }},
        {"findKey", [](auto& m, auto& o) { return m.findKey(o['a']); }},
        {"First", [](auto& m, auto&) { return m.First(); }},
        {"Last", [](auto& m, auto&) { return m.Last(); }},
        {"Next", [](auto& m, auto&) { return m.Next(); }},
        {"Prev", [](auto& m, auto&) { return m.Prev(); }},
        {"++", [](auto& m, auto&) { return ++m; }},
        {"--", [](auto& m, auto&) { return --m; }},
        {"postfix ++", [](auto& m, auto&) { return m++; }},
        {"postfix --", [](auto& m, auto&) { return m--; }},
        {"removeFirst", [](auto& m, auto&) { return m.removeFirst(); }},
        {"removeLast", [](auto& m, auto&) { return m.removeLast(); }},
        {"remove", [](auto& m, auto& o) { return m.remove(o['a']); }},
        {"removeByVal", [](auto& m, auto& o) { return m.removeByVal(o['a']); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        Letters o;
        // Capacity 0 makes the map start with no slots.
        IntMap map(0);
        EXPECT_EQ(operation(map, o), nullptr);
        EXPECT_TRUE(map.isEmpty());
        EXPECT_EQ(map.Entries(), 0u);
    }
}

// Both pairs keep the same key object, and find and remove each take the earlier one, so the
// second remove reaches y.
TEST(Map, RepeatedKeyObjectKeepsBothPairsInInsertionOrder) {
    Letters o;
    IntMap map = build(o, "axay");
    EXPECT_EQ(map.find(o['a']), &o['x']);
    EXPECT_EQ(map.remove(o['a']), &o['x']);
    EXPECT_EQ(pairsOf(map, o), "ay");
    EXPECT_EQ(map.remove(o['a']), &o['y']);
    EXPECT_TRUE(map.isEmpty());
}

// removeByVal takes the first pair holding p, which is a, and the later remove of b still finds
// the p stored in its own pair.
TEST(Map, TwoPairsSharingOneValueObject) {
    Letters o;
    IntMap map = build(o, "apbpcr");
    EXPECT_EQ(map.removeByVal(o['p']), &o['a']);
    EXPECT_EQ(pairsOf(map, o), "bpcr");
    EXPECT_EQ(map.remove(o['b']), &o['p']);
    EXPECT_EQ(pairsOf(map, o), "cr");
    EXPECT_EQ(map.First(), &o['c']);
    EXPECT_EQ(map(), &o['r']);
}

// sameValue equals the stored key's int but is another object. Both calls miss, which shows keys
// are matched by address, not by value.
TEST(Map, AnEqualButUnstoredKeyIsNotFound) {
    Letters o;
    o['a'] = 1;
    o['p'] = 10;
    IntMap map = build(o, "ap");
    int sameValue = 1;
    EXPECT_EQ(map.find(sameValue), nullptr);
    EXPECT_EQ(map.remove(sameValue), nullptr);
    EXPECT_EQ(pairsOf(map, o), "ap");
}

// The values are set so that reading through the returned pointers can be checked by content.
// After the failed find, Prev also yields null and the cursor stays off; First brings it back onto
// the pairs.
TEST(Map, FailedFindMovesTheCursorOffUntilFirst) {
    Letters o;
    o['a'] = 1;
    o['p'] = 10;
    o['b'] = 2;
    o['q'] = 20;
    IntMap map = build(o, "apbq");
    map.Last();
    EXPECT_EQ(map.find(o['z']), nullptr);
    EXPECT_EQ(map(), nullptr);
    EXPECT_EQ(map.Prev(), nullptr);
    EXPECT_EQ(map(), nullptr);
    int* key = map.First();
    ASSERT_EQ(key, &o['a']);
    EXPECT_EQ(*key, 1);
    EXPECT_EQ(*map(), 10);
    EXPECT_EQ(*map.Next(), 2);
}

using Copy = std::function<IntMap(const IntMap&)>;

// The two ways to copy a map: construction, and assignment to a map that
// held a pair of its own in targetCapacity slots.
std::vector<std::pair<const char*, Copy>> copyWays(unsigned targetCapacity) {
    return {
        {"copy construction", [](const IntMap& source) { return IntMap(source); }},
        {"assignment", [targetCapacity](const IntMap& source) {
             // Static so the pair in the target refers to an object that outlives the lambda.
             static int other;
             IntMap target(targetCapacity);
             target.insert(other, other);
             target = source;
             return target;
         }},
    };
}

// The duplicate holds the same key and value addresses and the same cursor position, yet removing
// and inserting in it leaves the source's pairs and cursor as they were.
TEST(Map, CopiesAreShallowWithTheCursor) {
    for (const auto& [name, copy] : copyWays(1)) {
        SCOPED_TRACE(name);
        Letters o;
        IntMap source = build(o, "apbqcr");
        setCursor(source, 1);
        IntMap duplicate = copy(source);
        EXPECT_EQ(pairsOf(duplicate, o), "apbqcr");
        EXPECT_EQ(duplicate(), &o['q']);
        duplicate.removeFirst();
        duplicate.insert(o['d'], o['s']);
        EXPECT_EQ(pairsOf(source, o), "apbqcr");
        EXPECT_EQ(source(), &o['q']);
    }
}

TEST(Map, CopiesTakeTheCapacityOfBothArrays) {
    // The assignment target starts with more slots than the source holds
    // pairs, so a target left with its own capacity still copies safely and
    // shows it.
    for (const auto& [name, copy] : copyWays(6)) {
        SCOPED_TRACE(name);
        Letters o;
        IntMap source = build(o, "apbq", 3);
        IntMap duplicate = copy(source);
        // Probed through a further copy, whose slots number what its capacity
        // says: one more pair fits, the next grows both arrays by a slot.
        IntMap probe = duplicate;
        // Created after the probe copy, so only the allocations made by the two inserts are
        // recorded.
        slot_allocations::Recorder recorder;
        probe.insert(o['c'], o['r']);
        EXPECT_EQ(recorder.slots<int>(), Slots{});
        probe.insert(o['d'], o['s']);
        // One allocation of 4 ints for the keys and one for the values: each array grows from 3
        // slots to 4.
        EXPECT_EQ(recorder.slots<int>(), (Slots{4, 4}));
    }
}

TEST(Map, SelfAssignmentLeavesTheMapAsItWas) {
    Letters o;
    IntMap map = build(o, "apbq");
    map.Last();
    IntMap& alias = map;
    map = alias;
    EXPECT_EQ(pairsOf(map, o), "apbq");
    EXPECT_EQ(map(), &o['q']);
}

// Starting from 0 slots, each insert grows the key array and then the value array by one slot,
// which gives 1, 1, 2, 2. After removeAll, the two slots are reused, so the later inserts record
// nothing new.
TEST(Map, GrowsBothArraysBySlotAndRemoveAllKeepsThem) {
    Letters o;
    slot_allocations::Recorder recorder;
    IntMap map(0);
    map.insert(o['a'], o['p']);
    map.insert(o['b'], o['q']);
    EXPECT_EQ(recorder.slots<int>(), (Slots{1, 1, 2, 2}));
    map.removeAll();
    map.insert(o['c'], o['r']);
    map.insert(o['d'], o['s']);
    EXPECT_EQ(recorder.slots<int>(), (Slots{1, 1, 2, 2}));
    EXPECT_EQ(pairsOf(map, o), "crds");
}

TEST(Map, FailedAllocationKeepsTheArraysInStep) {
    // Allocation 1 grows or copies the keys, allocation 2 the values.
    using Change = std::function<void(IntMap&, Letters&, const IntMap&)>;
    const std::vector<std::pair<const char*, Change>> changes = {
        {"insert", [](auto& m, auto& o, auto&) { m.insert(o['c'], o['r']); }},
        {"assignment", [](auto& m, auto&, auto& other) { m = other; }},
    };
    for (const auto& [name, change] : changes) {
        for (int failing : {1, 2}) {
            SCOPED_TRACE(std::string(name) + ", allocation " + std::to_string(failing));
            Letters o;
            // Capacity 2 with two pairs means the insert must grow. other has the default capacity
            // of 10, so assigning it must allocate too.
            IntMap map = build(o, "apbq", 2);
            const IntMap other = build(o, "xz");
            map.First();
            {
                slot_allocations::Recorder recorder;
                recorder.failAllocation(failing);
                EXPECT_THROW(change(map, o, other), std::bad_alloc);
            }
            // Whichever allocation failed, the pairs and the cursor are unchanged. The later
            // insert then lands d and s together at the end, with the value cursor following the
            // key cursor.
            EXPECT_EQ(pairsOf(map, o), "apbq");
            EXPECT_EQ(map(), &o['p']);
            map.insert(o['d'], o['s']);
            EXPECT_EQ(pairsOf(map, o), "apbqds");
            EXPECT_EQ(map.Last(), &o['d']);
            EXPECT_EQ(map(), &o['s']);
        }
    }
}

}  // namespace
