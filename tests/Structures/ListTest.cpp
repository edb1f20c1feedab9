#include "List.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The objects the lists refer to; e[6] equals e[0] in value but is never
// stored, so an address search must not find it.
struct Objects {
    int e[7] = {0, 1, 2, 3, 4, 5, 0};
    int* at(int i) { return i < 0 ? nullptr : &e[i]; }
    std::vector<int*> addresses(const std::vector<int>& indices) {
        std::vector<int*> result;
        for (int i : indices)
            result.push_back(&e[i]);
        return result;
    }
};
constexpr int twin = 6;

void fill(List<int>& l, Objects& o, const std::vector<int>& indices) {
    for (int i : indices)
        l.append(o.e[i]);
}

// The addresses front to back. Also checks that the backward links, the
// ends, Entries() and isEmpty() agree with them.
std::vector<int*> contents(const List<int>& l) {
    std::vector<int*> forward, backward;
    for (LCursor<int> c(l, false); c; c++)
        forward.push_back(c());
    for (LCursor<int> c(l, true); c; c--)
        backward.push_back(c());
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
    std::vector<int> initial;
    int* (*apply)(List<int>& l, Objects& o);
    int result;  // index of the address returned, -1 for NULL
    std::vector<int> expected;
};

const OperationCase operationCases[] = {
    {"prepend gives reverse order", {},
     [](List<int>& l, Objects& o) { l.prepend(o.e[0]); l.prepend(o.e[1]); return l.prepend(o.e[2]); },
     2, {2, 1, 0}},
    {"append keeps order", {},
     [](List<int>& l, Objects& o) { l.append(o.e[0]); l.append(o.e[1]); return l.append(o.e[2]); },
     2, {0, 1, 2}},
    {"removeFirst on empty", {}, [](List<int>& l, Objects&) { return l.removeFirst(); }, -1, {}},
    {"removeLast on empty", {}, [](List<int>& l, Objects&) { return l.removeLast(); }, -1, {}},
    {"First on empty", {}, [](List<int>& l, Objects&) { return l.First(); }, -1, {}},
    {"Last on empty", {}, [](List<int>& l, Objects&) { return l.Last(); }, -1, {}},
    {"removeFirst", {0, 1, 2}, [](List<int>& l, Objects&) { return l.removeFirst(); }, 0, {1, 2}},
    {"removeLast", {0, 1, 2}, [](List<int>& l, Objects&) { return l.removeLast(); }, 2, {0, 1}},
    {"removeFirst of only", {0}, [](List<int>& l, Objects&) { return l.removeFirst(); }, 0, {}},
    {"removeLast of only", {0}, [](List<int>& l, Objects&) { return l.removeLast(); }, 0, {}},
    {"find stored", {0, 1, 2}, [](List<int>& l, Objects& o) { return l.find(o.e[1]); }, 1, {0, 1, 2}},
    {"find equal value, not stored", {0, 1, 2},
     [](List<int>& l, Objects& o) { return l.find(o.e[twin]); }, -1, {0, 1, 2}},
    {"remove middle", {0, 1, 2}, [](List<int>& l, Objects& o) { return l.remove(o.e[1]); }, 1, {0, 2}},
    {"remove first", {0, 1, 2}, [](List<int>& l, Objects& o) { return l.remove(o.e[0]); }, 0, {1, 2}},
    {"remove last", {0, 1, 2}, [](List<int>& l, Objects& o) { return l.remove(o.e[2]); }, 2, {0, 1}},
    {"remove equal value, not stored", {0, 1, 2},
     [](List<int>& l, Objects& o) { return l.remove(o.e[twin]); }, -1, {0, 1, 2}},
    {"remove finds the first occurrence", {0, 1, 0},
     [](List<int>& l, Objects& o) { return l.remove(o.e[0]); }, 0, {1, 0}},
    {"prepend before middle", {0, 1, 2},
     [](List<int>& l, Objects& o) { return l.prepend(o.e[3], o.e[1]); }, 3, {0, 3, 1, 2}},
    {"prepend before first", {0, 1},
     [](List<int>& l, Objects& o) { return l.prepend(o.e[3], o.e[0]); }, 3, {3, 0, 1}},
    {"prepend before first occurrence", {1, 0, 2, 0},
     [](List<int>& l, Objects& o) { return l.prepend(o.e[3], o.e[0]); }, 3, {1, 3, 0, 2, 0}},
    {"prepend where not stored goes last", {0, 1},
     [](List<int>& l, Objects& o) { return l.prepend(o.e[3], o.e[twin]); }, 3, {0, 1, 3}},
    {"prepend where on empty", {},
     [](List<int>& l, Objects& o) { return l.prepend(o.e[3], o.e[0]); }, 3, {3}},
    {"append after middle", {0, 1, 2},
     [](List<int>& l, Objects& o) { return l.append(o.e[3], o.e[1]); }, 3, {0, 1, 3, 2}},
    {"append after last", {0, 1},
     [](List<int>& l, Objects& o) { return l.append(o.e[3], o.e[1]); }, 3, {0, 1, 3}},
    {"append after first occurrence", {1, 0, 2, 0},
     [](List<int>& l, Objects& o) { return l.append(o.e[3], o.e[0]); }, 3, {1, 0, 3, 2, 0}},
    {"append where not stored goes first", {0, 1},
     [](List<int>& l, Objects& o) { return l.append(o.e[3], o.e[twin]); }, 3, {3, 0, 1}},
    {"append where on empty", {},
     [](List<int>& l, Objects& o) { return l.append(o.e[3], o.e[0]); }, 3, {3}},
    {"prepend at cursor", {0, 1, 2},
     [](List<int>& l, Objects& o) { LCursor<int> c(l, false); c.Next(); return l.prepend(o.e[3], c); },
     3, {0, 3, 1, 2}},
    {"prepend at cursor on first", {0, 1, 2},
     [](List<int>& l, Objects& o) { LCursor<int> c(l, false); return l.prepend(o.e[3], c); },
     3, {3, 0, 1, 2}},
    {"prepend at cursor off the end goes last", {0, 1, 2},
     [](List<int>& l, Objects& o) { LCursor<int> c(l, true); c.Next(); return l.prepend(o.e[3], c); },
     3, {0, 1, 2, 3}},
    {"prepend at cursor of another list goes last", {0, 1, 2},
     [](List<int>& l, Objects& o) {
         List<int> other;
         other.append(o.e[1]);
         LCursor<int> c(other, false);
         return l.prepend(o.e[3], c);
     },
     3, {0, 1, 2, 3}},
    {"prepend at unattached cursor goes last", {0, 1, 2},
     [](List<int>& l, Objects& o) { LCursor<int> c; return l.prepend(o.e[3], c); }, 3, {0, 1, 2, 3}},
    {"append at cursor", {0, 1, 2},
     [](List<int>& l, Objects& o) { LCursor<int> c(l, false); c.Next(); return l.append(o.e[3], c); },
     3, {0, 1, 3, 2}},
    {"append at cursor on last", {0, 1, 2},
     [](List<int>& l, Objects& o) { LCursor<int> c(l, true); return l.append(o.e[3], c); },
     3, {0, 1, 2, 3}},
    {"append at cursor off the end goes first", {0, 1, 2},
     [](List<int>& l, Objects& o) { LCursor<int> c(l, false); c.Prev(); return l.append(o.e[3], c); },
     3, {3, 0, 1, 2}},
    {"append at cursor of another list goes first", {0, 1, 2},
     [](List<int>& l, Objects& o) {
         List<int> other;
         other.append(o.e[1]);
         LCursor<int> c(other, false);
         return l.append(o.e[3], c);
     },
     3, {3, 0, 1, 2}},
    {"remove at cursor", {0, 1, 2},
     [](List<int>& l, Objects&) { LCursor<int> c(l, true); return l.remove(c); }, 2, {0, 1}},
    {"remove at cursor off the end", {0, 1, 2},
     [](List<int>& l, Objects&) { LCursor<int> c(l, true); c.Next(); return l.remove(c); }, -1, {0, 1, 2}},
    {"remove at cursor of another list", {0, 1, 2},
     [](List<int>& l, Objects& o) {
         List<int> other;
         other.append(o.e[1]);
         LCursor<int> c(other, false);
         int* removed = l.remove(c);
         EXPECT_EQ(other.First(), &o.e[1]);
         return removed;
     },
     -1, {0, 1, 2}},
    {"remove at unattached cursor", {0, 1, 2},
     [](List<int>& l, Objects&) { LCursor<int> c; return l.remove(c); }, -1, {0, 1, 2}},
};

