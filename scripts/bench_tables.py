#!/usr/bin/env python3
"""The tables of docs/PERFORMANCE.md in Markdown, from the JSON reports that
scripts/bench.sh has the benchmark programs write into one folder:
<Family>.json for each container program, Bridge.json for BridgeBench and
Bridge.json.jit for its JIT row. Every figure is CPU time per iteration (for
BridgeBench the median of its repetitions); a ratio is ours / the other's.

usage: bench_tables.py <report folder>
"""

import json
import os
import sys

NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def read_report(path):
    """Run name -> {aggregate or "": (CPU ns, or the cv as a fraction)}."""
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    runs = {}
    for run in report["benchmarks"]:
        if run.get("error_occurred"):
            continue
        name = run.get("run_name", run["name"])
        aggregate = run.get("aggregate_name", "") if run.get("run_type") == "aggregate" else ""
        if run.get("aggregate_unit") == "percentage":
            value = run["cpu_time"]
        else:
            value = run["cpu_time"] * NS_PER_UNIT[run.get("time_unit", "ns")]
        runs.setdefault(name, {})[aggregate] = value
    return runs, report.get("context", {})


def ratio_text(ratio):
    if ratio < 10:
        return f"{ratio:.2f}"
    if ratio < 100:
        return f"{ratio:.1f}"
    return f"{ratio:,.0f}"


def time_text(ns):
    unit, size = next(((unit, size) for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)) if ns >= size),
                      ("ns", 1.0))
    value = ns / size
    if unit == "ns" or value >= 100:
        return f"{value:.0f} {unit}"
    return f"{value:.2f} {unit}" if value < 10 else f"{value:.1f} {unit}"


class Reports:
    def __init__(self, folder):
        self.folder = folder
        self.runs = {}
        self.loads = {}
        self.context = {}
        for file_name in sorted(os.listdir(folder)):
            if file_name.endswith(".json") or file_name.endswith(".json.jit"):
                runs, context = read_report(os.path.join(folder, file_name))
                program = file_name.split(".")[0]
                for name, values in runs.items():
                    self.runs[(program, name)] = values
                if "load_avg" in context:
                    self.loads[file_name] = context["load_avg"]
                self.context = self.context or context

    def time(self, program, name, aggregate=""):
        values = self.runs.get((program, name))
        if values is None or aggregate not in values:
            return None
        return values[aggregate]

    def ratio(self, program, ours, theirs, aggregate=""):
        a, b = self.time(program, ours, aggregate), self.time(program, theirs, aggregate)
        if a is None or b is None or b == 0:
            return None
        return a / b


def cell(reports, program, ours, theirs, what=""):
    ratio = reports.ratio(program, ours, theirs)
    if ratio is None:
        return "not measured"
    return f"{ratio_text(ratio)} ×" + (f" {what}" if what else "")


