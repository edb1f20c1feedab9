/*
 * Tests a doubly linked List that stores element addresses, together with the LCursor cursors that
 * walk it and that the list keeps track of, so removals, clearing and destruction adjust them. The
 * contents helper reads a list in both directions and checks the ends and counts against each
 * other. Objects adds a letter equal in value to 'a' to show that searches match by address. Table
 * rows cover single operations, whole-list arguments, cursor repair after removal and
 * repositioning after removal; the later tests cover walking while removing, cursors with nothing
 * under them, and the order in which lists and cursors are destroyed.
 */
#include "List.h"

#include "Letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The twin equals 'a' in value but is never stored, so an address search
// must not find it.
constexpr char twin = 'z';
// Sets 'z' to the value of 'a', 0; the tables use 'z' only as a key that is searched for, never as
// a stored element.
struct Objects : Letters {
    Objects() { (*this)[twin] = (*this)['a']; }
};

// Appends in string order, so fill(l, o, "abc") reads back as "abc".
void fill(List<int>& l, Objects& o, const std::string& names) {
    for (char name : names)
        l.append(o[name]);
}

// The addresses front to back. Also checks that the backward links, the
// ends, Entries() and isEmpty() agree with them.
std::vector<int*> contents(const List<int>& l) {
    std::vector<int*> forward, backward;
    // A cursor made with false starts on the first element and one made with true starts on the
    // last. It tests true while on an element, and the postfix step returns before moving, so each
    // loop collects every address once.
    for (LCursor<int> c(l, false); c; c++)
        forward.push_back(c());
    for (LCursor<int> c(l, true); c; c--)
        backward.push_back(c());
    // Reversed so the backward walk can be compared element by element with the forward one.
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(l.Entries(), forward.size());
    EXPECT_EQ(l.isEmpty(), forward.empty());
    EXPECT_EQ(l.First(), forward.empty() ? nullptr : forward.front());
    EXPECT_EQ(l.Last(), forward.empty() ? nullptr : forward.back());
    return forward;
}

// ---- single operations: result and order ----

struct OperationCase {
    const char* name;
    const char* initial;
    // A captureless lambda converts to this function pointer, which the table relies on.
    int* (*apply)(List<int>& l, Objects& o);
    char result;  // the object returned, '-' for NULL
    const char* expected;
};