TEST(List, SingleOperations) {
    for (const OperationCase& test : operationCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> l;
        fill(l, o, test.initial);
        EXPECT_EQ(test.apply(l, o), o.at(test.result));
        EXPECT_EQ(contents(l), o.addresses(test.expected));
    }
}

// ---- whole lists as arguments, including the list itself ----

struct ListArgumentCase {
    const char* name;
    std::vector<int> target;
    std::vector<int> argument;  // ignored when self
    bool self;
    enum { Prepend, Append, Assign } operation;
    std::vector<int> expected;
};

const ListArgumentCase listArgumentCases[] = {
    {"prepend list", {1, 2}, {4, 5}, false, ListArgumentCase::Prepend, {4, 5, 1, 2}},
    {"append list", {1, 2}, {4, 5}, false, ListArgumentCase::Append, {1, 2, 4, 5}},
    {"prepend empty list", {1, 2}, {}, false, ListArgumentCase::Prepend, {1, 2}},
    {"append empty list", {1, 2}, {}, false, ListArgumentCase::Append, {1, 2}},
    {"prepend to empty", {}, {4, 5}, false, ListArgumentCase::Prepend, {4, 5}},
    {"append to empty", {}, {4, 5}, false, ListArgumentCase::Append, {4, 5}},
    {"assign", {1, 2, 3}, {4, 5}, false, ListArgumentCase::Assign, {4, 5}},
    {"assign empty", {1, 2, 3}, {}, false, ListArgumentCase::Assign, {}},
    {"prepend itself doubles", {1, 2}, {}, true, ListArgumentCase::Prepend, {1, 2, 1, 2}},
    {"append itself doubles", {1, 2}, {}, true, ListArgumentCase::Append, {1, 2, 1, 2}},
    {"prepend itself, one element", {1}, {}, true, ListArgumentCase::Prepend, {1, 1}},
    {"append itself, one element", {1}, {}, true, ListArgumentCase::Append, {1, 1}},
    {"prepend itself, empty", {}, {}, true, ListArgumentCase::Prepend, {}},
    {"append itself, empty", {}, {}, true, ListArgumentCase::Append, {}},
    {"assign itself", {1, 2}, {}, true, ListArgumentCase::Assign, {1, 2}},
};

