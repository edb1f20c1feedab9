/*
 * Checks the Stack and Queue of int pointers and the node they are built from: the order of pop ()
 * and remove (), null on empty, copies and assignments that copy the chain but share the elements,
 * and removeAll (). Elements are pointers taken from Letters by a letter name and turned back into
 * names by nameOf, so an order is written as a string such as "cba". The helpers build a container
 * from a string of names and read its order from a copy, so the container under test stays as it
 * was.
 */
#include "Stack.h"

#include "Letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names in the order pop () yields them, read from a copy.
std::string popOrder(const Stack<int>& stack, const Letters& e) {
    // The copy is needed because the argument is const and pop () changes the stack. It also means
    // reading the order leaves the caller's stack whole.
    Stack<int> probe(stack);
    std::string order;
    // The loop stops at the first null, which pop () gives once the copy is empty.
    while (int* p = probe.pop())
        order += e.nameOf(p);
    return order;
}

// Names in the order remove () yields them, read from a copy.
std::string removeOrder(const Queue<int>& queue, const Letters& e) {
    // Works the same way as popOrder: remove () runs on a copy, so the queue passed in keeps its
    // nodes.
    Queue<int> probe(queue);
    std::string order;
    while (int* p = probe.remove())
        order += e.nameOf(p);
    return order;
}

Stack<int> stackOf(Letters& e, const std::string& pushed) {
    Stack<int> stack;
    for (char name : pushed)
        EXPECT_EQ(stack.push(e.at(name)), e.at(name));
    return stack;
}

Queue<int> queueOf(Letters& e, const std::string& appended) {
    Queue<int> queue;
    for (char name : appended)
        EXPECT_EQ(queue.append(e.at(name)), e.at(name));
    return queue;
}

// This is the pop order expected for a push order: "abc" pushed gives "cba".
std::string reversed(const std::string& names) { return std::string(names.rbegin(), names.rend()); }

TEST(SLNode, LinkAfterSetsOnlyThePredecessorsNext) {
    int a = 1, b = 2;
    // A default node has null data and a null next. The constructor given a pointer stores it and
    // leaves next null.
    SLNode<int> pred(&a), tail(&b), node;
    EXPECT_EQ(node.data, nullptr);
    EXPECT_EQ(node.next, nullptr);
    EXPECT_EQ(tail.data, &b);
    EXPECT_EQ(tail.next, nullptr);
    // The node already points at tail before it is linked. The test then shows that linkAfter
    // changes only pred.next and keeps node.next and pred.data.
    node.next = &tail;
    EXPECT_EQ(node.linkAfter(&pred), &node);
    EXPECT_EQ(pred.next, &node);
    EXPECT_EQ(node.next, &tail);
    EXPECT_EQ(pred.data, &a);
}

TEST(Stack, EmptyStackYieldsNull) {
    Letters e;
    Stack<int> stack;
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_EQ(stack.Top(), nullptr);
    EXPECT_EQ(stack.Entries(), 0);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(popOrder(stack, e), "");
}

TEST(Stack, PopsInReverseOrderOfPushes) {
    Letters e;
    // Stacks of one to four elements. Each push adds one node on top, so the top always names the
    // last letter pushed.
    for (std::string pushed : {"a", "ab", "abc", "abcd"}) {
        const int n = static_cast<int>(pushed.size());
        Stack<int> stack = stackOf(e, pushed);
        EXPECT_EQ(stack.Entries(), n);
        EXPECT_FALSE(stack.isEmpty());
        EXPECT_EQ(stack.Top(), e.at(pushed.back()));
        EXPECT_EQ(stack.Entries(), n) << "Top () changed the stack";
        std::string popped;
        while (int* p = stack.pop())
            popped += e.nameOf(p);
        EXPECT_EQ(popped, reversed(pushed));
        EXPECT_TRUE(stack.isEmpty());
        // A stack emptied by pops must go on giving null, not an old node.
        EXPECT_EQ(stack.pop(), nullptr);
    }
}

TEST(Stack, CopyKeepsOrderAndSharesElements) {
    Letters e;
    // The empty source covers copying a null chain. In that case the popped pointer is null and so
    // is source.Top ().
    for (std::string pushed : {"", "a", "abc"}) {
        const int n = static_cast<int>(pushed.size());
        Stack<int> source = stackOf(e, pushed);
        Stack<int> copy(source);
        EXPECT_EQ(copy.Entries(), n);
        EXPECT_EQ(copy.Top(), source.Top());
        EXPECT_EQ(popOrder(copy, e), reversed(pushed));
        // Popping from the copy must leave the source's count alone. The source's top must still
        // be the very pointer that was popped, because the elements are shared and only the nodes
        // are duplicated.
        int* popped = copy.pop();
        EXPECT_EQ(source.Entries(), n);
        EXPECT_EQ(source.Top(), popped);
    }
    EXPECT_EQ(e['c'], 2);
}

