// The bridge's call members beside hand-written JNI sequences that do the
// same work the bridge promises on every call: ask whether an exception is
// pending, look the class (or the object's class) and the method up anew,
// write the same flushed trace and "VENK::" lines, convert native arguments,
// check a String result, make a native copy.
//
// Then the quiet cached bridge (debugLines NO, cacheLookups YES) beside raw
// JNI with cached class and method IDs doing the same conversions by hand.
//
// Last, a Java loop called once per iteration, in a VM started by default
// (interpreted) and, in a child process of its own (a process starts one VM
// only), in one started with useJIT().
//
// Standard output (where the trace lines go) is /dev/null while the
// benchmarks run; the report goes to standard error.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>
#include <brewgate/Typed.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

namespace {

Brewgate* statics = nullptr;        // starts the VM; lives for the whole run
Brewgate* object = nullptr;         // a java/lang/Object instance
Brewgate* cachedStatics = nullptr;  // the same two for the cached calls
Brewgate* cachedObject = nullptr;

JNIEnv* env() { return statics->jvmHandler->env; }

// The trace lines a call writes, in the same form and with a flush each.
void traceLine(const char* message) {
    std::cout << "Handler/Brewgate/Brewgate.cpp::Brewgate::createSignature::187" << message << '\n' << std::flush;
}

void lookupLine(jclass cls, const char* nameAndDescriptor) {
    std::cout << "VENK::" << static_cast<const void*>(cls) << nameAndDescriptor << '\n' << std::flush;
}

// ---- callStaticI, list form: Math.max(int, int) ----

void BridgeStaticIList(benchmark::State& state) {
    int status = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(statics->callStaticI(status, "java/lang/Math", "max", "II", 3, 7));
}

void HandStaticIList(benchmark::State& state) {
    JNIEnv* jni = env();
    for (auto _ : state) {
        jni->ExceptionCheck();
        traceLine("VENK::Parameter <I>");
        traceLine("VENK::Parameter <I>");
        traceLine("VENK::Rueckgabe als signature: (II)I Anzahl Parameter: 2");
        jclass math = jni->FindClass("java/lang/Math");
        jni->ExceptionCheck();
        jmethodID max = jni->GetStaticMethodID(math, "max", "(II)I");
        jni->ExceptionCheck();
        benchmark::DoNotOptimize(jni->CallStaticIntMethod(math, max, 3, 7));
        jni->ExceptionCheck();
        jni->DeleteLocalRef(math);
    }
}

// ---- callStaticI, array form: native ints converted into a jvalue array ----

void BridgeStaticIArray(benchmark::State& state) {
    int status = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(statics->callStaticI(status, "java/lang/Math", "max", "NiNi", 3, 7));
}

void HandStaticIArray(benchmark::State& state) {
    JNIEnv* jni = env();
    for (auto _ : state) {
        jni->ExceptionCheck();
        traceLine("VENK::Parameter <N>");
        traceLine("VENK::Parameter <N>");
        traceLine("VENK::Rueckgabe als signature: (II)I Anzahl Parameter: 2");
        std::unique_ptr<jvalue[]> values(new jvalue[2]());
        values[0].i = 3;
        values[1].i = 7;
        jclass math = jni->FindClass("java/lang/Math");
        jni->ExceptionCheck();
        jmethodID max = jni->GetStaticMethodID(math, "max", "(II)I");
        jni->ExceptionCheck();
        benchmark::DoNotOptimize(jni->CallStaticIntMethodA(math, max, values.get()));
        jni->ExceptionCheck();
        jni->DeleteLocalRef(math);
    }
}

// ---- callObjectI: Object.hashCode() on the object's own instance ----

void BridgeObjectI(benchmark::State& state) {
    int status = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(object->callObjectI(status, "hashCode", ""));
}

void HandObjectI(benchmark::State& state) {
    JNIEnv* jni = env();
    jobject instance = object->getPtrToJObj();
    for (auto _ : state) {
        jni->ExceptionCheck();
        traceLine("VENK::Rueckgabe als signature: ()I Anzahl Parameter: 0");
        jclass cls = jni->GetObjectClass(instance);
        lookupLine(cls, "hashCode()I");
        jmethodID hashCode = jni->GetMethodID(cls, "hashCode", "()I");
        jni->ExceptionCheck();
        benchmark::DoNotOptimize(jni->CallIntMethod(instance, hashCode));
        jni->ExceptionCheck();
        jni->DeleteLocalRef(cls);
    }
}

// ---- callStaticG: String.valueOf(int), the result checked to be a String ----

void BridgeStaticG(benchmark::State& state) {
    int status = 0;
    for (auto _ : state)
        env()->DeleteLocalRef(statics->callStaticG(status, "java/lang/String", "valueOf", "I", 42));
}

jstring handValueOf(JNIEnv* jni) {
    jni->ExceptionCheck();
    traceLine("VENK::Parameter <I>");
    traceLine("VENK::Rueckgabe als signature: (I)Ljava/lang/String; Anzahl Parameter: 1");
    jclass string = jni->FindClass("java/lang/String");
    jni->ExceptionCheck();
    jmethodID valueOf = jni->GetStaticMethodID(string, "valueOf", "(I)Ljava/lang/String;");
    jni->ExceptionCheck();
    jobject result = jni->CallStaticObjectMethod(string, valueOf, 42);
    jni->ExceptionCheck();
    jclass check = jni->FindClass("java/lang/String");
    jni->ExceptionCheck();
    const bool isString = jni->IsInstanceOf(result, check);
    jni->DeleteLocalRef(check);
    jni->DeleteLocalRef(string);
    return isString ? static_cast<jstring>(result) : nullptr;
}

void HandStaticG(benchmark::State& state) {
    JNIEnv* jni = env();
    for (auto _ : state)
        jni->DeleteLocalRef(handValueOf(jni));
}

// ---- callStaticNg: the same as a native copy ----

void BridgeStaticNg(benchmark::State& state) {
    int status = 0;
    for (auto _ : state)
        delete[] statics->callStaticNg(status, "java/lang/String", "valueOf", "I", 42);
}

void HandStaticNg(benchmark::State& state) {
    JNIEnv* jni = env();
    for (auto _ : state) {
        jstring result = handValueOf(jni);
        const char* bytes = jni->GetStringUTFChars(result, nullptr);
        const std::size_t size = std::strlen(bytes) + 1;
        char* copy = new char[size];
        std::memcpy(copy, bytes, size);
        jni->ReleaseStringUTFChars(result, bytes);
        jni->DeleteLocalRef(result);
        delete[] copy;
    }
}

// ---- quiet cached bridge calls beside raw JNI with cached IDs ----

// Sets the bridge's opt-ins for one benchmark and restores the defaults.
struct QuietCached {
    QuietCached() {
        Brewgate::debugLines = Brewgate::NO;
        Brewgate::cacheLookups = Brewgate::YES;
    }
    ~QuietCached() {
        Brewgate::debugLines = Brewgate::YES;
        Brewgate::cacheLookups = Brewgate::NO;
    }
};

// A class and a static method looked up once, as a typed JNI library keeps them.
struct CachedStatic {
    CachedStatic(JNIEnv* env, const char* className, const char* name, const char* descriptor)
        : jni(env) {
        jclass local = jni->FindClass(className);
        cls = static_cast<jclass>(jni->NewGlobalRef(local));
        jni->DeleteLocalRef(local);
        method = jni->GetStaticMethodID(cls, name, descriptor);
    }
    ~CachedStatic() { jni->DeleteGlobalRef(cls); }
    JNIEnv* jni;
    jclass cls;
    jmethodID method;
};

void QuietCachedStaticIList(benchmark::State& state) {
    QuietCached mode;
    int status = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cachedStatics->callStaticI(status, "java/lang/Math", "max", "II", 3, 7));
}