TEST(List, WholeListArguments) {
    for (const ListArgumentCase& test : listArgumentCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> target, other;
        fill(target, o, test.target);
        fill(other, o, test.argument);
        const List<int>& argument = test.self ? target : other;
        switch (test.operation) {
        case ListArgumentCase::Prepend:
            EXPECT_EQ(&target.prepend(argument), &argument);
            break;
        case ListArgumentCase::Append:
            EXPECT_EQ(&target.append(argument), &argument);
            break;
        case ListArgumentCase::Assign:
            EXPECT_EQ(&(target = argument), &target);
            break;
        }
        EXPECT_EQ(contents(target), o.addresses(test.expected));
        if (!test.self) {
            EXPECT_EQ(contents(other), o.addresses(test.argument));
        }
    }
}

TEST(List, SelfAssignmentKeepsCursors) {
    Objects o;
    List<int> l;
    fill(l, o, {0, 1, 2});
    LCursor<int> c(l, false);
    c.Next();
    List<int>& alias = l;
    l = alias;
    EXPECT_EQ(c(), &o.e[1]);
    EXPECT_EQ(c.Next(), &o.e[2]);
}

TEST(List, CopiesShareElements) {
    Objects o;
    List<int> source;
    fill(source, o, {0, 1, 2});
    LCursor<int> onSource(source, false);
    {
        List<int> copy(source);
        EXPECT_EQ(contents(copy), o.addresses({0, 1, 2}));
        EXPECT_EQ(copy.removeFirst(), &o.e[0]);
        EXPECT_EQ(contents(source), o.addresses({0, 1, 2}));
        EXPECT_EQ(onSource(), &o.e[0]);

        List<int> assigned;
        fill(assigned, o, {3, 4});
        assigned = source;
        EXPECT_EQ(contents(assigned), o.addresses({0, 1, 2}));
        EXPECT_EQ(assigned.removeLast(), &o.e[2]);
        EXPECT_EQ(contents(source), o.addresses({0, 1, 2}));
    }
    // Copies carry no cursors: destroying them leaves the source's cursor be.
    EXPECT_EQ(onSource(), &o.e[0]);
    EXPECT_EQ(onSource.Next(), &o.e[1]);
}

