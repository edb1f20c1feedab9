/*
 * Tests a dynamic array of element addresses that keeps an internal cursor, judged only through
 * its public operations. Helpers build an array from letter objects, place the cursor by counting
 * steps, and read back contents, cursor index and capacity from by-value copies, so reading never
 * moves the array under test. Most tests are tables fed to runCases, which builds an array, places
 * the cursor, applies one operation and compares the returned element, the contents, the counts
 * and the cursor afterwards. The growth, copy, swap and failure tests watch the slot arrays
 * allocated while a slot_allocations::Recorder is alive, and one test makes an allocation fail.
 */
#include "DynArray.h"

#include "Letters.h"
#include "SlotAllocations.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Slots = std::vector<std::size_t>;

// Stores the address of each named object in order; the default capacity of 10 leaves room for
// every table's contents, so building needs no growth.
DynArray<int> build(Letters& e, const std::string& contents, unsigned capacity = 10) {
    DynArray<int> array(capacity);
    for (char name : contents)
        array.append(e[name]);
    return array;
}

// First, then count the index up: Next steps on in every case.
void setCursor(DynArray<int>& array, unsigned index) {
    array.First();
    for (unsigned i = 0; i < index; ++i)
        array.Next();
}

// Takes the array by value so walking it with First and Next leaves the caller's cursor where it
// was; the walk stops at the first null, which is the end.
std::string contentsOf(DynArray<int> copy, const Letters& e) {
    std::string names;
    for (int* element = copy.First(); element; element = copy.Next())
        names += e.nameOf(element);
    return names;
}

// The cursor index as the public operations reveal it: on an element, the
// number of postfix steps to the end; off the elements, the number of
// appends until the cursor meets one.
unsigned cursorIndex(DynArray<int> copy) {
    // The static object gives the probe a stable address to append; only the number of appends
    // matters, never its name.
    static int filler;
    if (copy()) {
        unsigned steps = 0;
        // Postfix returns the current element and then steps: with the cursor on b in "abc" it
        // returns b and then c, so steps is 2 and the index is 3 - 2 = 1.
        while (copy++)
            ++steps;
        return copy.Entries() - steps;
    }
    unsigned entries = copy.Entries();
    // Off the elements, each append adds one entry until an element lands at the cursor index: a
    // cursor at 4 in "abc" is still off after the first append and meets the second, so the result
    // is 3 + 2 - 1 = 4.
    for (unsigned added = 1; added <= 64; ++added) {
        copy.append(filler);
        if (copy())
            return entries + added - 1;
    }
    // Reached only if 64 appends never meet the cursor; no case expects this value, so the
    // comparison fails visibly.
    return ~0u;
}

// The capacity as the public operations reveal it: the appends that fit
// before the first growth. Probing a copy (which takes the capacity along)
// keeps the array itself as it was.
unsigned capacityOf(DynArray<int> copy) {
    static int filler;
    // Created after the copy exists, so the copy's own slot array is not counted; the loop stops
    // at the first recorded allocation or once the copy holds 65 entries.
    slot_allocations::Recorder recorder;
    while (recorder.slots<int>().empty() && copy.Entries() <= 64)
        copy.append(filler);
    // The append that triggered growth is subtracted: "xy" in capacity 7 grows on the eighth
    // entry, which gives 7.
    return copy.Entries() - 1;
}

using Operation = std::function<int*(DynArray<int>&, Letters&)>;

// One table row: the starting letters and cursor index, the operation, the letter it should
// return, and the contents and cursor index expected afterwards.
struct Case {
    const char* name;
    std::string before;
    // Counted as setCursor and cursorIndex count it, so it may exceed the entries to place the
    // cursor off the elements.
    unsigned cursor;
    Operation operation;
    char result;  // '-' for NULL
    std::string after;
    unsigned cursorAfter;
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Letters e;
        DynArray<int> array = build(e, c.before);
        setCursor(array, c.cursor);
        // Confirms that setCursor reached the intended index before the operation runs, so a later
        // mismatch belongs to the operation; as an ASSERT it also ends the remaining rows.
        ASSERT_EQ(cursorIndex(array), c.cursor);
        // nameOf maps a null result to '-', which matches the result field.
        EXPECT_EQ(e.nameOf(c.operation(array, e)), c.result);
        EXPECT_EQ(contentsOf(array, e), c.after);
        EXPECT_EQ(array.Entries(), c.after.size());
        EXPECT_EQ(array.isEmpty(), c.after.empty());
        EXPECT_EQ(cursorIndex(array), c.cursorAfter);
    }
}

