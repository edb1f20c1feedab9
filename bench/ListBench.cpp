// List beside std::list<T*> with iterators: batches of element pointers
// appended, walked with a cursor, and removed at the cursor while walking.
// Both allocate one node per element.

#include "List.h"

#include <benchmark/benchmark.h>

#include <list>
#include <vector>

namespace {

constexpr int batch = 1000;

struct Elements {
    std::vector<int> values = std::vector<int>(batch, 7);
    int& at(int k) { return values[static_cast<std::size_t>(k)]; }
};

void ListAppend(benchmark::State& state) {
    Elements e;
    List<int> list;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            benchmark::DoNotOptimize(list.append(e.at(k)));
        list.removeAll();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void StdAppend(benchmark::State& state) {
    Elements e;
    std::list<int*> list;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            list.push_back(&e.at(k));
        benchmark::DoNotOptimize(list.back());
        list.clear();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void ListCursorWalk(benchmark::State& state) {
    Elements e;
    List<int> list;
    for (int k = 0; k < batch; ++k)
        list.append(e.at(k));
    for (auto _ : state) {
        LCursor<int> c(list, false);
        while (int* p = c++)
            benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void StdIteratorWalk(benchmark::State& state) {
    Elements e;
    std::list<int*> list;
    for (int k = 0; k < batch; ++k)
        list.push_back(&e.at(k));
    for (auto _ : state) {
        for (auto it = list.begin(); it != list.end(); ++it)
            benchmark::DoNotOptimize(*it);
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

// Appends a batch, then walks it removing every element at the cursor.
// range(0) more cursors stand on the list meanwhile: each removal checks
// every attached cursor, which std::list has no counterpart of.
void ListRemoveAtCursor(benchmark::State& state) {
    Elements e;
    List<int> list;
    std::vector<LCursor<int>> bystanders(static_cast<std::size_t>(state.range(0)));
    for (auto& c : bystanders)
        c = list;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            list.append(e.at(k));
        for (LCursor<int> c(list, false); c; c++)
            benchmark::DoNotOptimize(list.remove(c));
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void StdEraseAtIterator(benchmark::State& state) {
    Elements e;
    std::list<int*> list;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            list.push_back(&e.at(k));
        for (auto it = list.begin(); it != list.end();) {
            benchmark::DoNotOptimize(*it);
            it = list.erase(it);
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

// Inserts a batch before the element at the cursor, then clears the list.
void ListPrependAtCursor(benchmark::State& state) {
    Elements e;
    int anchor = 0;
    List<int> list;
    for (auto _ : state) {
        list.append(anchor);
        LCursor<int> c(list, false);
        for (int k = 0; k < batch; ++k)
            benchmark::DoNotOptimize(list.prepend(e.at(k), c));
        list.removeAll();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void StdInsertAtIterator(benchmark::State& state) {
    Elements e;
    int anchor = 0;
    std::list<int*> list;
    for (auto _ : state) {
        auto it = list.insert(list.end(), &anchor);
        for (int k = 0; k < batch; ++k)
            benchmark::DoNotOptimize(list.insert(it, &e.at(k)));
        list.clear();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

}  // namespace

BENCHMARK(ListAppend);
BENCHMARK(StdAppend);
BENCHMARK(ListCursorWalk);
BENCHMARK(StdIteratorWalk);
BENCHMARK(ListRemoveAtCursor)->Arg(0)->Arg(3);
BENCHMARK(StdEraseAtIterator);
BENCHMARK(ListPrependAtCursor);
BENCHMARK(StdInsertAtIterator);