// ---- cursor repair after a removal, with a cursor pair at every element ----

struct RepairCase {
    const char* name;
    int size;  // the list is e[0] .. e[size - 1]
    int* (*remove)(List<int>& l, Objects& o, LCursor<int>& atRemoved);
    int removed;
    int at;    // where a cursor on the removed element points right after
    int next;  // its first Next()
    int prev;  // its first Prev(), instead
};

const RepairCase repairCases[] = {
    {"removeFirst", 3, [](List<int>& l, Objects&, LCursor<int>&) { return l.removeFirst(); }, 0, 1, 1, -1},
    {"removeLast", 3, [](List<int>& l, Objects&, LCursor<int>&) { return l.removeLast(); }, 2, 1, -1, 1},
    {"remove middle", 3, [](List<int>& l, Objects& o, LCursor<int>&) { return l.remove(o.e[1]); }, 1, 2, 2, 0},
    {"remove at cursor, first", 3, [](List<int>& l, Objects&, LCursor<int>& c) { return l.remove(c); }, 0, 1, 1, -1},
    {"remove at cursor, middle", 3, [](List<int>& l, Objects&, LCursor<int>& c) { return l.remove(c); }, 1, 2, 2, 0},
    {"remove at cursor, last", 3, [](List<int>& l, Objects&, LCursor<int>& c) { return l.remove(c); }, 2, 1, -1, 1},
    {"removeFirst of only", 1, [](List<int>& l, Objects&, LCursor<int>&) { return l.removeFirst(); }, 0, -1, -1, -1},
    {"removeLast of only", 1, [](List<int>& l, Objects&, LCursor<int>&) { return l.removeLast(); }, 0, -1, -1, -1},
    {"remove only", 1, [](List<int>& l, Objects& o, LCursor<int>&) { return l.remove(o.e[0]); }, 0, -1, -1, -1},
    {"remove at cursor, only", 1, [](List<int>& l, Objects&, LCursor<int>& c) { return l.remove(c); }, 0, -1, -1, -1},
};

TEST(List, RemovalRepairsEveryCursor) {
    for (const RepairCase& test : repairCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> l;
        std::vector<int> all;
        for (int i = 0; i < test.size; ++i)
            all.push_back(i);
        fill(l, o, all);

        // forward[i] will step with Next(), backward[i] with Prev().
        std::vector<std::unique_ptr<LCursor<int>>> forward, backward;
        for (int i = 0; i < test.size; ++i) {
            for (auto* cursors : {&forward, &backward}) {
                cursors->push_back(std::make_unique<LCursor<int>>(l, false));
                for (int k = 0; k < i; ++k)
                    cursors->back()->Next();
            }
        }
        LCursor<int> atRemoved(*forward[test.removed]);

        EXPECT_EQ(test.remove(l, o, atRemoved), &o.e[test.removed]);

        std::vector<int> remaining = all;
        remaining.erase(remaining.begin() + test.removed);
        EXPECT_EQ(contents(l), o.addresses(remaining));
        for (int i = 0; i < test.size; ++i) {
            SCOPED_TRACE(i);
            if (i == test.removed) {
                EXPECT_EQ((*forward[i])(), o.at(test.at));
                EXPECT_EQ(forward[i]->Next(), o.at(test.next));
                EXPECT_EQ(backward[i]->Prev(), o.at(test.prev));
                continue;
            }
            // Cursors elsewhere neither move nor skip.
            auto position = std::find(remaining.begin(), remaining.end(), i) - remaining.begin();
            int following = position + 1 < static_cast<long>(remaining.size()) ? remaining[position + 1] : -1;
            int preceding = position > 0 ? remaining[position - 1] : -1;
            EXPECT_EQ((*forward[i])(), &o.e[i]);
            EXPECT_EQ(forward[i]->Next(), o.at(following));
            EXPECT_EQ(backward[i]->Prev(), o.at(preceding));
        }
    }
}