def containers(reports):
    node, contiguous = "`std::list<T*>`", "`std::deque<T*>`"
    ends = ["append + removeFirst", "append + removeLast", "prepend + removeFirst", "prepend + removeLast"]
    rows = [
        ("`Stack` push + pop",
         ("Stack", "StackPushPop", "StdStackPushPop<ListStack>", "`std::stack<T*, std::list<T*>>`"),
         ("Stack", "StackPushPop", "StdStackPushPop<VectorStack>", "`std::stack<T*, std::vector<T*>>`")),
        ("`Stack` copy",
         ("Stack", "StackCopy", "StdStackCopy<ListStack>", "list stack"),
         ("Stack", "StackCopy", "StdStackCopy<VectorStack>", "vector stack")),
        ("`Queue` append + remove",
         ("Stack", "QueueAppendRemove", "StdQueueAppendRemove<std::list<int*>>", node),
         ("Stack", "QueueAppendRemove", "StdQueueAppendRemove<std::deque<int*>>", contiguous)),
    ]
    for index, label in enumerate(ends):
        rows.append((f"`Deque` {label}",
                     ("Deque", f"DequeEnds/ends:{index}", f"StdEnds<std::list<int*>>/ends:{index}", node),
                     ("Deque", f"DequeEnds/ends:{index}", f"StdEnds<std::deque<int*>>/ends:{index}", contiguous)))
    rows += [
        ("`Deque` copy",
         ("Deque", "DequeCopy", "StdCopy<std::list<int*>>", node),
         ("Deque", "DequeCopy", "StdCopy<std::deque<int*>>", contiguous)),
        ("`List` append (then clear)", ("List", "ListAppend", "StdAppend", node), None),
        ("`List` cursor walk, postfix `++`",
         ("List", "ListCursorWalk", "StdIteratorWalk", "`std::list<T*>` iterator walk"), None),
        ("`List` append + remove at cursor while walking",
         ("List", "ListRemoveAtCursor/0", "StdEraseAtIterator", "`std::list<T*>` erase"), None),
        ("the same with 3 more cursors attached",
         ("List", "ListRemoveAtCursor/3", "StdEraseAtIterator", "`std::list<T*>` erase"), None),
        ("`List` insert before cursor",
         ("List", "ListPrependAtCursor", "StdInsertAtIterator", "`std::list<T*>` insert"), None),
        ("`Array` `[]` write + `remove`", None, ("Array", "ArrayIndex", "VectorIndex", "`std::vector<T*>`")),
        ("`Array` `Entries()` + `find` (full scans)", None,
         ("Array", "ArrayEntriesAndFind", "VectorCountAndFind", "`std::count` + `std::find`")),
    ]
    print("| Operation | vs node-based standard | vs contiguous standard |")
    print("|---|---|---|")
    for label, node_cell, contiguous_cell in rows:
        cells = [cell(reports, *row) if row else "—" for row in (node_cell, contiguous_cell)]
        print(f"| {label} | {cells[0]} | {cells[1]} |")
    map_cells = [cell(reports, "Map", f"MapFind/{n}", f"VectorScan/{n}") for n in (10, 100, 1000)]
    print(f"| `Map` find, 10 / 100 / 1000 pairs | — | {' / '.join(map_cells)} linear scan of "
          "`std::vector<std::pair<K*,V*>>` |")
    print()
    print("| n appended | `Array` grow-by-one / `vector::push_back` | `DynArray` append / `vector::push_back` "
          "| `DynArray` with capacity n / `vector` |")
    print("|---|---|---|---|")
    for n, label in ((1000, "1e3"), (10000, "1e4"), (100000, "1e5")):
        array = cell(reports, "Array", f"ArrayGrowByOne/{n}", f"VectorPushBack/{n}") \
            if reports.time("Array", f"ArrayGrowByOne/{n}") is not None else "—"
        append = cell(reports, "DynArray", f"DynArrayAppend/{n}", f"VectorPushBack/{n}")
        if n == 100000 and reports.time("DynArray", f"DynArrayAppend/{n}") is not None:
            append += f" ({time_text(reports.time('DynArray', f'DynArrayAppend/{n}'))})"
        presized = cell(reports, "DynArray", f"DynArrayAppendPresized/{n}", f"VectorPushBack/{n}")
        print(f"| {label} | {array} | {append} | {presized} |")


def bridge_pair_table(reports, header, rows):
    print(f"| member | {header[0]} | {header[1]} | ratio | cv {header[0]} / {header[1]} |")
    print("|---|---|---|---|---|")
    for label, ours, theirs in rows:
        a, b = reports.time("Bridge", ours, "median"), reports.time("Bridge", theirs, "median")
        if a is None or b is None:
            print(f"| {label} | not measured | | | |")
            continue
        cv = [reports.time("Bridge", name, "cv") for name in (ours, theirs)]
        cv_text = " / ".join("—" if value is None else f"{100 * value:.0f} %" for value in cv)
        print(f"| {label} | {time_text(a)} | {time_text(b)} | {ratio_text(a / b)} × | {cv_text} |")


