/*
 * Tests Deque<int>, a double-ended queue of element pointers, and its node type DLNode, whose
 * linkAfter, linkBefore and unlink are checked link by link. Contents are read two ways: a copy is
 * emptied with removeFirst for front-to-back order, and the deque itself is emptied with
 * removeLast and rebuilt with prepend for back-to-front order, so both its next and prev links are
 * walked. Script turns strings of letters and digits into prepend, append, removeFirst and
 * removeLast calls on ten fixed ints and records what each removal returned. The tests check
 * order, counts, First and Last, and that copies and assignments keep nodes apart from their
 * source.
 */
#include "Deque.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pointers = std::vector<int*>;

// Front to back through removeFirst (), read from a copy.
Pointers frontToBack(const Deque<int>& deque) {
    // The walk stops at the first null removeFirst returns, so a null element would end it early
    // just as an empty deque does.
    Deque<int> probe(deque);
    Pointers order;
    while (int* p = probe.removeFirst())
        order.push_back(p);
    return order;
}

// Back to front through removeLast () on the deque itself, so that its own
// prev links are walked (a copy is rebuilt by append and would hide a broken
// back link of prepend); the elements are prepended again in turn, which
// leaves the deque holding them in the same order.
Pointers backToFront(Deque<int>& deque) {
    Pointers order;
    while (int* p = deque.removeLast())
        order.push_back(p);
    // order runs from the last element to the first, so prepending it in turn puts the first
    // element back in front.
    for (int* p : order)
        deque.prepend(p);
    return order;
}

Pointers reversed(Pointers p) { return Pointers(p.rbegin(), p.rend()); }

// Checks order, both directions, First (), Last () and Entries () together.
void expectHolds(Deque<int>& deque, const Pointers& expected) {
    // frontToBack runs again after backToFront, to show that the rebuilt deque kept its order.
    EXPECT_EQ(frontToBack(deque), expected);
    EXPECT_EQ(backToFront(deque), reversed(expected));
    EXPECT_EQ(frontToBack(deque), expected);
    EXPECT_EQ(deque.Entries(), static_cast<int>(expected.size()));
    EXPECT_EQ(deque.isEmpty(), expected.empty());
    EXPECT_EQ(deque.First(), expected.empty() ? nullptr : expected.front());
    EXPECT_EQ(deque.Last(), expected.empty() ? nullptr : expected.back());
}

// Builds a deque from a script: 'p' prepends, 'a' appends, 'f' and 'l'
// remove at the front and back; digits name the elements.
struct Script {
    // Each digit picks v[digit], so a pointer shows which element it is; a Script must outlive any
    // deque it filled.
    int v[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Pointers removed;
    void run(Deque<int>& deque, const std::string& ops) {
        for (std::size_t k = 0; k < ops.size(); ++k) {
            switch (ops[k]) {
            // p and a read the next character as the element's digit and skip past it, and they
            // check that the call returns the pointer it was given. Characters not in the switch
            // are ignored.
            case 'p': EXPECT_EQ(deque.prepend(&v[ops[k + 1] - '0']), &v[ops[k + 1] - '0']); ++k; break;
            case 'a': EXPECT_EQ(deque.append(&v[ops[k + 1] - '0']), &v[ops[k + 1] - '0']); ++k; break;
            // Removals are recorded even when the deque is empty, so nulls show up in removed.
            case 'f': removed.push_back(deque.removeFirst()); break;
            case 'l': removed.push_back(deque.removeLast()); break;
            }
        }
    }
    Pointers at(std::initializer_list<int> indices) {
        Pointers p;
        for (int k : indices)
            p.push_back(&v[k]);
        return p;
    }
};

TEST(DLNode, LinkAndUnlinkRepairTheNeighbours) {
    int one = 1, two = 2, nine = 9;
    // In a chain A <-> B, each case splices X in or takes a node out and
    // checks every link of the three nodes afterwards.
    struct Links {
        DLNode<int>* aPrev; DLNode<int>* aNext;
        DLNode<int>* bPrev; DLNode<int>* bNext;
        DLNode<int>* xPrev; DLNode<int>* xNext;
    };
    DLNode<int> A(&one), B(&two), X(&nine);
    // Rebuilds the chain A <-> B with X unlinked, since every case changes the same three nodes.
    auto reset = [&] {
        A = DLNode<int>(&one); B = DLNode<int>(&two); X = DLNode<int>(&nine);
        A.next = &B;
        B.prev = &A;
    };
    struct Case {
        const char* what;
        DLNode<int>* (*op)(DLNode<int>&, DLNode<int>&, DLNode<int>&);
        Links links;
    };
    const Case cases[] = {
        {"X after A", [](DLNode<int>& a, DLNode<int>&, DLNode<int>& x) { return x.linkAfter(&a); },
         {nullptr, &X, &X, nullptr, &A, &B}},
        {"X after B", [](DLNode<int>&, DLNode<int>& b, DLNode<int>& x) { return x.linkAfter(&b); },
         {nullptr, &B, &A, &X, &B, nullptr}},
        {"X before B", [](DLNode<int>&, DLNode<int>& b, DLNode<int>& x) { return x.linkBefore(&b); },
         {nullptr, &X, &X, nullptr, &A, &B}},
        {"X before A", [](DLNode<int>& a, DLNode<int>&, DLNode<int>& x) { return x.linkBefore(&a); },
         {&X, &B, &A, nullptr, nullptr, &A}},
        {"unlink A", [](DLNode<int>& a, DLNode<int>&, DLNode<int>&) { return a.unlink(); },
         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"unlink B", [](DLNode<int>&, DLNode<int>& b, DLNode<int>&) { return b.unlink(); },
         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"unlink X between", [](DLNode<int>& a, DLNode<int>&, DLNode<int>& x) {
             x.linkAfter(&a);
             return x.unlink();
         },
         {nullptr, &B, &A, nullptr, nullptr, nullptr}},
    };
    // The link cases return X, the node linked in; unlink returns the node taken out, A or B.
    DLNode<int>* expectedResult[] = {&X, &X, &X, &X, &A, &B, &X};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        reset();
        EXPECT_EQ(c.op(A, B, X), expectedResult[k]) << c.what;
        EXPECT_EQ(A.prev, c.links.aPrev) << c.what;
        EXPECT_EQ(A.next, c.links.aNext) << c.what;
        EXPECT_EQ(B.prev, c.links.bPrev) << c.what;
        EXPECT_EQ(B.next, c.links.bNext) << c.what;
        EXPECT_EQ(X.prev, c.links.xPrev) << c.what;
        EXPECT_EQ(X.next, c.links.xNext) << c.what;
        EXPECT_EQ(A.data, &one);
        EXPECT_EQ(X.data, &nine);
    }
}