TEST(List, CopiedCursorDropsThePendingStepAssignedOneKeepsIt) {
    Objects o;
    List<int> l;
    fill(l, o, {0, 1, 2});
    LCursor<int> c(l, false);
    c.Next();
    ASSERT_EQ(l.remove(c), &o.e[1]);

    LCursor<int> copied(c);
    LCursor<int> assigned;
    assigned = c;
    EXPECT_EQ(copied(), &o.e[2]);
    EXPECT_EQ(assigned(), &o.e[2]);
    EXPECT_EQ(copied.Next(), nullptr);
    EXPECT_EQ(assigned.Next(), &o.e[2]);
    EXPECT_EQ(c.Next(), &o.e[2]);
}

// A cursor left in a gap by a removal and then put back on an element by
// First(), Last() or a list assignment must step from there as usual: the
// repositioning clears the pending step.
struct RepositionCase {
    const char* name;
    int removed;  // the element the cursor was on, removed from [0, 1, 2]
    int* (*reposition)(LCursor<int>& c, List<int>& l);
    int at;       // where the repositioning puts the cursor
    bool forward;
    int stepped;  // then Next() (forward) or Prev(); -1 for NULL
};

const RepositionCase repositionCases[] = {
    {"First after a step ahead", 0, [](LCursor<int>& c, List<int>&) { return c.First(); }, 1, true, 2},
    {"First after a step back", 2, [](LCursor<int>& c, List<int>&) { return c.First(); }, 0, false, -1},
    {"Last after a step back", 2, [](LCursor<int>& c, List<int>&) { return c.Last(); }, 1, false, 0},
    {"Last after a step ahead", 0, [](LCursor<int>& c, List<int>&) { return c.Last(); }, 2, true, -1},
    {"list assigned after a step ahead", 0, [](LCursor<int>& c, List<int>& l) { return (c = l)(); }, 1,
     true, 2},
    {"list assigned after a step back", 2, [](LCursor<int>& c, List<int>& l) { return (c = l)(); }, 0,
     false, -1},
};

TEST(List, RepositioningClearsThePendingStep) {
    for (const RepositionCase& test : repositionCases) {
        SCOPED_TRACE(test.name);
        Objects o;
        List<int> l;
        fill(l, o, {0, 1, 2});
        LCursor<int> c(l, false);
        for (int k = 0; k < test.removed; ++k)
            c.Next();
        ASSERT_EQ(l.remove(c), &o.e[test.removed]);
        EXPECT_EQ(test.reposition(c, l), &o.e[test.at]);
        EXPECT_EQ(test.forward ? c.Next() : c.Prev(), o.at(test.stepped));
    }
}

// ---- walking while removing at the cursor ----

struct WalkCase {
    const char* name;
    int size;
    bool backward;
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
        std::vector<int> all, kept;
        for (int i = 0; i < test.size; ++i) {
            all.push_back(i);
            if (!test.unwanted(i))
                kept.push_back(i);
        }
        fill(l, o, all);

        std::vector<int*> visited;
        for (LCursor<int> c(l, test.backward); c; test.backward ? c-- : c++) {
            visited.push_back(c());
            if (test.unwanted(*c())) {
                EXPECT_EQ(l.remove(c), visited.back());
            }
        }
        std::vector<int*> expected = o.addresses(all);
        if (test.backward)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(visited, expected);
        EXPECT_EQ(contents(l), o.addresses(kept));
    }
}

// ---- cursors without elements, and lifetimes ----

TEST(List, ClearingLeavesCursorsAttachedAndPointingAtNothing) {
    Objects o;
    for (bool byAssignment : {false, true}) {
        SCOPED_TRACE(byAssignment ? "assignment" : "removeAll");
        List<int> l, replacement;
        fill(l, o, {0, 1, 2});
        fill(replacement, o, {3, 4});
        LCursor<int> c(l, false);
        c.Next();
        if (byAssignment)
            l = replacement;
        else
            l.removeAll();
        EXPECT_TRUE(!c);
        EXPECT_EQ(static_cast<void*>(c), nullptr);
        EXPECT_EQ(c(), nullptr);
        EXPECT_EQ(c.Next(), nullptr);
        EXPECT_EQ(c.Prev(), nullptr);
        EXPECT_EQ(l.remove(c), nullptr);
        if (!byAssignment)
            fill(l, o, {5});
        // Still attached: it finds the list's elements and is repaired.
        int* front = byAssignment ? &o.e[3] : &o.e[5];
        EXPECT_EQ(c.First(), front);
        EXPECT_EQ(l.removeFirst(), front);
        EXPECT_EQ(c(), byAssignment ? &o.e[4] : nullptr);
    }
}