// Array-argument insertions return the argument array, not an element, so the wrapper returns null
// and its rows expect '-'. The temporary holds addresses of objects in e, which outlive it.
int* prependXY(DynArray<int>& a, Letters& e) {
    DynArray<int> other = build(e, "xy");
    a.prepend(other);
    return nullptr;
}

int* appendXY(DynArray<int>& a, Letters& e) {
    DynArray<int> other = build(e, "xy");
    a.append(other);
    return nullptr;
}

TEST(DynArray, InsertionsKeepOrderAndTheCursorOnItsElement) {
    // A plain prepend raises the cursor index by one even when the cursor is off the elements
    // ("prepend off the end": 3 to 4), but on an empty array it acts as an append and leaves the
    // index alone; prepending an array raises the index by its count even there ("prepend array to
    // empty": 0 to 2).
    const Operation prependX = [](auto& a, auto& e) { return a.prepend(e['x']); };
    const Operation appendX = [](auto& a, auto& e) { return a.append(e['x']); };
    // Anchored insertions placed before the cursor's element raise its index so it stays on that
    // element ("append after b, cursor on c": 2 to 3). An absent anchor sends the new element to
    // the end for both prepend and append without moving the cursor, and a repeated anchor means
    // its lowest occurrence: in "aba" with the cursor on the second a, appending after a gives
    // "axba" and the cursor follows to 3.
    const Operation prependXBeforeB = [](auto& a, auto& e) { return a.prepend(e['x'], e['b']); };
    const Operation prependXBeforeA = [](auto& a, auto& e) { return a.prepend(e['x'], e['a']); };
    const Operation prependXBeforeY = [](auto& a, auto& e) { return a.prepend(e['x'], e['y']); };
    const Operation appendXAfterB = [](auto& a, auto& e) { return a.append(e['x'], e['b']); };
    const Operation appendXAfterC = [](auto& a, auto& e) { return a.append(e['x'], e['c']); };
    const Operation appendXAfterY = [](auto& a, auto& e) { return a.append(e['x'], e['y']); };
    const Operation appendXAfterA = [](auto& a, auto& e) { return a.append(e['x'], e['a']); };
    // The empty argument has capacity 1 and no entries, so the target must stay as it was.
    const Operation prependEmpty = [](auto& a, auto&) {
        a.prepend(DynArray<int>(1));
        return static_cast<int*>(nullptr);
    };
    const Operation appendEmpty = [](auto& a, auto&) {
        a.append(DynArray<int>(1));
        return static_cast<int*>(nullptr);
    };
    runCases({
        {"prepend on b", "abc", 1, prependX, 'x', "xabc", 2},
        {"prepend off the end", "abc", 3, prependX, 'x', "xabc", 4},
        {"prepend to empty is an append", "", 0, prependX, 'x', "x", 0},
        {"prepend to empty, index 2", "", 2, prependX, 'x', "x", 2},
        {"append on b", "abc", 1, appendX, 'x', "abcx", 1},
        {"append at index count", "abc", 3, appendX, 'x', "abcx", 3},
        {"append past count", "abc", 4, appendX, 'x', "abcx", 4},
        {"prepend before b, cursor on a", "abc", 0, prependXBeforeB, 'x', "axbc", 0},
        {"prepend before b, cursor on b", "abc", 1, prependXBeforeB, 'x', "axbc", 2},
        {"prepend before a", "abc", 0, prependXBeforeA, 'x', "xabc", 1},
        {"prepend before missing", "abc", 1, prependXBeforeY, 'x', "abcx", 1},
        {"append after b, cursor on b", "abc", 1, appendXAfterB, 'x', "abxc", 1},
        {"append after b, cursor on c", "abc", 2, appendXAfterB, 'x', "abxc", 3},
        {"append after c, cursor off", "abc", 3, appendXAfterC, 'x', "abcx", 4},
        {"append after missing", "abc", 1, appendXAfterY, 'x', "abcx", 1},
        {"append after missing, cursor at count", "abc", 3, appendXAfterY, 'x', "abcx", 3},
        {"relative to the lowest of a repeated element", "aba", 2, appendXAfterA, 'x', "axba", 3},
        {"prepend array", "abc", 1, prependXY, '-', "xyabc", 3},
        {"append array", "abc", 1, appendXY, '-', "abcxy", 1},
        {"prepend array to empty", "", 0, prependXY, '-', "xy", 2},
        {"prepend empty array", "abc", 1, prependEmpty, '-', "abc", 1},
        {"append empty array", "abc", 1, appendEmpty, '-', "abc", 1},
    });
}

