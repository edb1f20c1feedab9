// Brewgate's call families, the constructor with arguments and native
// registration. The 26 call members are thin wrappers over one core,
// parameterised by the JNI result type (a traits table of the VM's call
// functions) and by the target (a static method, an instance method of
// jObj, or a constructor).

#include "Brewgate.h"

#include <cstdarg>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "BridgeInternals.h"
#include "TraceLine.h"
#include "TypeLetters.h"

namespace {

using brewgate::LocalRef;

// The VM's call functions for one result type, list form (va_list) and
// array form (jvalue*), static and instance.
template <typename Result>
struct JniCalls;

#define BREWGATE_JNI_CALLS(Result, Type)                                   \
    template <>                                                            \
    struct JniCalls<Result> {                                              \
        static constexpr auto staticList = &JNIEnv::CallStatic##Type##MethodV;   \
        static constexpr auto staticArray = &JNIEnv::CallStatic##Type##MethodA;  \
        static constexpr auto instanceList = &JNIEnv::Call##Type##MethodV;       \
        static constexpr auto instanceArray = &JNIEnv::Call##Type##MethodA;      \
    };
BREWGATE_JNI_CALLS(void, Void)
BREWGATE_JNI_CALLS(jboolean, Boolean)
BREWGATE_JNI_CALLS(jbyte, Byte)
BREWGATE_JNI_CALLS(jchar, Char)
BREWGATE_JNI_CALLS(jshort, Short)
BREWGATE_JNI_CALLS(jint, Int)
BREWGATE_JNI_CALLS(jlong, Long)
BREWGATE_JNI_CALLS(jfloat, Float)
BREWGATE_JNI_CALLS(jdouble, Double)
BREWGATE_JNI_CALLS(jobject, Object)
#undef BREWGATE_JNI_CALLS

// What a call hands back: void calls carry a dummy.
template <typename Result>
using Value = std::conditional_t<std::is_void_v<Result>, int, Result>;

// Calls fn and keeps its result, if it has one.
template <typename Result, typename Function, typename... Arguments>
Value<Result> invoke(JNIEnv* env, Function fn, Arguments... arguments) {
    if constexpr (std::is_void_v<Result>) {
        (env->*fn)(arguments...);
        return 0;
    } else {
        return (env->*fn)(arguments...);
    }
}

const char* const instanceClassName = "einer Instanz";

// A static method of a class named by the caller. The class is looked up
// also after a signature error: that is how the bridge has always reported
// a missing class first.
template <typename Result>
struct StaticTarget {
    const char* className;
    LocalRef<jclass> cls;

    const char* shownClass() const { return className; }
    jmethodID lookUp(Brewgate& bridge, int& status, const char* methodName, const char* descriptor) {
        cls.reset(bridge.findClass(status, className));
        return status == 0 ? bridge.findStaticMethod(status, cls.get(), methodName, descriptor) : nullptr;
    }
    Value<Result> call(JNIEnv* env, jmethodID method, va_list& args) {
        return invoke<Result>(env, JniCalls<Result>::staticList, cls.get(), method, args);
    }
    Value<Result> call(JNIEnv* env, jmethodID method, const jvalue* args) {
        return invoke<Result>(env, JniCalls<Result>::staticArray, cls.get(), method, args);
    }
};

// An instance method of the object's own instance.
template <typename Result>
struct InstanceTarget {
    jobject instance;

    const char* shownClass() const { return instanceClassName; }
    jmethodID lookUp(Brewgate& bridge, int& status, const char* methodName, const char* descriptor) {
        return bridge.findMethod(status, instance, methodName, descriptor);
    }
    Value<Result> call(JNIEnv* env, jmethodID method, va_list& args) {
        return invoke<Result>(env, JniCalls<Result>::instanceList, instance, method, args);
    }
    Value<Result> call(JNIEnv* env, jmethodID method, const jvalue* args) {
        return invoke<Result>(env, JniCalls<Result>::instanceArray, instance, method, args);
    }
};

// A constructor of a class named by the caller.
struct ConstructorTarget {
    const char* className;
    LocalRef<jclass> cls;
    bool requested = false;  // the VM was asked for an instance

