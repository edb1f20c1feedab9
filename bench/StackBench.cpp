// Stack and Queue beside the standard containers doing the same work on T*.
// Each iteration fills a container with a batch of element pointers and
// empties it again, so every element costs one node allocation and release
// in the node-based containers.

#include "Stack.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <list>
#include <stack>
#include <vector>

namespace {

// Pointers pushed and then popped in each timed iteration. Every pass ends with the container
// empty, so passes do not build on each other.
constexpr int batch = 1000;

// Owns the pointed-to ints and is declared before each container, so no stored pointer outlives
// its int.
struct Elements {
    std::vector<int> values = std::vector<int>(batch, 7);
    int* at(int k) { return &values[static_cast<std::size_t>(k)]; }
};

void StackPushPop(benchmark::State& state) {
    Elements e;
    Stack<int> stack;
    for (auto _ : state) {
        // Pushes and then pops the same count, so pop never runs on an empty Stack, and the
        // pointers come back newest first.
        for (int k = 0; k < batch; ++k)
            stack.push(e.at(k));
        for (int k = 0; k < batch; ++k)
            benchmark::DoNotOptimize(stack.pop());
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

template <class Std>
void StdStackPushPop(benchmark::State& state) {
    Elements e;
    Std stack;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            stack.push(e.at(k));
        for (int k = 0; k < batch; ++k) {
            // std::stack::pop returns nothing, so top is read first to match Stack::pop, which
            // hands the pointer back.
            benchmark::DoNotOptimize(stack.top());
            stack.pop();
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void StackCopy(benchmark::State& state) {
    Elements e;
    Stack<int> stack;
    for (int k = 0; k < batch; ++k)
        stack.push(e.at(k));
    for (auto _ : state) {
        // Copies the 1000-element stack that was filled once before the loop. The items processed
        // are the copied elements.
        Stack<int> copy(stack);
        benchmark::DoNotOptimize(copy.Top());
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

template <class Std>
void StdStackCopy(benchmark::State& state) {
    Elements e;
    Std stack;
    for (int k = 0; k < batch; ++k)
        stack.push(e.at(k));
    for (auto _ : state) {
        Std copy(stack);
        benchmark::DoNotOptimize(copy.top());
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void QueueAppendRemove(benchmark::State& state) {
    Elements e;
    Queue<int> queue;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            queue.append(e.at(k));
        // Removal follows append order, so the standard counterpart below pairs push_back with
        // pop_front to do the same first-in, first-out work.
        for (int k = 0; k < batch; ++k)
            benchmark::DoNotOptimize(queue.remove());
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

template <class Std>
void StdQueueAppendRemove(benchmark::State& state) {
    Elements e;
    Std queue;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            queue.push_back(e.at(k));
        for (int k = 0; k < batch; ++k) {
            benchmark::DoNotOptimize(queue.front());
            queue.pop_front();
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

using ListStack = std::stack<int*, std::list<int*>>;
using VectorStack = std::stack<int*, std::vector<int*>>;

BENCHMARK(StackPushPop);
BENCHMARK_TEMPLATE(StdStackPushPop, ListStack);
// The vector keeps its capacity across pops. After the first pass its pushes reuse that storage,
// while the list allocates a node for every push.
BENCHMARK_TEMPLATE(StdStackPushPop, VectorStack);
BENCHMARK(StackCopy);
BENCHMARK_TEMPLATE(StdStackCopy, ListStack);
BENCHMARK_TEMPLATE(StdStackCopy, VectorStack);
BENCHMARK(QueueAppendRemove);
BENCHMARK_TEMPLATE(StdQueueAppendRemove, std::list<int*>);
BENCHMARK_TEMPLATE(StdQueueAppendRemove, std::deque<int*>);

}  // namespace