// The rows show the fallback placements. An anchor that is not stored sends prepend to the end and
// append to the front. A cursor that is off the elements or on another list does the same, as does
// an unattached cursor for prepend. Removing at such a cursor returns null and changes nothing.
const OperationCase operationCases[] = {
    {"prepend gives reverse order", "",
     [](List<int>& l, Objects& o) {
         l.prepend(o['a']);
         l.prepend(o['b']);
         return l.prepend(o['c']);
     },
     'c', "cba"},
    {"append keeps order", "",
     [](List<int>& l, Objects& o) { l.append(o['a']); l.append(o['b']); return l.append(o['c']); },
     'c', "abc"},
    {"removeFirst on empty", "", [](List<int>& l, Objects&) { return l.removeFirst(); }, '-', ""},
    {"removeLast on empty", "", [](List<int>& l, Objects&) { return l.removeLast(); }, '-', ""},
    {"First on empty", "", [](List<int>& l, Objects&) { return l.First(); }, '-', ""},
    {"Last on empty", "", [](List<int>& l, Objects&) { return l.Last(); }, '-', ""},
    {"removeFirst", "abc", [](List<int>& l, Objects&) { return l.removeFirst(); }, 'a', "bc"},
    {"removeLast", "abc", [](List<int>& l, Objects&) { return l.removeLast(); }, 'c', "ab"},
    {"removeFirst of only", "a", [](List<int>& l, Objects&) { return l.removeFirst(); }, 'a', ""},
    {"removeLast of only", "a", [](List<int>& l, Objects&) { return l.removeLast(); }, 'a', ""},
    {"find stored", "abc", [](List<int>& l, Objects& o) { return l.find(o['b']); }, 'b', "abc"},
    {"find equal value, not stored", "abc",
     [](List<int>& l, Objects& o) { return l.find(o[twin]); }, '-', "abc"},
    {"remove middle", "abc", [](List<int>& l, Objects& o) { return l.remove(o['b']); }, 'b', "ac"},
    {"remove first", "abc", [](List<int>& l, Objects& o) { return l.remove(o['a']); }, 'a', "bc"},
    {"remove last", "abc", [](List<int>& l, Objects& o) { return l.remove(o['c']); }, 'c', "ab"},
    {"remove equal value, not stored", "abc",
     [](List<int>& l, Objects& o) { return l.remove(o[twin]); }, '-', "abc"},
    {"remove finds the first occurrence", "aba",
     [](List<int>& l, Objects& o) { return l.remove(o['a']); }, 'a', "ba"},
    {"prepend before middle", "abc",
     [](List<int>& l, Objects& o) { return l.prepend(o['d'], o['b']); }, 'd', "adbc"},
    {"prepend before first", "ab",
     [](List<int>& l, Objects& o) { return l.prepend(o['d'], o['a']); }, 'd', "dab"},
    {"prepend before first occurrence", "baca",
     [](List<int>& l, Objects& o) { return l.prepend(o['d'], o['a']); }, 'd', "bdaca"},
    {"prepend where not stored goes last", "ab",
     [](List<int>& l, Objects& o) { return l.prepend(o['d'], o[twin]); }, 'd', "abd"},
    {"prepend where on empty", "",
     [](List<int>& l, Objects& o) { return l.prepend(o['d'], o['a']); }, 'd', "d"},
    {"append after middle", "abc",
     [](List<int>& l, Objects& o) { return l.append(o['d'], o['b']); }, 'd', "abdc"},
    {"append after last", "ab",
     [](List<int>& l, Objects& o) { return l.append(o['d'], o['b']); }, 'd', "abd"},
    {"append after first occurrence", "baca",
     [](List<int>& l, Objects& o) { return l.append(o['d'], o['a']); }, 'd', "badca"},
    {"append where not stored goes first", "ab",
     [](List<int>& l, Objects& o) { return l.append(o['d'], o[twin]); }, 'd', "dab"},
    {"append where on empty", "",
     [](List<int>& l, Objects& o) { return l.append(o['d'], o['a']); }, 'd', "d"},
    {"prepend at cursor", "abc",
     [](List<int>& l, Objects& o) {
         LCursor<int> c(l, false);
         // Next moves the cursor from a to b, so d goes in before b.
         c.Next();
         return l.prepend(o['d'], c);
     },
     'd', "adbc"},
    {"prepend at cursor on first", "abc",
     [](List<int>& l, Objects& o) { LCursor<int> c(l, false); return l.prepend(o['d'], c); },
     'd', "dabc"},
    {"prepend at cursor off the end goes last", "abc",
     [](List<int>& l, Objects& o) {
         LCursor<int> c(l, true);
         // From the last element, Next steps off the end.
         c.Next();
         return l.prepend(o['d'], c);
     },
     'd', "abcd"},
    {"prepend at cursor of another list goes last", "abc",
     [](List<int>& l, Objects& o) {
         // other also holds b, but its cursor names no node of l, so the insertion falls back to
         // the end.
         List<int> other;
         other.append(o['b']);
         LCursor<int> c(other, false);
         return l.prepend(o['d'], c);
     },
     'd', "abcd"},
    {"prepend at unattached cursor goes last", "abc",
     [](List<int>& l, Objects& o) { LCursor<int> c; return l.prepend(o['d'], c); }, 'd', "abcd"},
    {"append at cursor", "abc",
     [](List<int>& l, Objects& o) {
         LCursor<int> c(l, false);
         c.Next();
         return l.append(o['d'], c);
     },
     'd', "abdc"},
    {"append at cursor on last", "abc",
     [](List<int>& l, Objects& o) { LCursor<int> c(l, true); return l.append(o['d'], c); },
     'd', "abcd"},
    {"append at cursor off the end goes first", "abc",
     [](List<int>& l, Objects& o) {
         LCursor<int> c(l, false);
         // From the first element, Prev steps off the front.
         c.Prev();
         return l.append(o['d'], c);
     },
     'd', "dabc"},
    {"append at cursor of another list goes first", "abc",
     [](List<int>& l, Objects& o) {
         List<int> other;
         other.append(o['b']);
         LCursor<int> c(other, false);
         return l.append(o['d'], c);
     },
     'd', "dabc"},
    {"remove at cursor", "abc",
     [](List<int>& l, Objects&) { LCursor<int> c(l, true); return l.remove(c); }, 'c', "ab"},
    {"remove at cursor off the end", "abc",
     [](List<int>& l, Objects&) {
         LCursor<int> c(l, true);
         c.Next();
         return l.remove(c);
     },
     '-', "abc"},
    {"remove at cursor of another list", "abc",
     [](List<int>& l, Objects& o) {
         List<int> other;
         other.append(o['b']);
         LCursor<int> c(other, false);
         int* removed = l.remove(c);
         // A foreign cursor must also leave its own list alone.
         EXPECT_EQ(other.First(), o.at('b'));
         return removed;
     },
     '-', "abc"},
    {"remove at unattached cursor", "abc",
     [](List<int>& l, Objects&) { LCursor<int> c; return l.remove(c); }, '-', "abc"},
};