TEST(List, CursorBasics) {
    Objects o;
    List<int> l, empty;
    fill(l, o, {0, 1, 2});

    LCursor<int> unattached;
    EXPECT_TRUE(!unattached);
    EXPECT_EQ(static_cast<void*>(unattached), nullptr);
    EXPECT_EQ(unattached.First(), nullptr);
    EXPECT_EQ(unattached.Last(), nullptr);
    EXPECT_EQ(unattached.Next(), nullptr);
    EXPECT_EQ(unattached.Prev(), nullptr);

    LCursor<int> fromLast(l, true);
    EXPECT_EQ(fromLast(), &o.e[2]);
    EXPECT_FALSE(!fromLast);
    EXPECT_NE(static_cast<void*>(fromLast), nullptr);
    EXPECT_EQ(fromLast--, &o.e[2]);
    EXPECT_EQ(--fromLast, &o.e[0]);
    EXPECT_EQ(--fromLast, nullptr);
    EXPECT_EQ(fromLast--, nullptr);
    EXPECT_EQ(fromLast.Last(), &o.e[2]);
    EXPECT_EQ(++fromLast, nullptr);
    EXPECT_EQ(fromLast.First(), &o.e[0]);

    LCursor<int> onEmpty(empty, false);
    EXPECT_TRUE(!onEmpty);
    EXPECT_EQ(onEmpty.Last(), nullptr);

    LCursor<int> assigned;
    assigned = l;
    EXPECT_EQ(assigned(), &o.e[0]);
    assigned.Last();
    assigned = l;  // the same list again: back to the first element
    EXPECT_EQ(assigned(), &o.e[0]);
    assigned = empty;
    EXPECT_TRUE(!assigned);
    assigned = fromLast;
    EXPECT_EQ(assigned(), &o.e[0]);
    // Assigned onto l's chain: a removal repairs it.
    l.removeFirst();
    EXPECT_EQ(assigned(), &o.e[1]);
}

TEST(List, ListDestroyedBeforeItsCursors) {
    Objects o;
    auto l = std::make_unique<List<int>>();
    fill(*l, o, {0, 1, 2});
    LCursor<int> first(*l, false), last(*l, true), offEnd(*l, true);
    offEnd.Next();
    LCursor<int> moved(first);
    List<int> other;
    fill(other, o, {3});
    moved = other;

    l.reset();
    for (LCursor<int>* c : {&first, &last, &offEnd}) {
        EXPECT_TRUE(!*c);
        EXPECT_EQ(c->Next(), nullptr);
        EXPECT_EQ(c->Prev(), nullptr);
        EXPECT_EQ(c->First(), nullptr);
        EXPECT_EQ(c->Last(), nullptr);
        EXPECT_EQ(other.remove(*c), nullptr);
    }
    // A cursor that had moved to another list is not touched.
    EXPECT_EQ(moved(), &o.e[3]);
    // Reattached, a cursor works on its new list as any other.
    first = other;
    EXPECT_EQ(first(), &o.e[3]);
    EXPECT_EQ(other.remove(first), &o.e[3]);
    EXPECT_TRUE(!first);
    EXPECT_TRUE(!moved);
}

TEST(List, CursorsDestroyedBeforeTheirList) {
    // Three cursors on one element; the chain holds them as 2, 1, 0 (head
    // first). Destroying each position must leave a chain the list can walk.
    for (int destroyed = 0; destroyed < 3; ++destroyed) {
        SCOPED_TRACE(destroyed);
        Objects o;
        List<int> l;
        fill(l, o, {0, 1, 2});
        std::unique_ptr<LCursor<int>> cursors[3];
        for (auto& c : cursors) {
            c = std::make_unique<LCursor<int>>(l, false);
            c->Next();
        }
        cursors[destroyed].reset();
        EXPECT_EQ(l.remove(o.e[1]), &o.e[1]);
        for (auto& c : cursors) {
            if (c) {
                EXPECT_EQ((*c)(), &o.e[2]);
            }
        }
        l.removeAll();
        for (auto& c : cursors) {
            if (c) {
                EXPECT_TRUE(!*c);
            }
        }
    }
}

}  // namespace