// The checked form compiles to the plain call: no cost of its own.
void CheckedQuietCachedStaticIList(benchmark::State& state) {
    QuietCached mode;
    int status = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cachedStatics->callStaticI(status, "java/lang/Math", "max", BREWGATE_LETTERS("II"), 3, 7));
}

void RawCachedStaticIList(benchmark::State& state) {
    JNIEnv* jni = env();
    CachedStatic max(jni, "java/lang/Math", "max", "(II)I");
    for (auto _ : state) {
        benchmark::DoNotOptimize(jni->CallStaticIntMethod(max.cls, max.method, 3, 7));
        jni->ExceptionCheck();
    }
}

void QuietCachedStaticIArray(benchmark::State& state) {
    QuietCached mode;
    int status = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cachedStatics->callStaticI(status, "java/lang/Math", "max", "NiNi", 3, 7));
}

void RawCachedStaticIArray(benchmark::State& state) {
    JNIEnv* jni = env();
    CachedStatic max(jni, "java/lang/Math", "max", "(II)I");
    for (auto _ : state) {
        jvalue values[2];
        values[0].i = 3;
        values[1].i = 7;
        benchmark::DoNotOptimize(jni->CallStaticIntMethodA(max.cls, max.method, values));
        jni->ExceptionCheck();
    }
}