TEST(List, SingleOperations) {
    for (const OperationCase& test : operationCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> l;
        fill(l, o, test.initial);
        // o.at turns '-' into null, so rows that expect nothing compare against nullptr.
        EXPECT_EQ(test.apply(l, o), o.at(test.result));
        EXPECT_EQ(o.namesOf(contents(l)), test.expected);
    }
}

// ---- whole lists as arguments, including the list itself ----

struct ListArgumentCase {
    const char* name;
    const char* target;
    const char* argument;  // ignored when self
    bool self;
    // Selects the whole-list operation to apply.
    enum { Prepend, Append, Assign } operation;
    const char* expected;
};

// Passing the list itself doubles it for prepend and append and leaves it unchanged for
// assignment. An empty argument leaves prepend and append unchanged, and assignment replaces the
// old contents.
const ListArgumentCase listArgumentCases[] = {
    {"prepend list", "bc", "ef", false, ListArgumentCase::Prepend, "efbc"},
    {"append list", "bc", "ef", false, ListArgumentCase::Append, "bcef"},
    {"prepend empty list", "bc", "", false, ListArgumentCase::Prepend, "bc"},
    {"append empty list", "bc", "", false, ListArgumentCase::Append, "bc"},
    {"prepend to empty", "", "ef", false, ListArgumentCase::Prepend, "ef"},
    {"append to empty", "", "ef", false, ListArgumentCase::Append, "ef"},
    {"assign", "bcd", "ef", false, ListArgumentCase::Assign, "ef"},
    {"assign empty", "bcd", "", false, ListArgumentCase::Assign, ""},
    {"prepend itself doubles", "bc", "", true, ListArgumentCase::Prepend, "bcbc"},
    {"append itself doubles", "bc", "", true, ListArgumentCase::Append, "bcbc"},
    {"prepend itself, one element", "b", "", true, ListArgumentCase::Prepend, "bb"},
    {"append itself, one element", "b", "", true, ListArgumentCase::Append, "bb"},
    {"prepend itself, empty", "", "", true, ListArgumentCase::Prepend, ""},
    {"append itself, empty", "", "", true, ListArgumentCase::Append, ""},
    {"assign itself", "bc", "", true, ListArgumentCase::Assign, "bc"},
};

TEST(List, WholeListArguments) {
    for (const ListArgumentCase& test : listArgumentCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> target, other;
        fill(target, o, test.target);
        fill(other, o, test.argument);
        // With self set, the argument is the target itself, so the operation reads the list it is
        // changing.
        const List<int>& argument = test.self ? target : other;
        switch (test.operation) {
        case ListArgumentCase::Prepend:
            // Prepend and append return the argument list; assignment returns the target.
            EXPECT_EQ(&target.prepend(argument), &argument);
            break;
        case ListArgumentCase::Append:
            EXPECT_EQ(&target.append(argument), &argument);
            break;
        case ListArgumentCase::Assign:
            EXPECT_EQ(&(target = argument), &target);
            break;
        }
        EXPECT_EQ(o.namesOf(contents(target)), test.expected);
        if (!test.self) {
            // The argument list must be left unchanged.
            EXPECT_EQ(o.namesOf(contents(other)), test.argument);
        }
    }
}

TEST(List, SelfAssignmentKeepsCursors) {
    Objects o;
    List<int> l;
    fill(l, o, "abc");
    LCursor<int> c(l, false);
    c.Next();
    List<int>& alias = l;
    // Self-assignment must not clear the list: clearing leaves cursors on nothing (see the
    // clearing test), whereas here c stays on b and steps to c.
    l = alias;
    EXPECT_EQ(c(), o.at('b'));
    EXPECT_EQ(c.Next(), o.at('c'));
}