    const char* shownClass() const { return className; }
    jmethodID lookUp(Brewgate& bridge, int& status, const char* methodName, const char* descriptor) {
        cls.reset(bridge.findClass(status, className));
        if (status != 0)
            return nullptr;
        return brewgate::lookUpMethod(bridge.jvmHandler->env, "Brewgate::Brewgate", status, cls.get(),
                                      methodName, descriptor);
    }
    jobject call(JNIEnv* env, jmethodID method, va_list& args) {
        requested = true;
        return env->NewObjectV(cls.get(), method, args);
    }
    jobject call(JNIEnv* env, jmethodID method, const jvalue* args) {
        requested = true;
        return env->NewObjectA(cls.get(), method, args);
    }
};

// The argument array of the array form. The Java strings and arrays it made
// from native arguments are the call's temporaries and go with it; the
// caller's own references (J and [ letters) are left alone.
class ConvertedArguments {
public:
    ConvertedArguments(JNIEnv* env, const char* letters) : env_(env), letters_(brewgate::orEmpty(letters)) {}
    ~ConvertedArguments() {
        if (values_ == nullptr)
            return;
        std::size_t next = 0;
        for (std::size_t at = 0; at < letters_.size() && next < count_;) {
            brewgate::LetterRow row = brewgate::readRow(letters_, at);
            if (row.kind == brewgate::LetterRow::ArrayMark)
                row.length = 2;  // '[' and its element letter, as the walk reads them
            else if (row.isError())
                break;
            at += row.length;
            if (row.count() == 0 && row.kind != brewgate::LetterRow::ArrayMark)
                continue;
            const bool converted = (row.kind == brewgate::LetterRow::Native && row.letter == 'g') ||
                                   row.kind == brewgate::LetterRow::NativeArray;
            if (converted && values_[next].l != nullptr)
                env_->DeleteLocalRef(values_[next].l);
            ++next;
        }
    }
    ConvertedArguments(const ConvertedArguments&) = delete;
    ConvertedArguments& operator=(const ConvertedArguments&) = delete;