def bridge(reports):
    print("Default calls beside hand-written JNI doing the same work (CPU-time medians of 5 repetitions):")
    print()
    bridge_pair_table(reports, ("bridge", "hand-written"), [
        ('`callStaticI` "II" (list form, `Math.max`)', "BridgeStaticIList", "HandStaticIList"),
        ('`callStaticI` "NiNi" (array form)', "BridgeStaticIArray", "HandStaticIArray"),
        ("`callObjectI` (`Object.hashCode`)", "BridgeObjectI", "HandObjectI"),
        ("`callStaticG` (`String.valueOf(int)`)", "BridgeStaticG", "HandStaticG"),
        ("`callStaticNg` (the same, native copy)", "BridgeStaticNg", "HandStaticNg"),
    ])
    print()
    print("Quiet cached calls beside raw JNI with cached IDs:")
    print()
    bridge_pair_table(reports, ("quiet cached bridge", "raw cached JNI"), [
        ('`callStaticI` "II"', "QuietCachedStaticIList", "RawCachedStaticIList"),
        ('`callStaticI` "NiNi"', "QuietCachedStaticIArray", "RawCachedStaticIArray"),
        ("`callObjectI`", "QuietCachedObjectI", "RawCachedObjectI"),
        ("`callStaticNg`", "QuietCachedStaticNg", "RawCachedStaticNg"),
        ("`callObjectI` on an adopted object", "QuietCachedAdoptedObjectI", "RawCachedAdoptedObjectI"),
        ('`callObjectAs` "JG;"', "QuietCachedObjectAs", "RawCachedObjectAs"),
    ])
    print()
    print("The checked form beside the plain call, and what the defaults cost beside caching:")
    print()
    bridge_pair_table(reports, ("one", "other"), [
        ('checked / plain quiet cached `callStaticI` "II"', "CheckedQuietCachedStaticIList",
         "QuietCachedStaticIList"),
        ('default / quiet cached bridge, `callStaticI` "II"', "BridgeStaticIList", "QuietCachedStaticIList"),
        ('default / quiet cached bridge, `callStaticI` "NiNi"', "BridgeStaticIArray", "QuietCachedStaticIArray"),
        ("default / quiet cached bridge, `callObjectI`", "BridgeObjectI", "QuietCachedObjectI"),
        ("default / quiet cached bridge, `callStaticNg`", "BridgeStaticNg", "QuietCachedStaticNg"),
        ('hand-written default work / raw cached JNI, "II"', "HandStaticIList", "RawCachedStaticIList"),
    ])
    print()
    print("The typed layer beside raw JNI with cached IDs (and an exception check after each call):")
    print()
    bridge_pair_table(reports, ("typed layer", "raw JNI"), [
        ("`StaticMethod<int(int, int)>` (`Math.max`)", "TypedStaticCall", "RawTypedStaticCall"),
        ("`callStatic<int>` by name", "TypedStaticCallByName", "RawTypedStaticCall"),
        ("generated `java::lang::Math::max` (brewgate-proxies)", "GeneratedStaticCall", "RawTypedStaticCall"),
        ("`Method<int()>` on a class tag (`Integer.intValue`)", "TypedObjectCall", "RawTypedObjectCall"),
        ("`call<int>` by name on a `Ref`", "TypedObjectCallByName", "RawTypedObjectCall"),
        ("generated `java::lang::Integer::intValue` (brewgate-proxies)", "GeneratedObjectCall", "RawTypedObjectCall"),
        ("a walk of 100,000 `ArrayList` elements, `LocalRef` elements", "TypedIteratorWalk", "RawTypedIteratorWalk"),
        ("the same walk, `Ref` elements", "TypedIteratorWalkRefs", "RawTypedIteratorWalk"),
        ("`Field<int>` read on a class tag", "TypedFieldRead", "RawTypedFieldRead"),
        ("`Array<int>::read` of 1,000,000 elements", "TypedIntArrayRead", "RawTypedIntArrayRead"),
    ])
    print()
    print("A Java loop of a million rounds, once per iteration:")
    print()
    print("| VM | CPU time per call | cv |")
    print("|---|---|---|")
    interpreted = reports.time("Bridge", "JavaLoop/interpreted", "median")
    jit = reports.time("Bridge", "JavaLoop/JIT", "median")
    for label, name, median in (("default (`-Djava.compiler=NONE`: interpreted)", "JavaLoop/interpreted", interpreted),
                                ("`JVMHandler::useJIT()`", "JavaLoop/JIT", jit)):
        cv = reports.time("Bridge", name, "cv")
        print(f"| {label} | {time_text(median) if median is not None else 'not measured'} | "
              f"{'—' if cv is None else f'{100 * cv:.0f} %'} |")
    if interpreted is not None and jit:
        print()
        print(f"The JIT made this loop {ratio_text(interpreted / jit)} times faster.")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: bench_tables.py <report folder>")
    reports = Reports(sys.argv[1])
    print("### The containers")
    print()
    print("`build/bench/<Family>Bench --benchmark_min_time=0.2`, one run per program; CPU time per iteration.")
    print()
    containers(reports)
    print()
    print("### The call bridge")
    print()
    print("`build/bench/BridgeBench --benchmark_min_time=0.2 --benchmark_repetitions=5 "
          "--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true`, one run.")
    print()
    bridge(reports)
    if reports.loads:
        print()
        order = ["Array", "Stack", "Deque", "List", "DynArray", "Map", "Bridge"]
        programs = sorted((name for name in reports.loads if not name.endswith(".jit")),
                          key=lambda name: order.index(name.split(".")[0]) if name.split(".")[0] in order else 99)
        loads = ", ".join(f"{name.split('.')[0]} {' '.join(f'{value:.1f}' for value in reports.loads[name])}"
                          for name in programs)
        print(f"Load average (1, 5, 15 min) as each program started: {loads}.")
    context = reports.context
    if context:
        print()
        print(f"Google Benchmark saw {context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz"
              f" (CPU scaling {'on' if context.get('cpu_scaling_enabled') else 'off'}); its library reports itself"
              f" built as {context.get('library_build_type', 'unknown')}.")


if __name__ == "__main__":
    main()