TEST(DynArray, RemovalsAndSearchesAdjustTheCursor) {
    const Operation removeFirst = [](auto& a, auto&) { return a.removeFirst(); };
    const Operation removeLast = [](auto& a, auto&) { return a.removeLast(); };
    const Operation removeB = [](auto& a, auto& e) { return a.remove(e['b']); };
    const Operation removeY = [](auto& a, auto& e) { return a.remove(e['y']); };
    const Operation removeA = [](auto& a, auto& e) { return a.remove(e['a']); };
    const Operation removeAll = [](auto& a, auto&) { a.removeAll(); return (int*)nullptr; };
    const Operation removeAt1 = [](auto& a, auto&) { return a.removeAt(1); };
    const Operation removeAt2 = [](auto& a, auto&) { return a.removeAt(2); };
    const Operation removeAt3 = [](auto& a, auto&) { return a.removeAt(3); };
    // An index far beyond the count; the row expects null and no change.
    const Operation removeAtFarOff = [](auto& a, auto&) { return a.removeAt(4000000000u); };
    const Operation findC = [](auto& a, auto& e) { return a.find(e['c']); };
    const Operation findA = [](auto& a, auto& e) { return a.find(e['a']); };
    const Operation findY = [](auto& a, auto& e) { return a.find(e['y']); };
    // removeFirst and remove lower the index of a cursor above the removed element by one,
    // removeFirst even when the cursor is off (3 to 2), while removeLast leaves an off cursor at
    // 3. Removing the element under the cursor leaves the index at the new count, off the elements
    // ("removeFirst, cursor on a": "bc" with index 2). An index at or past the count makes
    // removeAt return null and change nothing, find moves the cursor to the lowest match, and a
    // failed find keeps the cursor even when it is off.
    runCases({
        {"removeFirst, cursor on a", "abc", 0, removeFirst, 'a', "bc", 2},
        {"removeFirst, cursor on b", "abc", 1, removeFirst, 'a', "bc", 0},
        {"removeFirst, cursor off", "abc", 3, removeFirst, 'a', "bc", 2},
        {"removeFirst of the only one", "a", 0, removeFirst, 'a', "", 0},
        {"removeLast, cursor on c", "abc", 2, removeLast, 'c', "ab", 2},
        {"removeLast, cursor on b", "abc", 1, removeLast, 'c', "ab", 1},
        {"removeLast, cursor off", "abc", 3, removeLast, 'c', "ab", 3},
        {"remove b, cursor on b", "abc", 1, removeB, 'b', "ac", 2},
        {"remove b, cursor on c", "abc", 2, removeB, 'b', "ac", 1},
        {"remove b, cursor on a", "abc", 0, removeB, 'b', "ac", 0},
        {"remove missing", "abc", 1, removeY, '-', "abc", 1},
        {"remove the lowest of a repeated element", "aba", 2, removeA, 'a', "ba", 1},
        {"removeAll", "abc", 2, removeAll, '-', "", 0},
        {"removeAt 1, cursor behind it", "abc", 2, removeAt1, 'b', "ac", 1},
        {"removeAt the higher of a repeated element", "aba", 0, removeAt2, 'a', "ab", 0},
        {"removeAt count", "abc", 1, removeAt3, '-', "abc", 1},
        {"removeAt far off", "abc", 3, removeAtFarOff, '-', "abc", 3},
        {"find c", "abc", 0, findC, 'c', "abc", 2},
        {"find the lowest of a repeated element", "aba", 2, findA, 'a', "aba", 0},
        {"find missing keeps the cursor", "abc", 1, findY, '-', "abc", 1},
        {"find missing, cursor off", "abc", 4, findY, '-', "abc", 4},
    });
}