TEST(List, CopiesShareElements) {
    Objects o;
    List<int> source;
    fill(source, o, "abc");
    LCursor<int> onSource(source, false);
    {
        // The copy holds the same addresses in nodes of its own, so removing from it leaves the
        // source and its cursor intact.
        List<int> copy(source);
        EXPECT_EQ(o.namesOf(contents(copy)), "abc");
        EXPECT_EQ(copy.removeFirst(), o.at('a'));
        EXPECT_EQ(o.namesOf(contents(source)), "abc");
        EXPECT_EQ(onSource(), o.at('a'));

        List<int> assigned;
        fill(assigned, o, "de");
        // Assignment replaces "de" with the source's addresses, again in separate nodes.
        assigned = source;
        EXPECT_EQ(o.namesOf(contents(assigned)), "abc");
        EXPECT_EQ(assigned.removeLast(), o.at('c'));
        EXPECT_EQ(o.namesOf(contents(source)), "abc");
    }
    // Copies carry no cursors: destroying them leaves the source's cursor be.
    EXPECT_EQ(onSource(), o.at('a'));
    EXPECT_EQ(onSource.Next(), o.at('b'));
}

// ---- cursor repair after a removal, with a cursor pair at every element ----

struct RepairCase {
    const char* name;
    const char* list;
    // The removal under test; atRemoved matters only to removeAtCursor, and the other removals
    // ignore it.
    int* (*remove)(List<int>& l, Objects& o, LCursor<int>& atRemoved);
    char removed;
    char at;    // where a cursor on the removed element points right after
    char next;  // its first Next()
    char prev;  // its first Prev(), instead
};

using Removal = int* (*)(List<int>& l, Objects& o, LCursor<int>& atRemoved);
const Removal removeFirst = [](List<int>& l, Objects&, LCursor<int>&) { return l.removeFirst(); };
const Removal removeLast = [](List<int>& l, Objects&, LCursor<int>&) { return l.removeLast(); };
const Removal removeB = [](List<int>& l, Objects& o, LCursor<int>&) { return l.remove(o['b']); };
const Removal removeA = [](List<int>& l, Objects& o, LCursor<int>&) { return l.remove(o['a']); };
const Removal removeAtCursor = [](List<int>& l, Objects&, LCursor<int>& c) { return l.remove(c); };

// After the removal, a cursor that was on the removed element shows the next element, or the
// previous one when the last was removed. Its first step toward that element returns the element
// itself, and a step the other way returns the removed element's other neighbour: removing a from
// "abc" leaves it showing b, with Next giving b and Prev giving null.
const RepairCase repairCases[] = {
    {"removeFirst", "abc", removeFirst, 'a', 'b', 'b', '-'},
    {"removeLast", "abc", removeLast, 'c', 'b', '-', 'b'},
    {"remove middle", "abc", removeB, 'b', 'c', 'c', 'a'},
    {"remove at cursor, first", "abc", removeAtCursor, 'a', 'b', 'b', '-'},
    {"remove at cursor, middle", "abc", removeAtCursor, 'b', 'c', 'c', 'a'},
    {"remove at cursor, last", "abc", removeAtCursor, 'c', 'b', '-', 'b'},
    {"removeFirst of only", "a", removeFirst, 'a', '-', '-', '-'},
    {"removeLast of only", "a", removeLast, 'a', '-', '-', '-'},
    {"remove only", "a", removeA, 'a', '-', '-', '-'},
    {"remove at cursor, only", "a", removeAtCursor, 'a', '-', '-', '-'},
};

