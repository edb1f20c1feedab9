// The bridge's call members beside hand-written JNI sequences that do the
// same work the bridge promises on every call: look the class (or the
// object's class) and the method up anew, write the same flushed trace and
// "VENK::" lines, convert native arguments, check a String result, make a
// native copy. The raw call with cached IDs is the floor. Standard output
// (where the trace lines go) is /dev/null while the benchmarks run; the
// report goes to standard error.

#include "Brewgate.h"
#include "JVMHandler.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace {

Brewgate* statics = nullptr;  // starts the VM; lives for the whole run
Brewgate* object = nullptr;   // a java/lang/Object instance

JNIEnv* env() { return statics->jvmHandler->env; }

// The trace lines a call writes, in the same form and with a flush each.
void traceLine(const char* message) {
    std::cout << "Handler/Brewgate/BrewgateSignature.cpp::Brewgate::createSignature::73" << message << '\n'
              << std::flush;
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

// ---- the floor: class and method cached, no trace lines ----

void RawCachedCall(benchmark::State& state) {
    JNIEnv* jni = env();
    jclass math = jni->FindClass("java/lang/Math");
    jmethodID max = jni->GetStaticMethodID(math, "max", "(II)I");
    for (auto _ : state)
        benchmark::DoNotOptimize(jni->CallStaticIntMethod(math, max, 3, 7));
    jni->DeleteLocalRef(math);
}

BENCHMARK(BridgeStaticIList);
BENCHMARK(HandStaticIList);
BENCHMARK(BridgeStaticIArray);
BENCHMARK(HandStaticIArray);
BENCHMARK(BridgeObjectI);
BENCHMARK(HandObjectI);
BENCHMARK(BridgeStaticG);
BENCHMARK(HandStaticG);
BENCHMARK(BridgeStaticNg);
BENCHMARK(HandStaticNg);
BENCHMARK(RawCachedCall);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    JVMHandler::setClasspath(BREWGATE_JAR);
    const int terminal = dup(STDOUT_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    statics = new Brewgate();
    object = new Brewgate("java/lang/Object");
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    delete object;
    delete statics;
    std::cout.flush();
    dup2(terminal, STDOUT_FILENO);
    benchmark::Shutdown();
    return 0;
}