TEST(Stack, AssignmentReplacesTheChain) {
    Letters e;
    struct Case {
        const char* target;
        const char* source;
    } cases[] = {{"", "abc"}, {"abc", ""}, {"abcd", "ab"}, {"a", "abcd"}};
    for (const Case& c : cases) {
        Stack<int> target = stackOf(e, c.target);
        Stack<int> source = stackOf(e, c.source);
        // Assignment returns the target itself, so assignments can be chained.
        EXPECT_EQ(&(target = source), &target);
        EXPECT_EQ(popOrder(target, e), reversed(c.source));
        // A pop on the target after the assignment must not reach the source. This shows that each
        // stack holds its own nodes.
        target.pop();
        EXPECT_EQ(popOrder(source, e), reversed(c.source));
    }
}

TEST(Stack, SelfAssignmentLeavesTheStackAsItWas) {
    Letters e;
    Stack<int> stack = stackOf(e, "abc");
    // The alias turns the next line into a self-assignment. That must not free the nodes it is
    // about to copy.
    Stack<int>& same = stack;
    stack = same;
    EXPECT_EQ(popOrder(stack, e), "cba");
}

TEST(Stack, RemoveAllDropsNodesOnly) {
    Letters e;
    Stack<int> stack = stackOf(e, "abc");
    stack.removeAll();
    EXPECT_EQ(stack.Entries(), 0);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(stack.Top(), nullptr);
    EXPECT_EQ(e['a'] + e['b'] + e['c'], 3);
    // A stack cleared by removeAll () must take new pushes as if it were new.
    stack.push(e.at('d'));
    EXPECT_EQ(popOrder(stack, e), "d");
}

TEST(Queue, EmptyQueueYieldsNull) {
    Queue<int> queue;
    EXPECT_EQ(queue.remove(), nullptr);
    EXPECT_EQ(queue.First(), nullptr);
    EXPECT_EQ(queue.Entries(), 0);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(Queue, RemovesInOrderOfAppendsAndWorksAgainWhenEmptied) {
    Letters e;
    // Each size is removed until the queue is empty. The same queue is then used again.
    for (std::string appended : {"a", "ab", "abc"}) {
        Queue<int> queue = queueOf(e, appended);
        EXPECT_EQ(queue.Entries(), static_cast<int>(appended.size()));
        EXPECT_EQ(queue.First(), e.at('a'));
        std::string removed;
        while (int* p = queue.remove())
            removed += e.nameOf(p);
        EXPECT_EQ(removed, appended);
        EXPECT_EQ(queue.remove(), nullptr);
        EXPECT_TRUE(queue.isEmpty());
        // The emptied queue must not chain a new node to its old last one.
        queue.append(e.at('d'));
        // Two appends after emptying show that the new first node leads to the second. Removal
        // must then yield "da".
        queue.append(e.at('a'));
        EXPECT_EQ(removeOrder(queue, e), "da");
    }
}

TEST(Queue, CopyAndAssignmentKeepOrderAndShareElements) {
    Letters e;
    struct Case {
        const char* target;
        const char* source;
    } cases[] = {{"", "abc"}, {"abc", ""}, {"abcd", "ab"}, {"a", "abcd"}};
    for (const Case& c : cases) {
        Queue<int> source = queueOf(e, c.source);
        Queue<int> copy(source);
        EXPECT_EQ(removeOrder(copy, e), c.source);
        Queue<int> target = queueOf(e, c.target);
        EXPECT_EQ(&(target = source), &target);
        EXPECT_EQ(removeOrder(target, e), c.source);
        // Appending to the assigned queue goes behind its new last node.
        target.append(e.at('d'));
        EXPECT_EQ(removeOrder(target, e), std::string(c.source) + "d");
        // Removing from the copy must leave the source it was made from untouched.
        copy.remove();
        EXPECT_EQ(removeOrder(source, e), c.source);
    }
}

TEST(Queue, SelfAssignmentAndRemoveAll) {
    Letters e;
    Queue<int> queue = queueOf(e, "abc");
    Queue<int>& same = queue;
    // A self-assignment through an alias must keep all three elements in order.
    queue = same;
    EXPECT_EQ(removeOrder(queue, e), "abc");
    queue.removeAll();
    EXPECT_EQ(queue.Entries(), 0);
    EXPECT_EQ(queue.First(), nullptr);
    EXPECT_EQ(e['a'] + e['b'] + e['c'], 3);
    queue.append(e.at('b'));
    EXPECT_EQ(removeOrder(queue, e), "b");
}

}  // namespace