TEST(List, RemovalRepairsEveryCursor) {
    for (const RepairCase& test : repairCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> l;
        const std::string all = test.list;
        fill(l, o, all);

        // forward[i] will step with Next(), backward[i] with Prev().
        std::vector<std::unique_ptr<LCursor<int>>> forward, backward;
        // Two separate cursors per element, each placed by stepping i times from the first, so
        // Next and Prev can each be checked from the same untouched position.
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (auto* cursors : {&forward, &backward}) {
                cursors->push_back(std::make_unique<LCursor<int>>(l, false));
                for (std::size_t k = 0; k < i; ++k)
                    cursors->back()->Next();
            }
        }
        // The letters in each list are distinct, so find gives the single position removed.
        const std::size_t removedAt = all.find(test.removed);
        // Copied before the removal, so it is also a registered cursor on the removed element; it
        // is what remove(c) receives.
        LCursor<int> atRemoved(*forward[removedAt]);

        EXPECT_EQ(test.remove(l, o, atRemoved), o.at(test.removed));

        std::string remaining = all;
        remaining.erase(removedAt, 1);
        EXPECT_EQ(o.namesOf(contents(l)), remaining);
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i]);
            if (i == removedAt) {
                // forward[i] and backward[i] were on the removed element, so they show the
                // repaired position and the pending step.
                EXPECT_EQ(o.nameOf((*forward[i])()), test.at);
                EXPECT_EQ(o.nameOf(forward[i]->Next()), test.next);
                EXPECT_EQ(o.nameOf(backward[i]->Prev()), test.prev);
                continue;
            }
            // Cursors elsewhere neither move nor skip.
            const std::size_t position = remaining.find(all[i]);
            // Cursors on kept elements step to their neighbours in the remaining list, with '-'
            // past either end.
            const char following = position + 1 < remaining.size() ? remaining[position + 1] : '-';
            const char preceding = position > 0 ? remaining[position - 1] : '-';
            EXPECT_EQ(o.nameOf((*forward[i])()), all[i]);
            EXPECT_EQ(o.nameOf(forward[i]->Next()), following);
            EXPECT_EQ(o.nameOf(backward[i]->Prev()), preceding);
        }
    }
}

TEST(List, CopiedCursorDropsThePendingStepAssignedOneKeepsIt) {
    Objects o;
    List<int> l;
    fill(l, o, "abc");
    LCursor<int> c(l, false);
    c.Next();
    // Removing at c, which sat on b, leaves c showing the element after it with a forward step
    // pending.
    ASSERT_EQ(l.remove(c), o.at('b'));

    // Copy construction takes the position but not the pending step, so its Next moves past c to
    // the end.
    LCursor<int> copied(c);
    LCursor<int> assigned;
    // Assignment keeps the pending step, so its Next returns c.
    assigned = c;
    EXPECT_EQ(copied(), o.at('c'));
    EXPECT_EQ(assigned(), o.at('c'));
    EXPECT_EQ(copied.Next(), nullptr);
    EXPECT_EQ(assigned.Next(), o.at('c'));
    EXPECT_EQ(c.Next(), o.at('c'));
}

// A cursor left in a gap by a removal and then put back on an element by
// First(), Last() or a list assignment must step from there as usual: the
// repositioning clears the pending step.
struct RepositionCase {
    const char* name;
    char removed;  // the element the cursor was on, removed from "abc"
    int* (*reposition)(LCursor<int>& c, List<int>& l);
    char at;  // where the repositioning puts the cursor
    bool forward;
    char stepped;  // then Next() (forward) or Prev(); '-' for NULL
};

using Reposition = int* (*)(LCursor<int>& c, List<int>& l);
const Reposition first = [](LCursor<int>& c, List<int>&) { return c.First(); };
const Reposition last = [](LCursor<int>& c, List<int>&) { return c.Last(); };
// Assigning the list reattaches the cursor at the list's first element; the call operator then
// reads where it is.
const Reposition assignList = [](LCursor<int>& c, List<int>& l) { return (c = l)(); };

const RepositionCase repositionCases[] = {
    {"First after a step ahead", 'a', first, 'b', true, 'c'},
    {"First after a step back", 'c', first, 'a', false, '-'},
    {"Last after a step back", 'c', last, 'b', false, 'a'},
    {"Last after a step ahead", 'a', last, 'c', true, '-'},
    {"list assigned after a step ahead", 'a', assignList, 'b', true, 'c'},
    {"list assigned after a step back", 'c', assignList, 'a', false, '-'},
};

TEST(List, RepositioningClearsThePendingStep) {
    for (const RepositionCase& test : repositionCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> l;
        fill(l, o, "abc");
        LCursor<int> c(l, false);
        // Steps from a up to the element to be removed: no steps for a, two for c.
        for (char k = 'a'; k < test.removed; ++k)
            c.Next();
        ASSERT_EQ(l.remove(c), o.at(test.removed));
        // Removing a leaves a step ahead pending and removing c a step back. The repositioning
        // must drop it, so "First after a step ahead" lands on b and the following Next gives c,
        // not b again.
        EXPECT_EQ(o.nameOf(test.reposition(c, l)), test.at);
        EXPECT_EQ(o.nameOf(test.forward ? c.Next() : c.Prev()), test.stepped);
    }
}