void QuietCachedObjectI(benchmark::State& state) {
    QuietCached mode;
    int status = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cachedObject->callObjectI(status, "hashCode", ""));
}

void RawCachedObjectI(benchmark::State& state) {
    JNIEnv* jni = env();
    jobject instance = cachedObject->getPtrToJObj();
    jclass cls = jni->GetObjectClass(instance);
    jmethodID hashCode = jni->GetMethodID(cls, "hashCode", "()I");
    for (auto _ : state) {
        benchmark::DoNotOptimize(jni->CallIntMethod(instance, hashCode));
        jni->ExceptionCheck();
    }
    jni->DeleteLocalRef(cls);
}

void QuietCachedStaticNg(benchmark::State& state) {
    QuietCached mode;
    int status = 0;
    for (auto _ : state)
        delete[] cachedStatics->callStaticNg(status, "java/lang/String", "valueOf", "I", 42);
}

void RawCachedStaticNg(benchmark::State& state) {
    JNIEnv* jni = env();
    CachedStatic valueOf(jni, "java/lang/String", "valueOf", "(I)Ljava/lang/String;");
    for (auto _ : state) {
        auto result = static_cast<jstring>(jni->CallStaticObjectMethod(valueOf.cls, valueOf.method, 42));
        jni->ExceptionCheck();
        const bool isString = jni->IsInstanceOf(result, valueOf.cls);
        const char* bytes = jni->GetStringUTFChars(result, nullptr);
        const std::size_t size = std::strlen(bytes) + 1;
        char* copy = new char[size];
        std::memcpy(copy, bytes, size);
        jni->ReleaseStringUTFChars(result, bytes);
        jni->DeleteLocalRef(result);
        benchmark::DoNotOptimize(isString);
        delete[] copy;
    }
}

// ---- objects Java handed back: Integer.valueOf(42), adopted ----

// An instance call on an adopted object: Integer.intValue().
void QuietCachedAdoptedObjectI(benchmark::State& state) {
    QuietCached mode;
    int status = 0;
    brewgate::LocalRef<jobject> handedBack = brewgate::localRef(
        *cachedStatics, cachedStatics->callStaticAs(status, "java/lang/Integer", "valueOf", "Jjava/lang/Integer;", "I", 42));
    Brewgate adopted(handedBack.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(adopted.callObjectI(status, "intValue", ""));
}

void RawCachedAdoptedObjectI(benchmark::State& state) {
    JNIEnv* jni = env();
    CachedStatic valueOf(jni, "java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;");
    jobject instance = jni->CallStaticObjectMethod(valueOf.cls, valueOf.method, 42);
    jmethodID intValue = jni->GetMethodID(valueOf.cls, "intValue", "()I");
    for (auto _ : state) {
        benchmark::DoNotOptimize(jni->CallIntMethod(instance, intValue));
        jni->ExceptionCheck();
    }
    jni->DeleteLocalRef(instance);
}

// callObjectAs of a method declared to return a class: Integer.toString(),
// its local reference deleted.
void QuietCachedObjectAs(benchmark::State& state) {
    QuietCached mode;
    int status = 0;
    brewgate::LocalRef<jobject> handedBack = brewgate::localRef(
        *cachedStatics, cachedStatics->callStaticAs(status, "java/lang/Integer", "valueOf", "Jjava/lang/Integer;", "I", 42));
    Brewgate adopted(handedBack.get());
    JNIEnv* jni = env();
    for (auto _ : state)
        jni->DeleteLocalRef(adopted.callObjectAs(status, "toString", "JG;", ""));
}

void RawCachedObjectAs(benchmark::State& state) {
    JNIEnv* jni = env();
    CachedStatic valueOf(jni, "java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;");
    jobject instance = jni->CallStaticObjectMethod(valueOf.cls, valueOf.method, 42);
    jmethodID toString = jni->GetMethodID(valueOf.cls, "toString", "()Ljava/lang/String;");
    for (auto _ : state) {
        jobject text = jni->CallObjectMethod(instance, toString);
        jni->ExceptionCheck();
        jni->DeleteLocalRef(text);
    }
    jni->DeleteLocalRef(instance);
}

// ---- the typed layer beside raw JNI with cached IDs (and exception checks) ----

}  // namespace