TEST(DynArray, CursorMoves) {
    auto first = [](auto& a, auto&) { return a.First(); };
    auto last = [](auto& a, auto&) { return a.Last(); };
    auto next = [](auto& a, auto&) { return a.Next(); };
    auto prev = [](auto& a, auto&) { return a.Prev(); };
    auto preInc = [](auto& a, auto&) { return ++a; };
    auto preDec = [](auto& a, auto&) { return --a; };
    auto postInc = [](auto& a, auto&) { return a++; };
    auto postDec = [](auto& a, auto&) { return a--; };
    auto current = [](auto& a, auto&) { return a(); };
    auto seek1 = [](auto& a, auto&) { return a.Seek(1); };
    auto seek3 = [](auto& a, auto&) { return a.Seek(3); };
    auto seek6 = [](auto& a, auto&) { return a.Seek(6); };
    // Stepping off either end lands the cursor at index count ("Prev from the first falls off": 0
    // to 3). Next keeps counting up from there, while Prev and both postfix steps leave an off
    // cursor where it is. Postfix returns the element it was on before stepping, and Seek sets the
    // index outright, returning null when it lies off the elements, even on an empty array.
    runCases({
        {"First", "abc", 2, first, 'a', "abc", 0},
        {"First from off", "abc", 5, first, 'a', "abc", 0},
        {"Last", "abc", 0, last, 'c', "abc", 2},
        {"Last from off", "abc", 4, last, 'c', "abc", 2},
        {"Next", "abc", 0, next, 'b', "abc", 1},
        {"Next from the last", "abc", 2, next, '-', "abc", 3},
        {"Next counts on past the end", "abc", 3, next, '-', "abc", 4},
        {"Next on empty", "", 0, next, '-', "", 1},
        {"++", "abc", 1, preInc, 'c', "abc", 2},
        {"++ from off", "abc", 3, preInc, '-', "abc", 4},
        {"Prev", "abc", 2, prev, 'b', "abc", 1},
        {"Prev from the first falls off", "abc", 0, prev, '-', "abc", 3},
        {"Prev from off stays", "abc", 3, prev, '-', "abc", 3},
        {"Prev far off stays", "abc", 5, prev, '-', "abc", 5},
        {"--", "abc", 1, preDec, 'a', "abc", 0},
        {"-- from the first", "abc", 0, preDec, '-', "abc", 3},
        {"postfix ++", "abc", 1, postInc, 'b', "abc", 2},
        {"postfix ++ from the last", "abc", 2, postInc, 'c', "abc", 3},
        {"postfix ++ from off stays", "abc", 3, postInc, '-', "abc", 3},
        {"postfix ++ far off stays", "abc", 5, postInc, '-', "abc", 5},
        {"postfix --", "abc", 2, postDec, 'c', "abc", 1},
        {"postfix -- from the first", "abc", 0, postDec, 'a', "abc", 3},
        {"postfix -- from off stays", "abc", 3, postDec, '-', "abc", 3},
        {"postfix -- far off stays", "abc", 5, postDec, '-', "abc", 5},
        {"postfix -- on empty", "", 0, postDec, '-', "", 0},
        {"operator () on b", "abc", 1, current, 'b', "abc", 1},
        {"operator () off", "abc", 3, current, '-', "abc", 3},
        {"Seek back from far off", "abc", 5, seek1, 'b', "abc", 1},
        {"Seek to count", "abc", 0, seek3, '-', "abc", 3},
        {"Seek far off", "abc", 1, seek6, '-', "abc", 6},
        {"Seek on empty", "", 0, seek1, '-', "", 1},
    });
}