TEST(Deque, EmptyDequeYieldsNull) {
    Deque<int> deque;
    EXPECT_EQ(deque.removeFirst(), nullptr);
    EXPECT_EQ(deque.removeLast(), nullptr);
    expectHolds(deque, {});
}

TEST(Deque, ScriptsGiveTheExpectedOrder) {
    struct Case {
        const char* ops;
        std::vector<int> holds;
        std::vector<int> removed;  // -1 for NULL
    };
    const Case cases[] = {
        {"p1p2p3", {3, 2, 1}, {}},
        {"a1a2a3", {1, 2, 3}, {}},
        {"p1a2p3a4", {3, 1, 2, 4}, {}},
        {"a5", {5}, {}},
        {"a5f", {}, {5}},
        {"a5l", {}, {5}},
        {"a5fp6a7", {6, 7}, {5}},
        {"p5la6p7", {7, 6}, {5}},
        {"a1a2a3llll", {}, {3, 2, 1, -1}},
        {"a1a2a3ffff", {}, {1, 2, 3, -1}},
        {"a1a2a3a4fl", {2, 3}, {1, 4}},
        {"a1a2lla3", {3}, {2, 1}},
        {"fl", {}, {-1, -1}},
        // removeLast () on chains built in front walks the links prepend made.
        {"p1p2p3l", {3, 2}, {1}},
        {"p1p2p3llll", {}, {1, 2, 3, -1}},
        {"a1p2p3lf", {2}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        Script s;
        Deque<int> deque;
        s.run(deque, c.ops);
        Pointers holds, removed;
        for (int k : c.holds)
            holds.push_back(&s.v[k]);
        for (int k : c.removed)
            removed.push_back(k < 0 ? nullptr : &s.v[k]);
        expectHolds(deque, holds);
        EXPECT_EQ(s.removed, removed);
    }
}

TEST(Deque, OneElementIsBothFirstAndLast) {
    int a = 1;
    Deque<int> deque;
    deque.prepend(&a);
    EXPECT_EQ(deque.First(), &a);
    EXPECT_EQ(deque.Last(), &a);
}

TEST(Deque, CopyAndAssignmentShareElementsInOrder) {
    struct Case {
        const char* target;
        const char* source;
    };
    // The cases cover an empty source, an empty target, and targets longer and shorter than their
    // source.
    for (const Case& c : {Case{"", "a1a2a3"}, Case{"a4a5", ""}, Case{"p4p5p6", "a1a2"}, Case{"a4", "p1p2p3a7"}}) {
        SCOPED_TRACE(std::string(c.target) + " := " + c.source);
        Script s;
        Deque<int> source, target;
        s.run(source, c.source);
        s.run(target, c.target);
        const Pointers held = frontToBack(source);

        Deque<int> copy(source);
        expectHolds(copy, held);
        // The copy is changed, and later the target; the final check on source shows that neither
        // shares its nodes.
        copy.removeFirst();
        copy.append(&s.v[9]);

        // Assignment returns the target itself.
        EXPECT_EQ(&(target = source), &target);
        expectHolds(target, held);
        target.removeLast();
        target.prepend(&s.v[8]);

        expectHolds(source, held);
    }
}

TEST(Deque, SelfAssignmentAndRemoveAll) {
    Script s;
    Deque<int> deque;
    s.run(deque, "a1a2a3");
    Deque<int>& same = deque;
    // Assigning the deque to itself must keep 1, 2, 3 in order.
    deque = same;
    expectHolds(deque, s.at({1, 2, 3}));
    deque.removeAll();
    expectHolds(deque, {});
    // removeAll drops the nodes but leaves the ints they pointed to untouched.
    EXPECT_EQ(s.v[1] + s.v[2] + s.v[3], 6);
    // The emptied deque still works: a4 then p5 gives 5 before 4.
    s.run(deque, "a4p5");
    expectHolds(deque, s.at({5, 4}));
}

}  // namespace