// ---- walking while removing at the cursor ----

struct WalkCase {
    const char* name;
    int size;
    bool backward;
    // Decides from an element's stored value, which is its letter's place, so "even" means a, c
    // and e.
    bool (*unwanted)(int value);
};

const WalkCase walkCases[] = {
    {"empty", 0, false, [](int) { return true; }},
    {"remove all", 5, false, [](int) { return true; }},
    {"remove none", 5, false, [](int) { return false; }},
    {"remove even", 5, false, [](int v) { return v % 2 == 0; }},
    {"remove odd", 5, false, [](int v) { return v % 2 == 1; }},
    {"remove only", 1, false, [](int) { return true; }},
    {"remove all, backward", 5, true, [](int) { return true; }},
    {"remove even, backward", 5, true, [](int v) { return v % 2 == 0; }},
    {"remove odd, backward", 5, true, [](int v) { return v % 2 == 1; }},
};

TEST(List, PostfixWalkRemovingAtCursorVisitsEveryElementOnce) {
    for (const WalkCase& test : walkCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> l;
        std::string all, kept;
        for (int i = 0; i < test.size; ++i) {
            const char name = static_cast<char>('a' + i);
            all += name;
            // kept collects the letters the predicate spares, which are the contents expected
            // after the walk.
            if (!test.unwanted(o[name]))
                kept += name;
        }
        fill(l, o, all);

        std::string visited;
        // The postfix step runs after each removal. The removal leaves a step pending toward the
        // neighbour, so the step lands on that neighbour instead of skipping it, and every element
        // is visited once in either direction.
        for (LCursor<int> c(l, test.backward); c; test.backward ? c-- : c++) {
            visited += o.nameOf(c());
            if (test.unwanted(*c())) {
                // visited.back() is the element just read, so the removal must return it.
                EXPECT_EQ(l.remove(c), o.at(visited.back()));
            }
        }
        EXPECT_EQ(visited, test.backward ? std::string(all.rbegin(), all.rend()) : all);
        EXPECT_EQ(o.namesOf(contents(l)), kept);
    }
}

// ---- cursors without elements, and lifetimes ----

TEST(List, ClearingLeavesCursorsAttachedAndPointingAtNothing) {
    Objects o;
    for (bool byAssignment : {false, true}) {
        SCOPED_TRACE(byAssignment ? "assignment" : "removeAll");
        List<int> l, replacement;
        fill(l, o, "abc");
        fill(replacement, o, "de");
        LCursor<int> c(l, false);
        c.Next();
        // Assignment replaces abc with de and removeAll empties the list; either way c stays
        // attached with nothing under it.
        if (byAssignment)
            l = replacement;
        else
            l.removeAll();
        EXPECT_TRUE(!c);
        EXPECT_EQ(static_cast<void*>(c), nullptr);
        EXPECT_EQ(c(), nullptr);
        EXPECT_EQ(c.Next(), nullptr);
        EXPECT_EQ(c.Prev(), nullptr);
        // Removing at such a cursor returns null and does nothing.
        EXPECT_EQ(l.remove(c), nullptr);
        // Refilled after removeAll so that First has an element to find.
        if (!byAssignment)
            fill(l, o, "f");
        // Still attached: it finds the list's elements and is repaired.
        int* front = byAssignment ? o.at('d') : o.at('f');
        EXPECT_EQ(c.First(), front);
        EXPECT_EQ(l.removeFirst(), front);
        // Removing the element under c repairs the cursor: after the assignment it moves from d to
        // e, while removing the single f leaves it on nothing.
        EXPECT_EQ(c(), byAssignment ? o.at('e') : nullptr);
    }
}

