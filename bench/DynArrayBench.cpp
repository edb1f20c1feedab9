// DynArray append beside std::vector<T*>::push_back, filling an empty
// container with n element pointers. DynArray grows by exactly one slot once
// it is full, so every append copies the whole slot array and filling it is
// quadratic in n; the vector grows geometrically. A DynArray built with
// capacity n shows the append itself, without growth.

#include "DynArray.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void DynArrayAppend(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    std::vector<int> elements(n, 7);
    for (auto _ : state) {
        DynArray<int> array(10);
        for (unsigned k = 0; k < n; ++k)
            array.append(elements[k]);
        benchmark::DoNotOptimize(array.Last());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

void DynArrayAppendPresized(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    std::vector<int> elements(n, 7);
    for (auto _ : state) {
        DynArray<int> array(n);
        for (unsigned k = 0; k < n; ++k)
            array.append(elements[k]);
        benchmark::DoNotOptimize(array.Last());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

void VectorPushBack(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    std::vector<int> elements(n, 7);
    for (auto _ : state) {
        std::vector<int*> vector;
        for (unsigned k = 0; k < n; ++k)
            vector.push_back(&elements[k]);
        benchmark::DoNotOptimize(vector.back());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

BENCHMARK(DynArrayAppend)->RangeMultiplier(10)->Range(1000, 100000);
BENCHMARK(DynArrayAppendPresized)->RangeMultiplier(10)->Range(1000, 100000);
BENCHMARK(VectorPushBack)->RangeMultiplier(10)->Range(1000, 100000);

}  // namespace
