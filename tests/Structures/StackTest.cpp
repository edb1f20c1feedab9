#include "Stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Pointers = std::vector<int*>;

// The pointers in the order pop () yields them, read from a copy.
Pointers popOrder(const Stack<int>& stack) {
    Stack<int> probe(stack);
    Pointers order;
    while (int* p = probe.pop())
        order.push_back(p);
    return order;
}

// The pointers in the order remove () yields them, read from a copy.
Pointers removeOrder(const Queue<int>& queue) {
    Queue<int> probe(queue);
    Pointers order;
    while (int* p = probe.remove())
        order.push_back(p);
    return order;
}

struct Elements {
    int v[4] = {1, 2, 3, 4};
    Pointers first(std::size_t n) {
        Pointers p;
        for (std::size_t k = 0; k < n; ++k)
            p.push_back(&v[k]);
        return p;
    }
};

Stack<int> stackOf(const Pointers& pushed) {
    Stack<int> stack;
    for (int* p : pushed)
        EXPECT_EQ(stack.push(p), p);
    return stack;
}

Queue<int> queueOf(const Pointers& appended) {
    Queue<int> queue;
    for (int* p : appended)
        EXPECT_EQ(queue.append(p), p);
    return queue;
}

Pointers reversed(Pointers p) { return Pointers(p.rbegin(), p.rend()); }

TEST(SLNode, LinkAfterSetsOnlyThePredecessorsNext) {
    int a = 1, b = 2;
    SLNode<int> pred(&a), tail(&b), node;
    EXPECT_EQ(node.data, nullptr);
    EXPECT_EQ(node.next, nullptr);
    EXPECT_EQ(tail.data, &b);
    EXPECT_EQ(tail.next, nullptr);
    node.next = &tail;
    EXPECT_EQ(node.linkAfter(&pred), &node);
    EXPECT_EQ(pred.next, &node);
    EXPECT_EQ(node.next, &tail);
    EXPECT_EQ(pred.data, &a);
}

TEST(Stack, EmptyStackYieldsNull) {
    Stack<int> stack;
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_EQ(stack.Top(), nullptr);
    EXPECT_EQ(stack.Entries(), 0);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_TRUE(popOrder(stack).empty());
}

TEST(Stack, PopsInReverseOrderOfPushes) {
    Elements e;
    for (std::size_t n : {1u, 2u, 3u, 4u}) {
        Stack<int> stack = stackOf(e.first(n));
        EXPECT_EQ(stack.Entries(), static_cast<int>(n));
        EXPECT_FALSE(stack.isEmpty());
        EXPECT_EQ(stack.Top(), e.first(n).back());
        EXPECT_EQ(stack.Entries(), static_cast<int>(n)) << "Top () changed the stack";
        Pointers popped;
        while (int* p = stack.pop())
            popped.push_back(p);
        EXPECT_EQ(popped, reversed(e.first(n)));
        EXPECT_TRUE(stack.isEmpty());
        EXPECT_EQ(stack.pop(), nullptr);
    }
}

TEST(Stack, CopyKeepsOrderAndSharesElements) {
    Elements e;
    for (std::size_t n : {0u, 1u, 3u}) {
        Stack<int> source = stackOf(e.first(n));
        Stack<int> copy(source);
        EXPECT_EQ(copy.Entries(), static_cast<int>(n));
        EXPECT_EQ(copy.Top(), source.Top());
        EXPECT_EQ(popOrder(copy), reversed(e.first(n)));
        int* popped = copy.pop();
        EXPECT_EQ(source.Entries(), static_cast<int>(n));
        EXPECT_EQ(source.Top(), popped);
    }
    EXPECT_EQ(e.v[2], 3);
}