BREWGATE_JAVA_CLASS(BenchList, "java/util/ArrayList");
BREWGATE_JAVA_CLASS(BenchIterator, "java/util/Iterator");
BREWGATE_JAVA_CLASS(BenchHolder, "de/ormelo/brewgate/bench/Holder");

namespace {

void TypedStaticCall(benchmark::State& state) {
    brewgate::StaticMethod<int(int, int)> max("java/lang/Math", "max");
    for (auto _ : state)
        benchmark::DoNotOptimize(max(3, 7));
}

void TypedStaticCallByName(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(brewgate::callStatic<int>("java/lang/Math", "max", 3, 7));
}

void RawTypedStaticCall(benchmark::State& state) {
    JNIEnv* jni = env();
    CachedStatic max(jni, "java/lang/Math", "max", "(II)I");
    for (auto _ : state) {
        jvalue values[2];
        values[0].i = 3;
        values[1].i = 7;
        benchmark::DoNotOptimize(jni->CallStaticIntMethodA(max.cls, max.method, values));
        jni->ExceptionCheck();
    }
}

// Integer.intValue() on an Integer (its tag: no instance question per call).
BREWGATE_JAVA_CLASS(BenchInteger, "java/lang/Integer");

void TypedObjectCall(benchmark::State& state) {
    brewgate::Method<int()> intValue("java/lang/Integer", "intValue");
    BenchInteger number = brewgate::callStatic<BenchInteger>("java/lang/Integer", "valueOf", 42);
    for (auto _ : state)
        benchmark::DoNotOptimize(intValue(number));
}

void TypedObjectCallByName(benchmark::State& state) {
    brewgate::Ref number = brewgate::box(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(brewgate::call<int>(number, "intValue"));
}

void RawTypedObjectCall(benchmark::State& state) {
    JNIEnv* jni = env();
    CachedStatic valueOf(jni, "java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;");
    jobject number = jni->CallStaticObjectMethod(valueOf.cls, valueOf.method, 42);
    jmethodID intValue = jni->GetMethodID(valueOf.cls, "intValue", "()I");
    for (auto _ : state) {
        benchmark::DoNotOptimize(jni->CallIntMethodA(number, intValue, nullptr));
        jni->ExceptionCheck();
    }
    jni->DeleteLocalRef(number);
}

// 100,000 Integers of an ArrayList walked through its Iterator, each
// element's hashCode called: one walk per iteration.
constexpr int walkLength = 100000;

BenchList walkedList() {
    brewgate::Method<bool(brewgate::Boxed<int>)> add("java/util/ArrayList", "add");
    BenchList list = brewgate::construct<BenchList>();
    for (int i = 0; i < walkLength; ++i)
        add(list, i);
    return list;
}

void TypedIteratorWalk(benchmark::State& state) {
    BenchList list = walkedList();
    brewgate::Method<BenchIterator()> iterator("java/util/ArrayList", "iterator");
    brewgate::Method<bool()> hasNext("java/util/Iterator", "hasNext");
    brewgate::Method<brewgate::LocalRef<jobject>()> next("java/util/Iterator", "next");
    brewgate::Method<int()> hashCode("java/lang/Object", "hashCode");
    for (auto _ : state) {
        long long sum = 0;
        for (BenchIterator it = iterator(list); hasNext(it);)
            sum += hashCode(next(it));
        benchmark::DoNotOptimize(sum);
    }
}

// The same with each element held as a Ref (a global reference).
void TypedIteratorWalkRefs(benchmark::State& state) {
    BenchList list = walkedList();
    brewgate::Method<BenchIterator()> iterator("java/util/ArrayList", "iterator");
    brewgate::Method<bool()> hasNext("java/util/Iterator", "hasNext");
    brewgate::Method<brewgate::Ref()> next("java/util/Iterator", "next");
    brewgate::Method<int()> hashCode("java/lang/Object", "hashCode");
    for (auto _ : state) {
        long long sum = 0;
        for (BenchIterator it = iterator(list); hasNext(it);)
            sum += hashCode(next(it));
        benchmark::DoNotOptimize(sum);
    }
}

void RawTypedIteratorWalk(benchmark::State& state) {
    BenchList list = walkedList();
    JNIEnv* jni = env();
    jclass listClass = jni->FindClass("java/util/ArrayList");
    jclass iteratorClass = jni->FindClass("java/util/Iterator");
    jclass objectClass = jni->FindClass("java/lang/Object");
    jmethodID iterator = jni->GetMethodID(listClass, "iterator", "()Ljava/util/Iterator;");
    jmethodID hasNext = jni->GetMethodID(iteratorClass, "hasNext", "()Z");
    jmethodID next = jni->GetMethodID(iteratorClass, "next", "()Ljava/lang/Object;");
    jmethodID hashCode = jni->GetMethodID(objectClass, "hashCode", "()I");
    for (auto _ : state) {
        long long sum = 0;
        jobject it = jni->CallObjectMethodA(list.get(), iterator, nullptr);
        jni->ExceptionCheck();
        while (true) {
            const bool more = jni->CallBooleanMethodA(it, hasNext, nullptr);
            jni->ExceptionCheck();
            if (!more)
                break;
            jobject element = jni->CallObjectMethodA(it, next, nullptr);
            jni->ExceptionCheck();
            sum += jni->CallIntMethodA(element, hashCode, nullptr);
            jni->ExceptionCheck();
            jni->DeleteLocalRef(element);
        }
        jni->DeleteLocalRef(it);
        benchmark::DoNotOptimize(sum);
    }
    jni->DeleteLocalRef(objectClass);
    jni->DeleteLocalRef(iteratorClass);
    jni->DeleteLocalRef(listClass);
}

void TypedFieldRead(benchmark::State& state) {
    brewgate::Field<int> value("de/ormelo/brewgate/bench/Holder", "value");
    BenchHolder holder = brewgate::construct<BenchHolder>();
    for (auto _ : state)
        benchmark::DoNotOptimize(value.get(holder));
}

void RawTypedFieldRead(benchmark::State& state) {
    JNIEnv* jni = env();
    jclass holderClass = jni->FindClass("de/ormelo/brewgate/bench/Holder");
    jobject holder = jni->NewObject(holderClass, jni->GetMethodID(holderClass, "<init>", "()V"));
    jfieldID value = jni->GetFieldID(holderClass, "value", "I");
    for (auto _ : state)
        benchmark::DoNotOptimize(jni->GetIntField(holder, value));
    jni->DeleteLocalRef(holder);
    jni->DeleteLocalRef(holderClass);
}

// An int[] of 1,000,000 elements read whole into native memory.
constexpr int arrayLength = 1000000;

void TypedIntArrayRead(benchmark::State& state) {
    brewgate::Array<int> array = brewgate::Array<int>::make(arrayLength);
    std::vector<int> into(arrayLength);
    for (auto _ : state) {
        array.read(0, arrayLength, into.data());
        benchmark::DoNotOptimize(into.data());
    }
}

void RawTypedIntArrayRead(benchmark::State& state) {
    JNIEnv* jni = env();
    jintArray array = jni->NewIntArray(arrayLength);
    std::vector<jint> into(arrayLength);
    for (auto _ : state) {
        jni->GetIntArrayRegion(array, 0, arrayLength, into.data());
        jni->ExceptionCheck();
        benchmark::DoNotOptimize(into.data());
    }
    jni->DeleteLocalRef(array);
}

// ---- Java code that computes: interpreted, or compiled by the JIT ----

void JavaLoop(benchmark::State& state) {
    QuietCached mode;
    int status = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cachedStatics->callStaticL(status, "de/ormelo/brewgate/bench/Spin", "spin", "I", 1000000));
}

// The rows measured in the VM started by default, in the order of the
// report; after them comes the Java loop, interpreted. The Java loop with
// the JIT is measured in a VM of its own.
struct Row {
    const char* name;
    void (*function)(benchmark::State&);
};
#define BRIDGE_BENCH_ROW(function) Row{#function, function}
const Row defaultVMRows[] = {
    BRIDGE_BENCH_ROW(BridgeStaticIList),
    BRIDGE_BENCH_ROW(HandStaticIList),
    BRIDGE_BENCH_ROW(BridgeStaticIArray),
    BRIDGE_BENCH_ROW(HandStaticIArray),
    BRIDGE_BENCH_ROW(BridgeObjectI),
    BRIDGE_BENCH_ROW(HandObjectI),
    BRIDGE_BENCH_ROW(BridgeStaticG),
    BRIDGE_BENCH_ROW(HandStaticG),
    BRIDGE_BENCH_ROW(BridgeStaticNg),
    BRIDGE_BENCH_ROW(HandStaticNg),
    BRIDGE_BENCH_ROW(QuietCachedStaticIList),
    BRIDGE_BENCH_ROW(CheckedQuietCachedStaticIList),
    BRIDGE_BENCH_ROW(RawCachedStaticIList),
    BRIDGE_BENCH_ROW(QuietCachedStaticIArray),
    BRIDGE_BENCH_ROW(RawCachedStaticIArray),
    BRIDGE_BENCH_ROW(QuietCachedObjectI),
    BRIDGE_BENCH_ROW(RawCachedObjectI),
    BRIDGE_BENCH_ROW(QuietCachedStaticNg),
    BRIDGE_BENCH_ROW(RawCachedStaticNg),
    BRIDGE_BENCH_ROW(QuietCachedAdoptedObjectI),
    BRIDGE_BENCH_ROW(RawCachedAdoptedObjectI),
    BRIDGE_BENCH_ROW(QuietCachedObjectAs),
    BRIDGE_BENCH_ROW(RawCachedObjectAs),
    BRIDGE_BENCH_ROW(TypedStaticCall),
    BRIDGE_BENCH_ROW(TypedStaticCallByName),
    BRIDGE_BENCH_ROW(RawTypedStaticCall),
    BRIDGE_BENCH_ROW(TypedObjectCall),
    BRIDGE_BENCH_ROW(TypedObjectCallByName),
    BRIDGE_BENCH_ROW(RawTypedObjectCall),
    BRIDGE_BENCH_ROW(TypedIteratorWalk),
    BRIDGE_BENCH_ROW(TypedIteratorWalkRefs),
    BRIDGE_BENCH_ROW(RawTypedIteratorWalk),
    BRIDGE_BENCH_ROW(TypedFieldRead),
    BRIDGE_BENCH_ROW(RawTypedFieldRead),
    BRIDGE_BENCH_ROW(TypedIntArrayRead),
    BRIDGE_BENCH_ROW(RawTypedIntArrayRead),
};
#undef BRIDGE_BENCH_ROW
const char* const interpretedLoop = "JavaLoop/interpreted";
const char* const jitLoop = "JavaLoop/JIT";

// Whether --benchmark_filter selects the row called name, read the way
// Google Benchmark reads it: an extended regular expression searched for in
// the name, the choice reversed by a leading '-'; empty or "all" selects
// every row. Throws std::regex_error for a filter that is no regular
// expression.
bool selects(std::string filter, const std::string& name) {
    if (filter.empty() || filter == "all")
        return true;
    const bool reversed = filter[0] == '-';
    if (reversed)
        filter.erase(0, 1);
    return std::regex_search(name, std::regex(filter, std::regex::extended)) != reversed;
}

// The file --benchmark_out names (or the BENCHMARK_OUT environment variable
// when no argument does), "" for none. Read before benchmark::Initialize,
// which takes the flags out of argv.
std::string reportFile(int argc, char** argv) {
    const char* fromEnvironment = std::getenv("BENCHMARK_OUT");
    std::string file = fromEnvironment ? fromEnvironment : "";
    const std::string flag = "--benchmark_out=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0)
            file = argv[i] + flag.size();
    return file;
}

// Starts the VM (with the JIT when asked), registers the rows measured in
// it, runs those --benchmark_filter selects with the report on standard
// error (and into the --benchmark_out file), and ends the VM.
void runInVM(bool jit) {
    // The report as --benchmark_format and --benchmark_color ask (colours when
    // standard output is a terminal), made while it still is one.
    benchmark::BenchmarkReporter* reporter = benchmark::CreateDefaultDisplayReporter();
    reporter->SetOutputStream(&std::cerr);
    reporter->SetErrorStream(&std::cerr);
    const int terminal = dup(STDOUT_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::addToClasspath(SPIN_JAR);
    if (jit) {
        JVMHandler::useJIT();
        benchmark::RegisterBenchmark(jitLoop, JavaLoop)->Unit(benchmark::kMillisecond);
    } else {
        for (const Row& row : defaultVMRows)
            benchmark::RegisterBenchmark(row.name, row.function);
        benchmark::RegisterBenchmark(interpretedLoop, JavaLoop)->Unit(benchmark::kMillisecond);
    }
    statics = new Brewgate();
    object = new Brewgate("java/lang/Object");
    cachedStatics = new Brewgate();
    cachedObject = new Brewgate("java/lang/Object");
    benchmark::RunSpecifiedBenchmarks(reporter);
    delete cachedObject;
    delete cachedStatics;
    delete object;
    delete statics;
    std::cout.flush();
    dup2(terminal, STDOUT_FILENO);
}

}  // namespace

// BridgeBench [Google Benchmark flags]: --benchmark_filter=<regex> selects
// rows as in any Google Benchmark program. With --benchmark_out=<file>, the
// rows of the VM started by default go to <file>, the JIT row, measured in a
// process of its own, to <file>.jit.
int main(int argc, char** argv) {
    const std::string report = reportFile(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::string filter = benchmark::GetBenchmarkFilter();
    bool jitRow = false;
    bool defaultVMRow = false;
    try {
        jitRow = selects(filter, jitLoop);
        defaultVMRow = selects(filter, interpretedLoop);
        for (const Row& row : defaultVMRows)
            defaultVMRow = defaultVMRow || selects(filter, row.name);
    } catch (const std::regex_error& error) {
        std::cerr << "BridgeBench: --benchmark_filter=" << filter << " is no regular expression (" << error.what()
                  << ")\n";
        return 1;
    }
    if (!jitRow && !defaultVMRow) {
        std::cerr << "BridgeBench: --benchmark_filter=" << filter << " selects no row\n";
        return 1;
    }
    // The JIT row comes from a child process started before this one's VM
    // (a process starts one VM only); the VM started by default runs only
    // when it has a row to measure.
    if (jitRow) {
        const pid_t child = fork();
        if (child == 0) {
            if (!report.empty()) {
                std::string jitReport = "--benchmark_out=" + report + ".jit";
                char* arguments[] = {argv[0], jitReport.data(), nullptr};
                int count = 2;
                benchmark::Initialize(&count, arguments);
            }
            runInVM(true);
            benchmark::Shutdown();
            std::_Exit(0);
        }
        if (child > 0)
            waitpid(child, nullptr, 0);
    }
    if (defaultVMRow)
        runInVM(false);
    benchmark::Shutdown();
    return 0;
}
