// Deque beside std::list<T*> and std::deque<T*>: batches of element pointers
// added at one end and taken at either end, one node per element in Deque
// and std::list.

#include "Deque.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <list>
#include <vector>

namespace {

// Elements added and then removed in each timed iteration. Each pass empties its container again,
// and SetItemsProcessed counts this many items per iteration.
constexpr int batch = 1000;

// Owns the ints whose addresses the containers store. Each benchmark declares it before its
// container, so the ints outlive every stored pointer. All values are 7, as only the addresses are
// used.
struct Elements {
    std::vector<int> values = std::vector<int>(batch, 7);
    int* at(int k) { return &values[static_cast<std::size_t>(k)]; }
};

// Which end elements go in at and come out of.
enum Ends { AppendRemoveFirst, AppendRemoveLast, PrependRemoveFirst, PrependRemoveLast };

void DequeEnds(benchmark::State& state) {
    const auto ends = static_cast<Ends>(state.range(0));
    // Example: PrependRemoveLast gives atBack false and fromFront false, so elements go in at the
    // front and leave at the back in the order they went in. AppendRemoveLast gives them back
    // newest first.
    const bool atBack = ends == AppendRemoveFirst || ends == AppendRemoveLast;
    const bool fromFront = ends == AppendRemoveFirst || ends == PrependRemoveFirst;
    Elements e;
    Deque<int> deque;
    // Each pass removes exactly as many elements as it added, so no removal meets an empty
    // container and every pass starts from empty.
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            atBack ? deque.append(e.at(k)) : deque.prepend(e.at(k));
        for (int k = 0; k < batch; ++k)
            benchmark::DoNotOptimize(fromFront ? deque.removeFirst() : deque.removeLast());
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

template <class Std>
void StdEnds(benchmark::State& state) {
    const auto ends = static_cast<Ends>(state.range(0));
    const bool atBack = ends == AppendRemoveFirst || ends == AppendRemoveLast;
    const bool fromFront = ends == AppendRemoveFirst || ends == PrependRemoveFirst;
    Elements e;
    Std deque;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            atBack ? deque.push_back(e.at(k)) : deque.push_front(e.at(k));
        for (int k = 0; k < batch; ++k) {
            if (fromFront) {
                // pop_front and pop_back return nothing, so the end is read first to match the
                // Deque removals, which hand the pointer back.
                benchmark::DoNotOptimize(deque.front());
                deque.pop_front();
            } else {
                benchmark::DoNotOptimize(deque.back());
                deque.pop_back();
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void DequeCopy(benchmark::State& state) {
    Elements e;
    Deque<int> deque;
    for (int k = 0; k < batch; ++k)
        deque.append(e.at(k));
    for (auto _ : state) {
        // The source is filled once before the loop, so each iteration times only copying all
        // batch elements and destroying the copy at the end of its scope.
        Deque<int> copy(deque);
        benchmark::DoNotOptimize(copy.Last());
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

template <class Std>
void StdCopy(benchmark::State& state) {
    Elements e;
    Std deque;
    for (int k = 0; k < batch; ++k)
        deque.push_back(e.at(k));
    for (auto _ : state) {
        Std copy(deque);
        benchmark::DoNotOptimize(copy.back());
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

// Registers one run per Ends value, in enum order. The runs are labelled by the name "ends", so
// the reports show ends:0 to ends:3.
void endsArgs(benchmark::internal::Benchmark* b) {
    b->ArgName("ends");
    for (int ends : {AppendRemoveFirst, AppendRemoveLast, PrependRemoveFirst, PrependRemoveLast})
        b->Arg(ends);
}

BENCHMARK(DequeEnds)->Apply(endsArgs);
BENCHMARK_TEMPLATE(StdEnds, std::list<int*>)->Apply(endsArgs);
BENCHMARK_TEMPLATE(StdEnds, std::deque<int*>)->Apply(endsArgs);
BENCHMARK(DequeCopy);
BENCHMARK_TEMPLATE(StdCopy, std::list<int*>);
BENCHMARK_TEMPLATE(StdCopy, std::deque<int*>);

}  // namespace