TEST(Stack, AssignmentReplacesTheChain) {
    Elements e;
    struct Case {
        std::size_t target;
        std::size_t source;
    };
    for (const Case& c : {Case{0, 3}, Case{3, 0}, Case{4, 2}, Case{1, 4}}) {
        Stack<int> target = stackOf(e.first(c.target));
        Stack<int> source = stackOf(e.first(c.source));
        EXPECT_EQ(&(target = source), &target);
        EXPECT_EQ(popOrder(target), reversed(e.first(c.source)));
        target.pop();
        EXPECT_EQ(source.Entries(), static_cast<int>(c.source));
    }
}

TEST(Stack, SelfAssignmentLeavesTheStackAsItWas) {
    Elements e;
    Stack<int> stack = stackOf(e.first(3));
    Stack<int>& same = stack;
    stack = same;
    EXPECT_EQ(popOrder(stack), reversed(e.first(3)));
}

TEST(Stack, RemoveAllDropsNodesOnly) {
    Elements e;
    Stack<int> stack = stackOf(e.first(3));
    stack.removeAll();
    EXPECT_EQ(stack.Entries(), 0);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(stack.Top(), nullptr);
    EXPECT_EQ(e.v[0] + e.v[1] + e.v[2], 6);
    stack.push(&e.v[3]);
    EXPECT_EQ(popOrder(stack), Pointers{&e.v[3]});
}

TEST(Queue, EmptyQueueYieldsNull) {
    Queue<int> queue;
    EXPECT_EQ(queue.remove(), nullptr);
    EXPECT_EQ(queue.First(), nullptr);
    EXPECT_EQ(queue.Entries(), 0);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(Queue, RemovesInOrderOfAppendsAndWorksAgainWhenEmptied) {
    Elements e;
    for (std::size_t n : {1u, 2u, 3u}) {
        Queue<int> queue = queueOf(e.first(n));
        EXPECT_EQ(queue.Entries(), static_cast<int>(n));
        EXPECT_EQ(queue.First(), &e.v[0]);
        Pointers removed;
        while (int* p = queue.remove())
            removed.push_back(p);
        EXPECT_EQ(removed, e.first(n));
        EXPECT_EQ(queue.remove(), nullptr);
        EXPECT_TRUE(queue.isEmpty());
        // The emptied queue must not chain a new node to its old last one.
        queue.append(&e.v[3]);
        queue.append(&e.v[0]);
        EXPECT_EQ(removeOrder(queue), (Pointers{&e.v[3], &e.v[0]}));
    }
}

TEST(Queue, CopyAndAssignmentKeepOrderAndShareElements) {
    Elements e;
    struct Case {
        std::size_t target;
        std::size_t source;
    };
    for (const Case& c : {Case{0, 3}, Case{3, 0}, Case{4, 2}, Case{1, 4}}) {
        Queue<int> source = queueOf(e.first(c.source));
        Queue<int> copy(source);
        EXPECT_EQ(removeOrder(copy), e.first(c.source));
        Queue<int> target = queueOf(e.first(c.target));
        EXPECT_EQ(&(target = source), &target);
        EXPECT_EQ(removeOrder(target), e.first(c.source));
        // Appending to the assigned queue goes behind its new last node.
        target.append(&e.v[3]);
        Pointers expected = e.first(c.source);
        expected.push_back(&e.v[3]);
        EXPECT_EQ(removeOrder(target), expected);
        copy.remove();
        EXPECT_EQ(removeOrder(source), e.first(c.source));
    }
}

TEST(Queue, SelfAssignmentAndRemoveAll) {
    Elements e;
    Queue<int> queue = queueOf(e.first(3));
    Queue<int>& same = queue;
    queue = same;
    EXPECT_EQ(removeOrder(queue), e.first(3));
    queue.removeAll();
    EXPECT_EQ(queue.Entries(), 0);
    EXPECT_EQ(queue.First(), nullptr);
    EXPECT_EQ(e.v[0] + e.v[1] + e.v[2], 6);
    queue.append(&e.v[1]);
    EXPECT_EQ(removeOrder(queue), Pointers{&e.v[1]});
}

}  // namespace
