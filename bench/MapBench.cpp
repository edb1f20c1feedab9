// Map find beside a linear scan of std::vector<std::pair<K*,V*>>: both
// compare key addresses from the front, so each finds the n keys of an
// n-pair map in about n*n/2 comparisons. Map walks two parallel arrays and
// moves their cursors; the vector walks one array of pairs.

#include "Map.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Pairs {
    explicit Pairs(unsigned n) : keys(n, 1), values(n, 2) {}
    std::vector<int> keys;
    std::vector<int> values;
};

void MapFind(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    Pairs pairs(n);
    Map<int, int> map(n);
    for (unsigned k = 0; k < n; ++k)
        map.insert(pairs.keys[k], pairs.values[k]);
    for (auto _ : state) {
        for (unsigned k = 0; k < n; ++k)
            benchmark::DoNotOptimize(map.find(pairs.keys[k]));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void VectorScan(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    Pairs pairs(n);
    std::vector<std::pair<int*, int*>> vector;
    for (unsigned k = 0; k < n; ++k)
        vector.emplace_back(&pairs.keys[k], &pairs.values[k]);
    for (auto _ : state) {
        for (unsigned k = 0; k < n; ++k) {
            const int* key = &pairs.keys[k];
            auto found = std::find_if(vector.begin(), vector.end(),
                                      [key](const std::pair<int*, int*>& pair) { return pair.first == key; });
            benchmark::DoNotOptimize(found == vector.end() ? nullptr : found->second);
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(MapFind)->RangeMultiplier(10)->Range(10, 1000);
BENCHMARK(VectorScan)->RangeMultiplier(10)->Range(10, 1000);

}  // namespace
