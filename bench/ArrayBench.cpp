// Array beside std::vector<T*>: slot access, the scans, and growth. Array
// grows to exactly the index addressed, copying every slot each time, so
// filling it one slot past the end at a time is quadratic where the vector's
// push_back is amortised constant; the growth benchmarks show that.

#include "Array.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned slots = 1000;

struct Elements {
    std::vector<int> values = std::vector<int>(slots, 7);
    int* at(unsigned k) { return &values[k]; }
};

void ArrayIndex(benchmark::State& state) {
    Elements e;
    Array<int> array(slots);
    for (auto _ : state) {
        for (unsigned k = 0; k < slots; ++k)
            array[k] = e.at(k);
        benchmark::ClobberMemory();
        for (unsigned k = 0; k < slots; ++k)
            benchmark::DoNotOptimize(array.remove(k));
    }
    state.SetItemsProcessed(state.iterations() * slots);
}

void VectorIndex(benchmark::State& state) {
    Elements e;
    std::vector<int*> vector(slots, nullptr);
    for (auto _ : state) {
        for (unsigned k = 0; k < slots; ++k)
            vector[k] = e.at(k);
        benchmark::ClobberMemory();
        for (unsigned k = 0; k < slots; ++k) {
            benchmark::DoNotOptimize(vector[k]);
            vector[k] = nullptr;
        }
    }
    state.SetItemsProcessed(state.iterations() * slots);
}

void ArrayEntriesAndFind(benchmark::State& state) {
    Elements e;
    Array<int> array(slots);
    for (unsigned k = 0; k < slots; k += 2)
        array[k] = e.at(k);
    for (auto _ : state) {
        benchmark::DoNotOptimize(array.Entries());
        benchmark::DoNotOptimize(array.find(e.at(slots - 2)));
    }
    state.SetItemsProcessed(state.iterations() * slots);
}

void VectorCountAndFind(benchmark::State& state) {
    Elements e;
    std::vector<int*> vector(slots, nullptr);
    for (unsigned k = 0; k < slots; k += 2)
        vector[k] = e.at(k);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vector.size() - std::count(vector.begin(), vector.end(), nullptr));
        benchmark::DoNotOptimize(std::find(vector.begin(), vector.end(), e.at(slots - 2)));
    }
    state.SetItemsProcessed(state.iterations() * slots);
}

// n elements stored one slot past the end each time, from a 1-slot table.
void ArrayGrowByOne(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    int element = 7;
    for (auto _ : state) {
        Array<int> array(1);
        for (unsigned k = 0; k < n; ++k)
            array[k] = &element;
        benchmark::DoNotOptimize(array[0]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void VectorPushBack(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    int element = 7;
    for (auto _ : state) {
        std::vector<int*> vector;
        for (unsigned k = 0; k < n; ++k)
            vector.push_back(&element);
        benchmark::DoNotOptimize(vector.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(ArrayIndex);
BENCHMARK(VectorIndex);
BENCHMARK(ArrayEntriesAndFind);
BENCHMARK(VectorCountAndFind);
BENCHMARK(ArrayGrowByOne)->Arg(1000)->Arg(10000);
BENCHMARK(VectorPushBack)->Arg(1000)->Arg(10000);

}  // namespace