    void take(jvalue* values, int count) {
        values_.reset(values);
        count_ = count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    const jvalue* get() const { return values_.get(); }

private:
    JNIEnv* env_;
    std::string_view letters_;
    std::unique_ptr<jvalue[]> values_;
    std::size_t count_ = 0;
};

// The core of every call: the descriptor from the letters, in the array
// form the converted arguments, the lookups, the call. status is 0 on entry
// for the call members. A Java exception (from a conversion or the method)
// is left pending, and nothing more is asked of the VM while it is.
template <typename Result, typename Target>
Value<Result> callJava(Brewgate& bridge, int& status, Target& target, const char* methodName,
                       const char* letters, const char* returnDescriptor, va_list& args) {
    JNIEnv* env = bridge.jvmHandler->env;
    int arrayForm = Brewgate::NO;
    int count = 0;
    std::unique_ptr<char[]> descriptor(Brewgate::createSignature(
        status, letters, returnDescriptor, arrayForm, count, target.shownClass(), methodName));
    ConvertedArguments values(env, letters);
    if (arrayForm == Brewgate::YES) {
        values.take(bridge.createJValueArgs(status, letters, count, target.shownClass(), methodName, &args), count);
        if (env->ExceptionCheck())
            return Value<Result>{};
    }
    jmethodID method = target.lookUp(bridge, status, methodName, descriptor.get());
    if (status != 0)
        return Value<Result>{};
    Value<Result> result = arrayForm == Brewgate::YES ? target.call(env, method, values.get())
                                                      : target.call(env, method, args);
    env->ExceptionCheck();  // whatever Java threw stays pending for the host
    return result;
}

template <typename Result>
Value<Result> staticCall(Brewgate& bridge, int& status, const char* className, const char* methodName,
                         const char* letters, const char* returnDescriptor, va_list& args) {
    status = 0;
    StaticTarget<Result> target{className, LocalRef<jclass>(bridge.jvmHandler->env, nullptr)};
    return callJava<Result>(bridge, status, target, methodName, letters, returnDescriptor, args);
}

template <typename Result>
Value<Result> instanceCall(Brewgate& bridge, int& status, const char* methodName, const char* letters,
                         const char* returnDescriptor, va_list& args) {
    status = 0;
    InstanceTarget<Result> target{bridge.getPtrToJObj()};
    return callJava<Result>(bridge, status, target, methodName, letters, returnDescriptor, args);
}

// The G and Ng members accept only a String. The callStaticG messages end
// in a line end of their own; the others do not.
jstring checkedString(Brewgate& bridge, int& status, jobject result, const char* function) {
    JNIEnv* env = bridge.jvmHandler->env;
    LocalRef<jobject> owned(env, result);
    if (status != 0 || env->ExceptionCheck())
        return nullptr;
    const bool ownLineEnd = std::string_view(function) == "Brewgate::callStaticG";
    LocalRef<jclass> stringClass(env, bridge.findClass(status, "java/lang/String"));
    if (status != 0) {
        status = 311;
        TRACE_LINE(function, "Klasse 'java/lang/String' wurde nicht gefunden.", ownLineEnd ? "\n" : "");
        return nullptr;
    }
    if (!env->IsInstanceOf(owned.get(), stringClass.get())) {
        status = 312;
        TRACE_LINE(function, "Das R", "\xFC", "ckgabeobject ist nicht vom Typ jstring.", ownLineEnd ? "\n" : "");
        return nullptr;
    }
    return static_cast<jstring>(owned.release());
}

// Ng: a native copy of the checked String; the Java one is not handed out.
char* nativeCopy(Brewgate& bridge, int& status, jobject result, const char* function) {
    JNIEnv* env = bridge.jvmHandler->env;
    LocalRef<jstring> string(env, checkedString(bridge, status, result, function));
    if (status != 0 || string.get() == nullptr)
        return nullptr;
    return bridge.getNativeString(status, string.get());
}

// Nc: the Java character as a native one, 0 when anything failed.
char nativeChar(Brewgate& bridge, int& status, jchar result) {
    if (status != 0 || bridge.jvmHandler->env->ExceptionCheck())
        return 0;
    const char converted = bridge.getNativeChar(status, result);
    return status == 0 ? converted : 0;
}

}  // namespace

// Each member only opens its variable arguments and hands them to the core.
#define BREWGATE_CALL_STATIC(Suffix, Returned, Result, Descriptor, Finish)                        \
    Returned Brewgate::callStatic##Suffix(int& status, const char* className, const char* methodName, \
                                          const char* letters, ...) {                             \
        va_list args;                                                                             \
        va_start(args, letters);                                                                  \
        auto result = staticCall<Result>(*this, status, className, methodName, letters, Descriptor, args); \
        va_end(args);                                                                             \
        return Finish("Brewgate::callStatic" #Suffix, result);                                   \
    }
#define BREWGATE_CALL_OBJECT(Suffix, Returned, Result, Descriptor, Finish)                        \
    Returned Brewgate::callObject##Suffix(int& status, const char* methodName, const char* letters, ...) { \
        va_list args;                                                                             \
        va_start(args, letters);                                                                  \
        auto result = instanceCall<Result>(*this, status, methodName, letters, Descriptor, args);    \
        va_end(args);                                                                             \
        return Finish("Brewgate::callObject" #Suffix, result);                                   \
    }
#define BREWGATE_CALL_MEMBERS(Suffix, Returned, Result, Descriptor, Finish)   \
    BREWGATE_CALL_STATIC(Suffix, Returned, Result, Descriptor, Finish)        \
    BREWGATE_CALL_OBJECT(Suffix, Returned, Result, Descriptor, Finish)

#define AS_IS(function, result) static_cast<decltype(result)>(result)
#define AS_STRING(function, result) checkedString(*this, status, result, function)
#define AS_NATIVE_STRING(function, result) nativeCopy(*this, status, result, function)
#define AS_NATIVE_CHAR(function, result) nativeChar(*this, status, result)
#define AS_NOTHING(function, result) static_cast<void>(result)

BREWGATE_CALL_MEMBERS(, void, void, "V", AS_NOTHING)
BREWGATE_CALL_MEMBERS(B, jbyte, jbyte, "B", AS_IS)
BREWGATE_CALL_MEMBERS(C, jchar, jchar, "C", AS_IS)
BREWGATE_CALL_MEMBERS(D, jdouble, jdouble, "D", AS_IS)
BREWGATE_CALL_MEMBERS(F, jfloat, jfloat, "F", AS_IS)
BREWGATE_CALL_MEMBERS(G, jstring, jobject, "Ljava/lang/String;", AS_STRING)
BREWGATE_CALL_MEMBERS(I, jint, jint, "I", AS_IS)
BREWGATE_CALL_MEMBERS(J, jobject, jobject, "Ljava/lang/Object;", AS_IS)
BREWGATE_CALL_MEMBERS(L, jlong, jlong, "J", AS_IS)
BREWGATE_CALL_MEMBERS(Nc, char, jchar, "C", AS_NATIVE_CHAR)
BREWGATE_CALL_MEMBERS(Ng, char*, jobject, "Ljava/lang/String;", AS_NATIVE_STRING)
BREWGATE_CALL_MEMBERS(S, jshort, jshort, "S", AS_IS)
BREWGATE_CALL_MEMBERS(Z, jboolean, jboolean, "Z", AS_IS)

Brewgate::Brewgate(const char* name, const char* letters, ...)
    : jObj(nullptr), className(brewgate::orEmpty(name)), jvmHandler(nullptr) {
    // The handler comes first: converting native arguments needs the VM.
    jvmHandler = new JVMHandler(className.c_str());
    const char* function = "Brewgate::Brewgate";
    int status = 0;
    ConstructorTarget target{className.c_str(), LocalRef<jclass>(env(), nullptr)};
    va_list args;
    va_start(args, letters);
    LocalRef<jobject> instance(env(), callJava<jobject>(*this, status, target, "<init>", letters, "V", args));
    va_end(args);
    if (!target.requested)
        return;
    if (instance.get() == nullptr) {
        TRACE_LINE(function, "Can't find Java-Class ", className);
        return;
    }
    jObj = env()->NewGlobalRef(instance.get());
    if (jObj == nullptr)
        TRACE_LINE(function, "Can't create Global Reference of Java-Class ", className);
}

// ---- native registration ----

namespace {

void traceOnlyJavaTypes(const char* function, const char* methodName, bool table, bool returned) {
    TRACE_LINE(function, table ? "Fehler bei der Registrierung der Funktion: " : "Fehler bei der Registrierung der Funktion ",
               brewgate::orEmpty(methodName));
    if (returned) {
        TRACE_LINE(function, table ? "Bei dem Aufruf einer c/c++ Funktion von Java"
                                   : "Bei dem Aufruf einer c/c++ Funktion von Java,");
        TRACE_LINE(function, "koennen nur Java-Typen Zur", "\xFC", "ckgeben werden!");
    } else {
        TRACE_LINE(function, "Bei dem Aufruf einer c/c++ Funktion von Java koennen nur Java-Typen Uebergeben werden!");
    }
}

// RegisterNatives and its report; 0 or 402 (the VM's exception stays pending).
int registerNatives(JNIEnv* env, const char* function, jclass cls, const JNINativeMethod* methods, int count) {
    const jint result = env->RegisterNatives(cls, methods, count);
    env->ExceptionCheck();
    if (result == 0) {
        TRACE_LINE(function, "..fertig");
        return 0;
    }
    TRACE_LINE(function, "! Can't register functions !");
    return 402;
}

}  // namespace

int Brewgate::registerFunction(const char* name, const char* methodName, const char* letters,
                               const char* returnLetters, void* function) {
    const char* traced = "Brewgate::registerFunction";
    int status = 0;
    std::unique_ptr<char[]> returned(createReturnType(status, returnLetters, name, methodName));
    if (status != 0) {
        traceOnlyJavaTypes(traced, methodName, false, true);
        return status;
    }
    int arrayForm = NO;
    int count = 0;
    std::unique_ptr<char[]> descriptor(
        createSignature(status, letters, returned.get(), arrayForm, count, name, methodName));
    if (status != 0)
        return status;
    if (arrayForm == YES) {
        traceOnlyJavaTypes(traced, methodName, false, false);
        return 401;
    }
    LocalRef<jclass> cls(env(), findClass(status, name));
    if (status != 0)
        return status;
    TRACE_LINE(traced, "Methode ", methodName, " der Klasse ", name, " wird registriert...");
    const JNINativeMethod method{const_cast<char*>(methodName), descriptor.get(), function};
    return registerNatives(env(), traced, cls.get(), &method, 1);
}

int Brewgate::registerFunctions(const char* name, CFunctions* functions, int count) {
    const char* traced = "Brewgate::registerFunctions";
    int status = 0;
    LocalRef<jclass> cls(env(), findClass(status, name));
    if (status != 0)
        return status;
    const std::size_t records = count > 0 ? static_cast<std::size_t>(count) : 0;
    std::vector<JNINativeMethod> table(records);
    std::vector<std::unique_ptr<char[]>> descriptors(records);
    bool accepted = false;
    // Once a record has failed the status stays set, so every later record
    // fails too: the table is registered whole or not at all.
    for (std::size_t k = 0; k < records; ++k) {
        const CFunctions& record = functions[k];
        accepted = false;
        std::unique_ptr<char[]> returned(createReturnType(status, record.returnType, name, record.name));
        if (returned == nullptr) {
            traceOnlyJavaTypes(traced, record.name, true, true);
            continue;
        }
        int arrayForm = NO;
        int parameters = 0;
        descriptors[k].reset(
            createSignature(status, record.signature, returned.get(), arrayForm, parameters, name, record.name));
        if (status != 0)
            continue;
        if (arrayForm == YES) {
            status = 401;
            traceOnlyJavaTypes(traced, record.name, true, false);
            continue;
        }
        table[k] = JNINativeMethod{const_cast<char*>(record.name), descriptors[k].get(), record.function};
        TRACE_LINE(traced, "Methode ", record.name, " mit der Signatur <", descriptors[k].get(), "> aus der Klasse ",
                   name, " wird registriert");
        accepted = true;
    }
    if (accepted)
        status = registerNatives(env(), traced, cls.get(), table.data(), count);
    return status;
}