TEST(List, CursorBasics) {
    Objects o;
    List<int> l, empty;
    fill(l, o, "abc");

    LCursor<int> unattached;
    // A default-constructed cursor belongs to no list, so every move yields null.
    EXPECT_TRUE(!unattached);
    EXPECT_EQ(static_cast<void*>(unattached), nullptr);
    EXPECT_EQ(unattached.First(), nullptr);
    EXPECT_EQ(unattached.Last(), nullptr);
    EXPECT_EQ(unattached.Next(), nullptr);
    EXPECT_EQ(unattached.Prev(), nullptr);

    LCursor<int> fromLast(l, true);
    EXPECT_EQ(fromLast(), o.at('c'));
    EXPECT_FALSE(!fromLast);
    EXPECT_NE(static_cast<void*>(fromLast), nullptr);
    // Postfix -- returns c and moves to b. Prefix -- then reaches a, the next step falls off the
    // front, and a postfix step from there returns null.
    EXPECT_EQ(fromLast--, o.at('c'));
    EXPECT_EQ(--fromLast, o.at('a'));
    EXPECT_EQ(--fromLast, nullptr);
    EXPECT_EQ(fromLast--, nullptr);
    // Last and First still work from off the elements, while ++ from the last element falls off
    // the end.
    EXPECT_EQ(fromLast.Last(), o.at('c'));
    EXPECT_EQ(++fromLast, nullptr);
    EXPECT_EQ(fromLast.First(), o.at('a'));

    LCursor<int> onEmpty(empty, false);
    EXPECT_TRUE(!onEmpty);
    EXPECT_EQ(onEmpty.Last(), nullptr);

    LCursor<int> assigned;
    assigned = l;
    EXPECT_EQ(assigned(), o.at('a'));
    assigned.Last();
    assigned = l;  // the same list again: back to the first element
    EXPECT_EQ(assigned(), o.at('a'));
    assigned = empty;
    EXPECT_TRUE(!assigned);
    // Assigning from a cursor takes its list and its position, a.
    assigned = fromLast;
    EXPECT_EQ(assigned(), o.at('a'));
    // Assigned onto l's chain: a removal repairs it.
    l.removeFirst();
    EXPECT_EQ(assigned(), o.at('b'));
}

TEST(List, ListDestroyedBeforeItsCursors) {
    Objects o;
    auto l = std::make_unique<List<int>>();
    fill(*l, o, "abc");
    // offEnd steps past c, so one cursor is off the elements when the list goes.
    LCursor<int> atFirst(*l, false), atLast(*l, true), offEnd(*l, true);
    offEnd.Next();
    // moved starts as a copy of atFirst on l and is then assigned to other, which takes it off l.
    LCursor<int> moved(atFirst);
    List<int> other;
    fill(other, o, "d");
    moved = other;

    // Destroying the list detaches its cursors: they read null, every move returns null, and
    // another list's remove ignores them.
    l.reset();
    for (LCursor<int>* c : {&atFirst, &atLast, &offEnd}) {
        EXPECT_TRUE(!*c);
        EXPECT_EQ(c->Next(), nullptr);
        EXPECT_EQ(c->Prev(), nullptr);
        EXPECT_EQ(c->First(), nullptr);
        EXPECT_EQ(c->Last(), nullptr);
        EXPECT_EQ(other.remove(*c), nullptr);
    }
    // A cursor that had moved to another list is not touched.
    EXPECT_EQ(moved(), o.at('d'));
    // Reattached, a cursor works on its new list as any other.
    atFirst = other;
    EXPECT_EQ(atFirst(), o.at('d'));
    // Removing d, the only element, leaves both cursors that were on it pointing at nothing.
    EXPECT_EQ(other.remove(atFirst), o.at('d'));
    EXPECT_TRUE(!atFirst);
    EXPECT_TRUE(!moved);
}

TEST(List, CursorsDestroyedBeforeTheirList) {
    // Three cursors on one element; the chain holds them as 2, 1, 0 (head
    // first). Destroying each position must leave a chain the list can walk.
    for (int destroyed = 0; destroyed < 3; ++destroyed) {
        SCOPED_TRACE(destroyed);
        Objects o;
        List<int> l;
        fill(l, o, "abc");
        std::unique_ptr<LCursor<int>> cursors[3];
        for (auto& c : cursors) {
            // Each cursor moves to b, so three cursors share one element.
            c = std::make_unique<LCursor<int>>(l, false);
            c->Next();
        }
        // Destroys one cursor before any removal, taking a different position in the chain on each
        // pass.
        cursors[destroyed].reset();
        // The removal walks the remaining chain and moves each surviving cursor to c.
        EXPECT_EQ(l.remove(o['b']), o.at('b'));
        for (auto& c : cursors) {
            if (c) {
                EXPECT_EQ((*c)(), o.at('c'));
            }
        }
        // Clearing walks the chain again and leaves the surviving cursors on nothing.
        l.removeAll();
        for (auto& c : cursors) {
            if (c) {
                EXPECT_TRUE(!*c);
            }
        }
    }
}

}  // namespace