TEST(DynArray, EmptyArrayYieldsNull) {
    const std::vector<std::pair<const char*, Operation>> operations = {
        {"operator ()", [](auto& a, auto&) { return a(); }},
        {"First", [](auto& a, auto&) { return a.First(); }},
        {"Last", [](auto& a, auto&) { return a.Last(); }},
        {"Next", [](auto& a, auto&) { return a.Next(); }},
        {"Prev", [](auto& a, auto&) { return a.Prev(); }},
        {"++", [](auto& a, auto&) { return ++a; }},
        {"--", [](auto& a, auto&) { return --a; }},
        {"postfix ++", [](auto& a, auto&) { return a++; }},
        {"postfix --", [](auto& a, auto&) { return a--; }},
        {"removeFirst", [](auto& a, auto&) { return a.removeFirst(); }},
        {"removeLast", [](auto& a, auto&) { return a.removeLast(); }},
        {"remove", [](auto& a, auto& e) { return a.remove(e['a']); }},
        {"find", [](auto& a, auto& e) { return a.find(e['a']); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        Letters e;
        // A fresh array of capacity 3 for each operation, so no operation sees another's effects.
        DynArray<int> array(3);
        EXPECT_EQ(operation(array, e), nullptr);
        EXPECT_TRUE(array.isEmpty());
        EXPECT_EQ(array.Entries(), 0u);
    }
}

TEST(DynArray, PrevTwiceFromTheFirstThenLast) {
    Letters e;
    DynArray<int> array = build(e, "abc");
    array.First();
    // From the first element Prev falls off the elements.
    EXPECT_EQ(array.Prev(), nullptr);
    // A second Prev leaves the cursor off, and Last still finds c afterwards.
    EXPECT_EQ(array.Prev(), nullptr);
    EXPECT_EQ(array(), nullptr);
    EXPECT_EQ(array.Last(), &e['c']);
}

TEST(DynArray, CursorOffTheEndAfterRemoveLastMeetsTheNextAppend) {
    Letters e;
    DynArray<int> array = build(e, "abc");
    // Last puts the cursor at index 2. Removing c leaves index 2 equal to the new count, so the
    // next append fills exactly that index and becomes current.
    array.Last();
    array.removeLast();
    EXPECT_EQ(array(), nullptr);
    array.append(e['x']);
    EXPECT_EQ(array(), &e['x']);

    // Two steps past the last element leave the index one beyond the next
    // append, so only the second append becomes current.
    DynArray<int> stepped = build(e, "abc");
    stepped.Last();
    stepped.Next();
    stepped.Next();
    stepped.append(e['x']);
    EXPECT_EQ(stepped(), nullptr);
    stepped.append(e['y']);
    EXPECT_EQ(stepped(), &e['y']);
}

TEST(DynArray, WalkWithPostfixInBothDirections) {
    Letters e;
    DynArray<int> array = build(e, "abc");
    std::string forward, backward;
    array.First();
    // The postfix step returns the element before moving, so the loop sees every element and ends
    // once it has stepped off.
    while (int* element = array++)
        forward += e.nameOf(element);
    array.Last();
    // Backward, postfix -- on the first element returns it and then falls off, which ends the loop
    // after a.
    while (int* element = array--)
        backward += e.nameOf(element);
    EXPECT_EQ(forward, "abc");
    EXPECT_EQ(backward, "cba");
}

// Capacity is seen through the slot arrays the container allocates.
TEST(DynArray, SingleInsertionsGrowByOneSlotWhenFull) {
    // One growth row: the starting capacity, how many single appends follow, and the sizes of the
    // slot arrays recorded in order.
    struct GrowthCase {
        const char* name;
        unsigned initialCapacity;
        unsigned appends;
        Slots allocations;
    };
    // Once the array is full it grows by one slot at a time: capacity 2 with five appends records
    // the initial 2, then 3, 4 and 5 at the third, fourth and fifth appends.
    const std::vector<GrowthCase> cases = {
        {"capacity 0 becomes 1, then one slot per append", 0, 3, {1, 2, 3}},
        {"room left: no growth", 4, 4, {4}},
        {"full at 2", 2, 5, {2, 3, 4, 5}},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        Letters e;
        // Created before the array, so the constructor's own slot array is the first size
        // recorded; that is why the "room left" row expects {4}.
        slot_allocations::Recorder recorder;
        DynArray<int> array(c.initialCapacity);
        for (unsigned i = 0; i < c.appends; ++i)
            array.append(e[static_cast<char>('a' + i)]);
        EXPECT_EQ(recorder.slots<int>(), c.allocations);
        EXPECT_EQ(array.Entries(), c.appends);
    }

    const std::vector<std::pair<const char*, Operation>> insertions = {
        {"prepend", [](auto& a, auto& e) { return a.prepend(e['x']); }},
        {"prepend before b", [](auto& a, auto& e) { return a.prepend(e['x'], e['b']); }},
        {"append after b", [](auto& a, auto& e) { return a.append(e['x'], e['b']); }},
        {"append after missing", [](auto& a, auto& e) { return a.append(e['x'], e['y']); }},
    };
    // Each insertion form runs on a full array of 3 and on a roomy one of 4 with the same
    // contents. Only the full one may allocate, and it grows to exactly 4, even when the anchor is
    // missing.
    for (const auto& [name, insert] : insertions) {
        SCOPED_TRACE(name);
        Letters e;
        DynArray<int> full = build(e, "abc", 3);
        DynArray<int> roomy = build(e, "abc", 4);
        slot_allocations::Recorder recorder;
        insert(full, e);
        insert(roomy, e);
        EXPECT_EQ(recorder.slots<int>(), Slots{4});
        EXPECT_EQ(full.Entries(), 4u);
    }
}

TEST(DynArray, BulkInsertionsGrowByTheCountAdded) {
    struct BulkCase {
        const char* name;
        unsigned capacity;
        std::string before;
        std::string added;
        Slots allocations;  // besides the argument's own
    };
    // A bulk insertion grows when the entries plus the added count reach the capacity, to the
    // capacity plus the added count: 8 + 2 = 10 reaches 10 and allocates 12, 9 + 1 = 10 allocates
    // 11, and 7 + 2 = 9 fits.
    const std::vector<BulkCase> cases = {
        {"8 of 10 plus 2 reaches the capacity", 10, "abcdefgh", "xy", {12}},
        {"7 of 10 plus 2 fits", 10, "abcdefg", "xy", {}},
        {"9 of 10 plus 2", 10, "abcdefghi", "xy", {12}},
        // One added in bulk follows the bulk rule, not the single one.
        {"9 of 10 plus 1 reaches the capacity", 10, "abcdefghi", "x", {11}},
        {"8 of 10 plus 1 fits", 10, "abcdefgh", "x", {}},
        {"empty argument", 3, "abc", "", {}},
    };
    for (const BulkCase& c : cases) {
        for (bool prepend : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (prepend ? " (prepend)" : " (append)"));
            Letters e;
            DynArray<int> array = build(e, c.before, c.capacity);
            DynArray<int> other = build(e, c.added);
            // Created after both arrays are built, so only allocations made by the insertion
            // itself are recorded.
            slot_allocations::Recorder recorder;
            const DynArray<int>& returned = prepend ? array.prepend(other) : array.append(other);
            // Both bulk insertions return the argument array, not the target.
            EXPECT_EQ(&returned, &other);
            EXPECT_EQ(recorder.slots<int>(), c.allocations);
            EXPECT_EQ(contentsOf(array, e), prepend ? c.added + c.before : c.before + c.added);
        }
    }
}

TEST(DynArray, RemovalsNeverShrinkAndRemoveAllKeepsTheSlots) {
    Letters e;
    DynArray<int> array = build(e, "abcde", 5);
    // Only allocations after building count: the removals, removeAll and the five appends fit the
    // original five slots, and the sixth append grows by one to 6.
    slot_allocations::Recorder recorder;
    array.removeFirst();
    array.removeLast();
    array.remove(e['c']);
    array.removeAll();
    for (char name : std::string("vwxyz"))
        array.append(e[name]);
    EXPECT_EQ(recorder.slots<int>(), Slots{});
    array.append(e['a']);
    EXPECT_EQ(recorder.slots<int>(), Slots{6});
    EXPECT_EQ(contentsOf(array, e), "vwxyza");
}

TEST(DynArray, CopiesAreShallowWithCapacityAndCursor) {
    struct CopyCase {
        const char* name;
        std::function<DynArray<int>(const DynArray<int>&)> copy;
    };
    const std::vector<CopyCase> cases = {
        {"copy construction", [](const DynArray<int>& source) { return DynArray<int>(source); }},
        {"assignment", [](const DynArray<int>& source) {
             // A different element in a capacity 1 target makes the assignment replace both the
             // contents and the smaller capacity.
             static int other;
             DynArray<int> target(1);
             target.append(other);
             target = source;
             return target;
         }},
    };
    for (const CopyCase& c : cases) {
        // Cursor 1 sits on b and cursor 5 lies off the elements, so both kinds of position must
        // carry over.
        for (unsigned cursor : {1u, 5u}) {
            SCOPED_TRACE(c.name);
            Letters e;
            DynArray<int> source = build(e, "abc", 7);
            setCursor(source, cursor);
            DynArray<int> copy = c.copy(source);
            EXPECT_EQ(contentsOf(copy, e), "abc");
            EXPECT_EQ(cursorIndex(copy), cursor);
            // Comparing addresses shows that the copy stores the same objects.
            EXPECT_EQ(copy.First(), &e['a']);  // the same objects, not copies of them

            // Same capacity: four more fit before the first growth.
            slot_allocations::Recorder recorder;
            for (char name : std::string("wxyz"))
                copy.append(e[name]);
            EXPECT_EQ(recorder.slots<int>(), Slots{});
            copy.append(e['v']);
            // The fifth append grows by one slot to 8, just as the capacity 7 source would.
            EXPECT_EQ(recorder.slots<int>(), Slots{8});

            // The copy's slots are its own.
            copy.removeFirst();
            // After removing from the copy, the source still shows its contents and its cursor.
            EXPECT_EQ(contentsOf(source, e), "abc");
            EXPECT_EQ(cursorIndex(source), cursor);
        }
    }
}

TEST(DynArray, SelfAssignmentLeavesTheArrayAsItWas) {
    Letters e;
    DynArray<int> array = build(e, "abc", 3);
    // Next moves the cursor from a to b, and the self-assignment must keep it there.
    array.Next();
    DynArray<int>& alias = array;
    slot_allocations::Recorder recorder;
    // Assigning the array to itself through a reference must return the array, allocate nothing
    // and keep both the contents and the cursor.
    EXPECT_EQ(&(array = alias), &array);
    EXPECT_EQ(recorder.slots<int>(), Slots{});
    EXPECT_EQ(contentsOf(array, e), "abc");
    EXPECT_EQ(array(), &e['b']);
}

TEST(DynArray, SwapExchangesEntriesCapacityAndCursor) {
    struct Side {
        std::string contents;
        unsigned capacity;
        unsigned cursor;
    };
    struct SwapCase {
        const char* name;
        Side first;
        Side second;
    };
    // Each side's entries fit the other's capacity, so an array that kept
    // its own capacity after a swap still copies safely and shows it.
    const std::vector<SwapCase> cases = {
        {"different entries, capacities and cursors", {"abc", 7, 1}, {"xy", 3, 5}},
        {"with an empty array", {"abcd", 4, 4}, {"", 6, 2}},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Letters e;
        DynArray<int> first = build(e, c.first.contents, c.first.capacity);
        DynArray<int> second = build(e, c.second.contents, c.second.capacity);
        setCursor(first, c.first.cursor);
        setCursor(second, c.second.cursor);
        {
            slot_allocations::Recorder recorder;
            // The swap exchanges the two arrays' state without allocating a slot array.
            first.swap(second);
            EXPECT_EQ(recorder.slots<int>(), Slots{});
        }
        // Pairs each array with the side it should now match: first takes second's values, and the
        // reverse.
        const auto swapped = {std::pair{&first, c.second}, std::pair{&second, c.first}};
        for (const auto& [array, side] : swapped) {
            SCOPED_TRACE("now holding " + side.contents);
            EXPECT_EQ(contentsOf(*array, e), side.contents);
            EXPECT_EQ(array->Entries(), side.contents.size());
            EXPECT_EQ(cursorIndex(*array), side.cursor);
            // capacityOf probes a copy, so this check leaves the swapped arrays untouched.
            EXPECT_EQ(capacityOf(*array), side.capacity);
        }
    }
}

TEST(DynArray, PrependingOrAppendingItselfDoublesInOrder) {
    // Capacity 2 holding 2: both growth and the moves run on the array's own
    // slots, which the sanitizer build watches.
    for (bool prepend : {true, false}) {
        SCOPED_TRACE(prepend ? "prepend" : "append");
        Letters e;
        DynArray<int> array = build(e, "ab", 2);
        // The cursor goes to b at index 1. Prepending the two entries moves it to 3; appending
        // them leaves it at 1.
        array.Last();
        const DynArray<int>& returned = prepend ? array.prepend(array) : array.append(array);
        // The returned reference is the argument, which here is the array itself.
        EXPECT_EQ(&returned, &array);
        EXPECT_EQ(contentsOf(array, e), "abab");
        EXPECT_EQ(cursorIndex(array), prepend ? 3u : 1u);
    }
}

TEST(DynArray, FailedGrowthLeavesTheArrayAsItWas) {
    using Insertion = std::function<void(DynArray<int>&, Letters&, const DynArray<int>&)>;
    const std::vector<std::pair<const char*, Insertion>> insertions = {
        {"append", [](auto& a, auto& e, auto&) { a.append(e['x']); }},
        {"prepend", [](auto& a, auto& e, auto&) { a.prepend(e['x']); }},
        {"prepend before b", [](auto& a, auto& e, auto&) { a.prepend(e['x'], e['b']); }},
        {"append array", [](auto& a, auto&, auto& xy) { a.append(xy); }},
        {"prepend array", [](auto& a, auto&, auto& xy) { a.prepend(xy); }},
        {"assignment", [](auto& a, auto&, auto& xy) { a = xy; }},
    };
    for (const auto& [name, insert] : insertions) {
        SCOPED_TRACE(name);
        Letters e;
        // Capacity 3 holding 3: every single or bulk insertion must grow, and assigning xy needs a
        // new slot array, so every form allocates.
        DynArray<int> array = build(e, "abc", 3);
        const DynArray<int> xy = build(e, "xy");
        array.Next();
        {
            slot_allocations::Recorder recorder;
            // Makes the allocation selected by the argument throw std::bad_alloc while this
            // recorder lives, so the insertion fails while allocating.
            recorder.failAllocation(1);
            EXPECT_THROW(insert(array, e, xy), std::bad_alloc);
        }
        // After the exception the contents and the cursor on b are as they were.
        EXPECT_EQ(contentsOf(array, e), "abc");
        EXPECT_EQ(array(), &e['b']);
        // A later append still succeeds, so the array remains usable after the failure.
        array.append(e['z']);
        EXPECT_EQ(contentsOf(array, e), "abcz");
    }
}

}  // namespace
