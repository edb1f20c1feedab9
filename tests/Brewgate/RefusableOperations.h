#ifndef TESTS_BREWGATE_REFUSABLE_OPERATIONS_H
#define TESTS_BREWGATE_REFUSABLE_OPERATIONS_H

// Every operation of an existing bridge object that asks whether it may call
// JNI before it does, as one table: the refusal tests (status 12 while a
// Java exception is pending, 13 once the VM is gone, 14 on another thread)
// run the same table, so a member added to the bridge is added here once. Constructors are left to
// the tests: a construction binds to the VM first, which ends the process
// once the VM is gone.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"

#include <cstdarg>
#include <functional>
#include <memory>
#include <vector>

namespace java_side {

struct RefusableOperation {
    const char* function;                     // the function its refusal line names
    std::function<bool(int&)> givesZero;      // true: the result is 0 (null)
};

namespace refusable {

// An array builder over this function's own variable arguments (a count and
// a pointer to the elements).
template <typename Array>
Array build(Brewgate& bridge, Array (Brewgate::*builder)(int&, void*&), int* status, ...) {
    va_list args;
    va_start(args, status);
    void* position = &args;
    Array array = (bridge.*builder)(*status, position);
    va_end(args);
    return array;
}

// getUniCodeStringFromArgs over this function's own variable arguments.
inline jstring stringFrom(Brewgate& bridge, int* status, ...) {
    va_list args;
    va_start(args, status);
    void* position = &args;
    jstring string = bridge.getUniCodeStringFromArgs(*status, position);
    va_end(args);
    return string;
}

inline jint JNICALL nativeSum(JNIEnv*, jclass, jint a, jint b) { return a + b; }

}  // namespace refusable

// statics is a static-call object, instance one of BridgeTarget made with an
// int; text (a String) and cls (the class BridgeTarget) were made while the
// VM ran. Each operation, were it made, would succeed: a missing refusal
// shows as a result and status 0.
inline std::vector<RefusableOperation> refusableOperations(Brewgate& statics, Brewgate& instance, jstring text,
                                                           jclass cls) {
    const char* const target = "de/ormelo/brewgate/test/BridgeTarget";
    static const int ints[] = {1, 2};
    static const long longs[] = {3, 4};
    static const short shorts[] = {5, 6};
    static const float floats[] = {0.5f, 1.5f};
    static const double doubles[] = {0.25, 2.5};
    static const char chars[] = {'h', 'i'};
    static const char* const texts[] = {"h", "i"};
    static char writable[] = "x";
    static Brewgate::CFunctions table[] = {
        {"nativeSum", "II", "I", reinterpret_cast<void*>(&refusable::nativeSum)}};
    void* const sum = reinterpret_cast<void*>(&refusable::nativeSum);
    Brewgate* const s = &statics;
    Brewgate* const o = &instance;
    auto native = [](char* copy) { return nativeText(copy) == "<null>"; };
    return {
        // the call families, every member, both forms
        {"Brewgate::callStatic", [=](int& st) { s->callStatic(st, target, "nothing", ""); return true; }},
        {"Brewgate::callStaticB", [=](int& st) { return s->callStaticB(st, target, "nextByte", "B", 41) == 0; }},
        {"Brewgate::callStaticC", [=](int& st) { return s->callStaticC(st, target, "upper", "C", 'q') == 0; }},
        {"Brewgate::callStaticD", [=](int& st) { return s->callStaticD(st, target, "twice", "D", 1.25) == 0; }},
        {"Brewgate::callStaticF", [=](int& st) { return s->callStaticF(st, target, "twiceF", "F", 1.5) == 0; }},
        {"Brewgate::callStaticG", [=](int& st) { return s->callStaticG(st, target, "concat", "JG;JG;", text, text) == nullptr; }},
        {"Brewgate::callStaticI", [=](int& st) { return s->callStaticI(st, "java/lang/Math", "max", "II", 3, 7) == 0; }},
        {"Brewgate::callStaticI", [=](int& st) { return s->callStaticI(st, target, "sum", "NiNi", 3, 7) == 0; }},
        {"Brewgate::callStaticJ", [=](int& st) { return s->callStaticJ(st, target, "box", "I", 7) == nullptr; }},
        {"Brewgate::callStaticL", [=](int& st) { return s->callStaticL(st, target, "times", "LL", jlong{2}, jlong{3}) == 0; }},
        {"Brewgate::callStaticNc", [=](int& st) { return s->callStaticNc(st, target, "upper", "Nc", 'q') == 0; }},
        {"Brewgate::callStaticNg", [=](int& st) { return native(s->callStaticNg(st, target, "concat", "NgNg", "a", "b")); }},
        {"Brewgate::callStaticS", [=](int& st) { return s->callStaticS(st, target, "shorter", "S", 5) == 0; }},
        {"Brewgate::callStaticZ", [=](int& st) { return s->callStaticZ(st, target, "not", "Z", JNI_FALSE) == 0; }},
        {"Brewgate::callObject", [=](int& st) { o->callObject(st, "touch", ""); return true; }},
        {"Brewgate::callObjectB", [=](int& st) { return o->callObjectB(st, "lowByte", "") == 0; }},
        {"Brewgate::callObjectC", [=](int& st) { return o->callObjectC(st, "firstChar", "") == 0; }},
        {"Brewgate::callObjectD", [=](int& st) { return o->callObjectD(st, "half", "") == 0; }},
        {"Brewgate::callObjectF", [=](int& st) { return o->callObjectF(st, "quarter", "") == 0; }},
        {"Brewgate::callObjectG", [=](int& st) { return o->callObjectG(st, "text", "") == nullptr; }},
        {"Brewgate::callObjectI", [=](int& st) { return o->callObjectI(st, "plus", "I", 1) == 0; }},
        {"Brewgate::callObjectI", [=](int& st) { return o->callObjectI(st, "plus", "Ni", 1) == 0; }},
        {"Brewgate::callObjectJ", [=](int& st) { return o->callObjectJ(st, "self", "") == nullptr; }},
        {"Brewgate::callObjectL", [=](int& st) { return o->callObjectL(st, "square", "") == 0; }},
        {"Brewgate::callObjectNc", [=](int& st) { return o->callObjectNc(st, "firstChar", "") == 0; }},
        {"Brewgate::callObjectNg", [=](int& st) { return native(o->callObjectNg(st, "text", "")); }},
        {"Brewgate::callObjectS", [=](int& st) { return o->callObjectS(st, "negated", "") == 0; }},
        {"Brewgate::callObjectZ", [=](int& st) { return o->callObjectZ(st, "isPositive", "") == 0; }},
        {"Brewgate::callStaticAs", [=](int& st) {
             return s->callStaticAs(st, "java/lang/Integer", "valueOf", "Jjava/lang/Integer;", "I", 7) == nullptr; }},
        {"Brewgate::callObjectAs", [=](int& st) {
             return o->callObjectAs(st, "self", "Jjava/lang/Object;", "") == nullptr; }},
        // the lookups
        {"Brewgate::findClass", [=](int& st) { return s->findClass(st, target) == nullptr; }},
        {"Brewgate::findMethod", [=](int& st) { return s->findMethod(st, o->getPtrToJObj(), "value", "()I") == nullptr; }},
        {"Brewgate::findStaticMethod", [=](int& st) { return s->findStaticMethod(st, cls, "sum", "(II)I") == nullptr; }},
        // registration
        {"Brewgate::registerFunction", [=](int& st) {
             st = s->registerFunction(target, "nativeSum", "II", "I", sum);
             return true; }},
        {"Brewgate::registerFunctions", [=](int& st) {
             st = s->registerFunctions(target, table, 1);
             return true; }},
        // argument marshaling: the jvalue array and every array builder
        {"Brewgate::createJValueArgs", [=](int& st) {
             std::unique_ptr<jvalue[]> values(marshal(*s, &st, "NgNai", 2, "x", 2, ints));
             return values[0].l == nullptr && values[1].l == nullptr; }},
        {"Brewgate::createJIntArray", [=](int& st) {
             return refusable::build(*s, &Brewgate::createJIntArray, &st, 2, ints) == nullptr; }},
        {"Brewgate::createJIntArrayOfLong", [=](int& st) {
             return refusable::build(*s, &Brewgate::createJIntArrayOfLong, &st, 2, longs) == nullptr; }},
        {"Brewgate::createJShortArray", [=](int& st) {
             return refusable::build(*s, &Brewgate::createJShortArray, &st, 2, shorts) == nullptr; }},
        {"Brewgate::createJFloatArray", [=](int& st) {
             return refusable::build(*s, &Brewgate::createJFloatArray, &st, 2, floats) == nullptr; }},
        {"Brewgate::createJDoubleArray", [=](int& st) {
             return refusable::build(*s, &Brewgate::createJDoubleArray, &st, 2, doubles) == nullptr; }},
        {"Brewgate::createJCharArray", [=](int& st) {
             return refusable::build(*s, &Brewgate::createJCharArray, &st, 2, chars) == nullptr; }},
        {"Brewgate::createJStringArray", [=](int& st) {
             return refusable::build(*s, &Brewgate::createJStringArray, &st, 2, texts) == nullptr; }},
        // strings
        {"Brewgate::getNativeString", [=](int& st) { return native(s->getNativeString(st, text)); }},
        {"Brewgate::getUniCodeString", [=](int& st) { return s->getUniCodeString(st, "x") == nullptr; }},
        {"Brewgate::getUniCodeString", [=](int& st) { return s->getUniCodeString(st, writable) == nullptr; }},
        {"Brewgate::getUniCodeString", [=](int& st) { return refusable::stringFrom(*s, &st, "x") == nullptr; }},
    };
}

// What the table works on beside a static-call object, made on the calling
// thread while the VM runs: an instance of BridgeTarget made with 5, a
// String and the class BridgeTarget.
struct RefusableTargets {
    explicit RefusableTargets(JNIEnv* env)
        : five(bridgeTarget, "I", 5), text(env, env->NewStringUTF("abc")), cls(env, env->FindClass(bridgeTarget)) {}
    std::vector<RefusableOperation> operations(Brewgate& statics) {
        return refusableOperations(statics, five, text.get(), cls.get());
    }

    Brewgate five;
    brewgate::LocalRef<jstring> text;
    brewgate::LocalRef<jclass> cls;
};

}  // namespace java_side

#endif
