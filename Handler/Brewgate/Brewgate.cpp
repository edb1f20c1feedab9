// Brewgate: objects and lookups, the signature language, the call families
// and the constructor with arguments, native registration, argument
// marshaling and the character and string conversions.
//
// Every operation that would call JNI first asks whether it may
// (javaCallable): not once the VM is gone, and not while a Java exception is
// pending, since JNI forbids nearly every call then. The exception stays
// pending for the host, and the operation reports status 12 (13 without a VM).

#include <brewgate/Brewgate.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "BridgeInternals.h"
#include "NativeText.h"
#include "TraceLine.h"
#include <brewgate/TypeLetters.h>

namespace brewgate {

// What the parameter letters come to.
struct Signature {
    std::string descriptor;
    int count = 0;
    bool arrayForm = false;   // a native letter: the arguments need converting
    bool narrowRows = false;  // Z, B, C or S: the list form would pass whole ints
};

// What a cached call is known by: its family, its class (static calls) or
// the instance it was made for (instance calls), its method, letters and
// result. An instance entry also needs its instance to be of the class its
// method was found in: jObj is public, and a host that deletes the global
// reference and stores another may well get the same handle value back for
// an object of another class.
struct CallKey {
    bool instance;
    const char* className;  // static calls
    jobject object;         // instance calls
    const char* methodName;
    std::string_view letters;
    std::string_view result;  // the member's return descriptor, or callStaticAs's result letters
    bool resultIsLetters;
};

// What a cached call keeps of its letter walk and lookups.
struct CachedCall {
    bool instance;                 // the callObject family: the class is the instance's
    std::string result;            // the member's return descriptor, or callStaticAs's result letters
    bool resultIsLetters;
    std::string className;         // empty for instance calls
    jobject object;                // instance calls: the jObj of the lookup
    std::string methodName;
    std::string letters;
    jclass cls;                    // global reference: the class called, or the instance's class
    jmethodID method;
    Signature sig;
};

// An object's cached calls. An object belongs to one thread, so nothing here
// takes a lock. A loop calling one method finds it at once (the last hit is
// tried first).
class LookupCache {
public:
    const CachedCall* find(const CallKey& key) {
        if (lastHit_ < calls_.size() && matches(calls_[lastHit_], key))
            return &calls_[lastHit_];
        for (std::size_t k = 0; k < calls_.size(); ++k)
            if (matches(calls_[k], key)) {
                lastHit_ = k;
                return &calls_[k];
            }
        return nullptr;
    }
    // A call found anew replaces the entry that no longer held for it.
    void add(JNIEnv* env, CachedCall call) {
        const CallKey key{call.instance, call.className.c_str(), call.object, call.methodName.c_str(),
                          call.letters,  call.result,            call.resultIsLetters};
        for (std::size_t k = 0; k < calls_.size(); ++k)
            if (matches(calls_[k], key)) {
                env->DeleteGlobalRef(calls_[k].cls);
                calls_[k] = std::move(call);
                lastHit_ = k;
                return;
            }
        calls_.push_back(std::move(call));
        lastHit_ = calls_.size() - 1;
    }
    // Deletes the global references; env is null once the VM is gone.
    void release(JNIEnv* env) {
        if (env == nullptr)
            return;
        for (const CachedCall& call : calls_)
            if (call.cls != nullptr)
                env->DeleteGlobalRef(call.cls);
        if (stringClass != nullptr)
            env->DeleteGlobalRef(stringClass);
    }

    jclass stringClass = nullptr;  // global reference, for the String check

private:
    static bool matches(const CachedCall& call, const CallKey& key) {
        return call.instance == key.instance && call.methodName == key.methodName && call.letters == key.letters &&
               call.resultIsLetters == key.resultIsLetters && call.result == key.result &&
               (key.instance ? call.object == key.object : call.className == key.className);
    }

    std::vector<CachedCall> calls_;
    std::size_t lastHit_ = 0;
};

// The library's access to what an object keeps private: its lookup cache,
// and the thread it belongs to.
struct ObjectAccess {
    // An object is bound to its handler's thread (see JVMHandler::onOwnThread).
    static bool onOwnThread(const Brewgate& bridge) {
        return bridge.jvmHandler != nullptr && bridge.jvmHandler->onOwnThread();
    }
    static LookupCache& cache(Brewgate& bridge) {
        if (bridge.lookupCache == nullptr)
            bridge.lookupCache = new LookupCache();
        return *bridge.lookupCache;
    }
    static void dropCache(Brewgate& bridge, JNIEnv* env) {
        if (bridge.lookupCache == nullptr)
            return;
        bridge.lookupCache->release(env);
        delete bridge.lookupCache;
        bridge.lookupCache = nullptr;
    }
};

}  // namespace brewgate

namespace {

using brewgate::argumentList;
using brewgate::leavePending;
using brewgate::CachedCall;
using brewgate::CallKey;
using brewgate::ObjectAccess;
using brewgate::LookupCache;
using brewgate::LocalRef;
using brewgate::orEmpty;
using brewgate::detail::Element;
using brewgate::detail::LetterRow;
using brewgate::detail::RowKind;
using brewgate::detail::Conversion;
using brewgate::detail::JavaType;
using brewgate::detail::shownLetter;
using brewgate::statusClassNotFound;
using brewgate::statusOk;
using brewgate::statusExceptionPending;
using brewgate::statusMethodNotFound;
using brewgate::statusMissingSemicolon;
using brewgate::statusNativeLetterRegistered;
using brewgate::statusNoObject;
using brewgate::statusNoStringClass;
using brewgate::statusNotAString;
using brewgate::statusNotOneType;
using brewgate::statusNoVM;
using brewgate::statusNulCharacter;
using brewgate::statusNullArgument;
using brewgate::statusRegistrationRefused;
using brewgate::statusUnknownLetter;
using brewgate::statusUnknownNativeLetter;
using brewgate::statusWrongThread;

const char* const staticCallName = "<Object fuer Statiche Aufrufe>";
const char* const instanceClassName = "einer Instanz";

// Whether the bridge may call JNI for function now; if not, one trace line
// and the status say why, and nothing is asked of the VM. vmReachable: the
// VM runs and this is the object's own thread (its env is that thread's:
// used on another it would crash the VM); javaCallable: and no Java
// exception is pending.
bool vmReachable(const Brewgate& bridge, int& status, const char* function) {
    const JVMHandler* handler = bridge.jvmHandler;
    if (JVMHandler::isRunning != JVMHandler::YES || handler == nullptr || handler->env == nullptr) {
        TRACE_LINE(function, "The Java VM is not running: call not made");
        status = statusNoVM;
        return false;
    }
    if (!ObjectAccess::onOwnThread(bridge)) {
        TRACE_LINE(function, "The object belongs to another thread: call not made");
        status = statusWrongThread;
        return false;
    }
    return true;
}

bool javaCallable(const Brewgate& bridge, int& status, const char* function) {
    if (!vmReachable(bridge, status, function))
        return false;
    if (bridge.jvmHandler->env->ExceptionCheck()) {
        TRACE_LINE(function, "A Java exception is pending: call not made (takeException first)");
        status = statusExceptionPending;
        return false;
    }
    return true;
}

bool debugLinesWanted() { return Brewgate::debugLines != Brewgate::NO; }

// The plain debug line of every instance method lookup: no trace prefix.
void writeLookupLine(jclass cls, const char* name, const char* descriptor) {
    if (debugLinesWanted())
        brewgate::plainLine("VENK::", static_cast<const void*>(cls), orEmpty(name), orEmpty(descriptor));
}

// A name or descriptor as the VM reads it: modified UTF-8, converted from
// native text like every other text (a host's bytes that are no UTF-8 would
// otherwise reach the VM as they are, and -Xcheck:jni aborts on them).
// ASCII, nearly every name, is the same in both and is passed as it is.
class VmName {
public:
    explicit VmName(const char* name) : name_(name) {
        if (name != nullptr && !brewgate::isAscii(name)) {
            converted_ = brewgate::toModifiedUtf8(brewgate::toUtf16(name, std::strlen(name)));
            name_ = converted_.c_str();
        }
    }
    VmName(const VmName&) = delete;
    VmName& operator=(const VmName&) = delete;
    const char* get() const { return name_; }

private:
    const char* name_;
    std::string converted_;
};

// GetMethodID with the "VENK::" lines and the failure report of findMethod,
// under the given function name. A failed lookup leaves its
// NoSuchMethodError pending for the host.
jmethodID lookUpMethod(JNIEnv* env, const char* function, int& status, jclass cls, const char* name,
                       const char* descriptor) {
    writeLookupLine(cls, name, descriptor);
    jmethodID method = name != nullptr && descriptor != nullptr
                           ? env->GetMethodID(cls, VmName(name).get(), VmName(descriptor).get())
                           : nullptr;
    if (env->ExceptionCheck() || method == nullptr) {
        writeLookupLine(cls, name, descriptor);
        TRACE_LINE(function, "Can't find Method <", orEmpty(name), "> with Signature <", orEmpty(descriptor), ">");
        status = statusMethodNotFound;
        return nullptr;
    }
    return method;
}

// The lookups behind findClass, findMethod and findStaticMethod, with their
// reports, for callers that have already asked javaCallable (the public
// members and the call core): one check per operation.
jclass lookUpClass(Brewgate& bridge, int& status, const char* name) {
    JNIEnv* env = bridge.jvmHandler->env;
    jclass cls = name != nullptr ? env->FindClass(VmName(name).get()) : nullptr;
    if (cls == nullptr) {
        bridge.printException();
        TRACE_LINE("Brewgate::findClass", "Brewgate::findClass:\tCan't find Java-Class ", orEmpty(name));
        status = statusClassNotFound;
        return nullptr;
    }
    leavePending(env);  // -Xcheck:jni wants every FindClass asked, found or not
    return cls;
}

jmethodID lookUpInstanceMethod(JNIEnv* env, int& status, jobject obj, const char* name, const char* descriptor) {
    const char* function = "Brewgate::findMethod";
    if (obj == nullptr) {
        TRACE_LINE(function, "Pointer to Object is NULL! Can't open Method <", orEmpty(name),
                   "> with Signature <", orEmpty(descriptor), ">");
        status = statusNoObject;
        return nullptr;
    }
    LocalRef<jclass> cls(env, env->GetObjectClass(obj));
    if (cls.get() == nullptr) {
        TRACE_LINE(function, "Can't getObject Class of Method <", orEmpty(name), "> with Signature <",
                   orEmpty(descriptor), ">");
        status = statusMethodNotFound;
        return nullptr;
    }
    return lookUpMethod(env, function, status, cls.get(), name, descriptor);
}

jmethodID lookUpStaticMethod(JNIEnv* env, int& status, jclass cls, const char* name, const char* descriptor) {
    const bool complete = cls != nullptr && name != nullptr && descriptor != nullptr;
    jmethodID method =
        complete ? env->GetStaticMethodID(cls, VmName(name).get(), VmName(descriptor).get()) : nullptr;
    if (env->ExceptionCheck() || method == nullptr) {
        TRACE_LINE("Brewgate::findStaticMethod", "Can't find static Method <", orEmpty(name), "> with Signature <",
                   orEmpty(descriptor), ">");
        status = statusMethodNotFound;
        return nullptr;
    }
    return method;
}

// ---- the letters' error reports ----

// The two lines every letter error starts with.
void traceWrongSignature(const char* function, const char* className, const char* methodName) {
    TRACE_LINE(function, "Falsche Signatur f", "\xFC", "r die Methode <", orEmpty(methodName), ">");
    TRACE_LINE(function, "der Klasse <", orEmpty(className), ">");
}

//   "Signatur: <letters>" asWhat shown "> an Stelle <index + 1>"
void traceUnknown(const char* function, std::string_view letters, const std::string& shown, std::size_t index,
                  const char* asWhat = " unbekannt ist: <") {
    TRACE_LINE(function, "Signatur: <", letters, ">", asWhat, shown, "> an Stelle <", index + 1, ">");
}

// What a row in error is, for the two reports of it.
enum class RowError { UnknownLetter, UnknownNative, UnknownNativeArray, MissingSemicolon };

RowError errorOf(RowKind kind) {
    switch (kind) {
    case RowKind::UnknownNative: return RowError::UnknownNative;
    case RowKind::UnknownNativeArray: return RowError::UnknownNativeArray;
    case RowKind::MissingSemicolon: return RowError::MissingSemicolon;
    case RowKind::UnknownLetter:
    // Accepted rows never come here; they would read as an unknown letter.
    case RowKind::Primitive:
    case RowKind::String:
    case RowKind::Object:
    case RowKind::Nothing:
    case RowKind::Native:
    case RowKind::NativeArray:
    case RowKind::End: return RowError::UnknownLetter;
    }
    return RowError::UnknownLetter;
}

// The descriptor builder's report of a faulty parameter row; its status.
int reportParameterError(const LetterRow& row, std::string_view letters, const std::string& builtSoFar,
                         const char* className, const char* methodName) {
    const char* function = "Brewgate::createSignature";
    traceWrongSignature(function, className, methodName);
    switch (errorOf(row.kind)) {
    case RowError::UnknownNative:
        traceUnknown(function, letters, "N" + shownLetter(row.letter), row.errorAt);
        return statusUnknownNativeLetter;
    case RowError::UnknownNativeArray:
        traceUnknown(function, letters, shownLetter(row.letter), row.errorAt, " unbekannt als JArray ist: <");
        return statusUnknownLetter;
    case RowError::MissingSemicolon:
        TRACE_LINE(function, "In der Signatur: <", builtSoFar, "> fehlt das zeichen <;>");
        return statusMissingSemicolon;
    case RowError::UnknownLetter: break;
    }
    traceUnknown(function, letters, shownLetter(row.letter), row.errorAt);
    return statusUnknownLetter;
}

// The argument walk's report of a faulty row; its status. This walk spells
// "Zeichen" with a capital Z, names a '[' that is not one mark before a
// primitive letter "unbekannt als JArray", and an unknown element after
// "Na" simply "unbekannt".
int reportArgumentError(const LetterRow& row, std::string_view letters, const char* className,
                        const char* methodName) {
    const char* function = "Brewgate::createJValueArgs";
    traceWrongSignature(function, className, methodName);
    if (row.marks > 0) {
        traceUnknown(function, letters, shownLetter(brewgate::detail::letterAt(letters, row.at + 1)), row.at + 1,
                     " unbekannt als JArray ist: <");
        return statusUnknownLetter;
    }
    switch (errorOf(row.kind)) {
    case RowError::UnknownNative:
        traceUnknown(function, letters, "N" + shownLetter(row.letter), row.errorAt);
        return statusUnknownNativeLetter;
    case RowError::MissingSemicolon:
        TRACE_LINE(function, "In der Signatur: <", letters, "> fehlt das Zeichen <;>");
        return statusMissingSemicolon;
    case RowError::UnknownNativeArray:
    case RowError::UnknownLetter: break;
    }
    traceUnknown(function, letters, shownLetter(row.letter), row.errorAt);
    return statusUnknownLetter;
}

// ---- the signature language ----

using brewgate::Signature;

// Reads the letters into sig, with every trace line of createSignature.
// status is set only on failure; the walk stops at the first error.
void describeParameters(int& status, std::string_view letters, std::string_view returnDescriptor,
                        const char* className, const char* methodName, Signature& sig) {
    const char* function = "Brewgate::createSignature";
    const bool debug = debugLinesWanted();
    sig.descriptor.assign(1, '(');
    for (std::size_t at = 0; at < letters.size();) {
        const LetterRow row = brewgate::detail::readRow(letters, at);
        for (std::size_t mark = 0; mark < row.marks; ++mark) {
            if (debug)
                TRACE_LINE(function, "VENK::Parameter <", '[', ">");
            sig.descriptor += '[';
        }
        if (debug && row.kind != RowKind::End)
            TRACE_LINE(function, "VENK::Parameter <", letters[row.elementAt()], ">");
        if (row.kind == RowKind::MissingSemicolon)
            sig.descriptor += 'L';
        if (row.isError()) {
            status = reportParameterError(row, letters, sig.descriptor, className, methodName);
            break;
        }
        brewgate::detail::appendElementDescriptor(sig.descriptor, row);
        sig.count += row.count();
        sig.arrayForm = sig.arrayForm || row.isNative();
        sig.narrowRows = sig.narrowRows || row.isNarrow();
        at += row.length;
    }
    sig.descriptor += ')';
    sig.descriptor += returnDescriptor == "LG" ? std::string_view("Ljava/lang/String;") : returnDescriptor;
    if (debug)
        TRACE_LINE(function, "VENK::Rueckgabe als signature: ", sig.descriptor, " Anzahl Parameter: ", sig.count);
}

// The descriptor of result letters that name one object or array type.
std::string referenceDescriptor(std::string_view resultLetters) {
    const LetterRow row = brewgate::detail::readRow(resultLetters, 0);
    std::string descriptor(row.marks, '[');
    brewgate::detail::appendElementDescriptor(descriptor, row);
    return descriptor;
}

// Callers may rely on the 255 bytes the buffers always had; longer
// descriptors get a buffer that fits them.
char* newDescriptorBuffer(const std::string& descriptor) {
    const std::size_t size = std::max<std::size_t>(255, descriptor.size() + 1);
    char* buffer = new char[size];
    std::memcpy(buffer, descriptor.c_str(), descriptor.size() + 1);
    return buffer;
}

// ---- the argument walk ----

// The Java strings and arrays a walk made from native arguments: the call's
// temporaries, deleted with it, unless handed over (createJValueArgs hands
// them to its caller with the values). The caller's own references (J and [
// letters) are never recorded.
class MadeReferences {
public:
    explicit MadeReferences(JNIEnv* env) : env_(env) {}
    ~MadeReferences() {
        for (jobject reference : references_)
            env_->DeleteLocalRef(reference);
    }
    MadeReferences(const MadeReferences&) = delete;
    MadeReferences& operator=(const MadeReferences&) = delete;
    void add(jobject reference) {
        if (reference != nullptr)
            references_.push_back(reference);
    }
    void handOver() { references_.clear(); }

private:
    JNIEnv* env_;
    std::vector<jobject> references_;
};

// The low byte or the low 16 bits of a promoted argument.
jbyte lowByte(int value) { return static_cast<jbyte>(static_cast<unsigned char>(value)); }
jchar low16(int value) { return static_cast<jchar>(value); }

// A value the argument list carries as it is, in the jvalue member of its
// Java type, narrowed to it.
void readCarried(JavaType java, va_list& list, jvalue& value) {
    switch (java) {
    case JavaType::Void: break;
    case JavaType::Boolean: value.z = lowByte(va_arg(list, int)) != 0 ? JNI_TRUE : JNI_FALSE; break;
    case JavaType::Byte: value.b = lowByte(va_arg(list, int)); break;
    case JavaType::Char: value.c = low16(va_arg(list, int)); break;
    case JavaType::Short: value.s = static_cast<jshort>(low16(va_arg(list, int))); break;
    case JavaType::Int: value.i = va_arg(list, int); break;
    case JavaType::Long: value.j = va_arg(list, jlong); break;
    case JavaType::Float: value.f = static_cast<jfloat>(va_arg(list, double)); break;
    case JavaType::Double: value.d = va_arg(list, double); break;
    case JavaType::String:
    case JavaType::Object: value.l = va_arg(list, jobject); break;
    }
}

// Builds the Java array of native elements that position holds, as the
// exported builder of that element type does (defined with them below).
template <Element E>
jarray buildArray(const Brewgate& bridge, int& status, void* position);

// The Java array of a native array row (N a), by its elements.
jarray readNativeArray(Brewgate& bridge, int& status, Element element, void*& position) {
    switch (element) {
    case Element::None: return nullptr;  // no N a row has no elements
    case Element::Char: return buildArray<Element::Char>(bridge, status, position);
    case Element::Short: return buildArray<Element::Short>(bridge, status, position);
    case Element::Int: return buildArray<Element::Int>(bridge, status, position);
    case Element::Long: return buildArray<Element::Long>(bridge, status, position);
    case Element::Float: return buildArray<Element::Float>(bridge, status, position);
    case Element::Double: return buildArray<Element::Double>(bridge, status, position);
    case Element::Text: return buildArray<Element::Text>(bridge, status, position);
    }
    return nullptr;
}

// What reading one argument asked of the VM: a Java String or array made
// from native arguments (null if that failed, or for a null native string).
struct Made {
    bool byTheVM = false;
    jobject reference = nullptr;
};

Made madeByTheVM(jobject reference) { return Made{true, reference}; }

// One row's argument into value.
Made readArgument(Brewgate& bridge, int& status, const LetterRow& row, void*& position, jvalue& value) {
    switch (row.conversion()) {
    case Conversion::None: return Made{};  // V takes no argument
    case Conversion::AsCarried: readCarried(row.javaType(), argumentList(position), value); return Made{};
    case Conversion::Latin1Char: value.c = bridge.getUniCodeCharFromArgs(status, position); return Made{};
    case Conversion::NarrowedLong: value.i = static_cast<jint>(va_arg(argumentList(position), long)); return Made{};
    case Conversion::MadeString:
        return madeByTheVM(value.l = bridge.getUniCodeStringFromArgs(status, position));
    case Conversion::MadeArray:
        return madeByTheVM(value.l = readNativeArray(bridge, status, row.meaning().element, position));
    }
    return Made{};
}

// Which '[' rows the argument walk takes: createJValueArgs (and so every
// call with a native letter) only one mark before a primitive letter; a call
// that takes the array form only to narrow Z, B, C or S every array
// reference the list form would have passed.
enum class ArrayRows { PlainOnly, Any };

// The walk of createJValueArgs: at most entries values, whatever the
// letters hold; what it made goes into made.
void readArguments(Brewgate& bridge, int& status, std::string_view letters, std::size_t entries,
                   const char* className, const char* methodName, void* position, jvalue* values,
                   MadeReferences& made, ArrayRows arrays) {
    std::size_t next = 0;
    for (std::size_t at = 0; at < letters.size();) {
        const LetterRow row = brewgate::detail::readRow(letters, at);
        if (row.isError() || (row.marks > 0 && !row.isPlainArray() && arrays == ArrayRows::PlainOnly)) {
            status = reportArgumentError(row, letters, className, methodName);
            return;
        }
        at += row.length;
        if (row.count() == 0)
            continue;
        if (next >= entries)
            return;
        const Made read = readArgument(bridge, status, row, position, values[next++]);
        if (!read.byTheVM)
            continue;
        made.add(read.reference);
        // A failed Java string or array leaves its exception (or a refusal
        // status) behind: no further JNI call may follow.
        if (status != statusOk || bridge.jvmHandler->env->ExceptionCheck())
            return;
    }
}

// ---- the call core ----

// The VM's call functions for one result type, list form (va_list) and
// array form (jvalue*), static and instance.
template <typename Result>
struct JniCalls;

#define BREWGATE_JNI_CALLS(Result, Type)                                         \
    template <>                                                                  \
    struct JniCalls<Result> {                                                    \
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

// A static method of a class named by the caller. The class is looked up
// also after a signature error: that is how the bridge has always reported
// a missing class first.
template <typename Result>
struct StaticTarget {
    const char* className;
    LocalRef<jclass> cls;
    jclass cachedClass = nullptr;

    static constexpr bool cacheable = true;
    static constexpr bool isInstance = false;
    const char* shownClass() const { return className; }
    jobject instanceObject() const { return nullptr; }
    jclass current() const { return cachedClass != nullptr ? cachedClass : cls.get(); }
    bool cachedHolds(JNIEnv*, jclass) const { return true; }
    void useCached(jclass cached) { cachedClass = cached; }
    jmethodID lookUp(Brewgate& bridge, int& status, const char* methodName, const char* descriptor) {
        cls.reset(lookUpClass(bridge, status, className));
        return status == statusOk ? lookUpStaticMethod(bridge.jvmHandler->env, status, cls.get(), methodName, descriptor)
                           : nullptr;
    }
    jclass classToKeep(JNIEnv* env) const { return static_cast<jclass>(env->NewGlobalRef(cls.get())); }
    Value<Result> call(JNIEnv* env, jmethodID method, va_list& args) {
        return invoke<Result>(env, JniCalls<Result>::staticList, current(), method, args);
    }
    Value<Result> call(JNIEnv* env, jmethodID method, const jvalue* args) {
        return invoke<Result>(env, JniCalls<Result>::staticArray, current(), method, args);
    }
};

// An instance method of the object's own instance.
template <typename Result>
struct InstanceTarget {
    jobject instance;

    static constexpr bool cacheable = true;
    static constexpr bool isInstance = true;
    const char* shownClass() const { return instanceClassName; }
    jobject instanceObject() const { return instance; }
    // A method ID found in a class serves every instance of it and of its
    // subclasses, and nothing else.
    bool cachedHolds(JNIEnv* env, jclass cached) const { return env->IsInstanceOf(instance, cached) == JNI_TRUE; }
    void useCached(jclass) {}
    jmethodID lookUp(Brewgate& bridge, int& status, const char* methodName, const char* descriptor) {
        return lookUpInstanceMethod(bridge.jvmHandler->env, status, instance, methodName, descriptor);
    }
    jclass classToKeep(JNIEnv* env) const {
        LocalRef<jclass> cls(env, env->GetObjectClass(instance));
        return cls ? static_cast<jclass>(env->NewGlobalRef(cls.get())) : nullptr;
    }
    Value<Result> call(JNIEnv* env, jmethodID method, va_list& args) {
        return invoke<Result>(env, JniCalls<Result>::instanceList, instance, method, args);
    }
    Value<Result> call(JNIEnv* env, jmethodID method, const jvalue* args) {
        return invoke<Result>(env, JniCalls<Result>::instanceArray, instance, method, args);
    }
};

// A constructor of a class named by the caller. An object is constructed
// once, so there is nothing to cache.
struct ConstructorTarget {
    const char* className;
    LocalRef<jclass> cls;
    bool requested = false;  // the VM was asked for an instance

    static constexpr bool cacheable = false;
    static constexpr bool isInstance = false;
    const char* shownClass() const { return className; }
    jobject instanceObject() const { return nullptr; }
    bool cachedHolds(JNIEnv*, jclass) const { return true; }
    void useCached(jclass) {}
    jmethodID lookUp(Brewgate& bridge, int& status, const char* methodName, const char* descriptor) {
        cls.reset(lookUpClass(bridge, status, className));
        if (status != statusOk)
            return nullptr;
        return lookUpMethod(bridge.jvmHandler->env, "Brewgate::Brewgate", status, cls.get(), methodName, descriptor);
    }
    jclass classToKeep(JNIEnv*) const { return nullptr; }
    jobject call(JNIEnv* env, jmethodID method, va_list& args) {
        requested = true;
        return env->NewObjectV(cls.get(), method, args);
    }
    jobject call(JNIEnv* env, jmethodID method, const jvalue* args) {
        requested = true;
        return env->NewObjectA(cls.get(), method, args);
    }
};

// What a call is: the member's trace name, the method, the letters and the
// member's own return descriptor.
struct CallSite {
    const char* function;
    const char* methodName;
    std::string_view letters;
    // The declared result: the member's own return descriptor, or the result
    // letters of callStaticAs and callObjectAs. The letters are turned into
    // a descriptor only when the call is not cached: a cached call of those
    // members allocates nothing.
    std::string_view result;
    bool resultIsLetters = false;
};

// What a call knows before its lookups: what the letters come to and, from
// the cache, the method (and a static call's class) as well.
struct CallPlan {
    Signature sig;  // without the descriptor when cached
    jmethodID method = nullptr;
    jclass cachedClass = nullptr;

    bool cached() const { return method != nullptr; }
    // The array form is taken for native letters, and also for Z, B, C and
    // S: the VM reads those from a va_list as whole ints, so 0xFF for a byte
    // would arrive as 255, a value no Java byte holds. The argument walk
    // narrows them. Letters in error (status already set by the
    // descriptor's walk) without a native letter keep the list form: the
    // argument walk would report their error a second time, in its own
    // words, where such a call has always reported it once.
    bool arrayForm(int status) const { return sig.arrayForm || (sig.narrowRows && status == brewgate::statusOk); }
};

// The plan from the cache, or else from the letters (with their trace lines).
template <typename Target>
CallPlan planCall(JNIEnv* env, int& status, const Target& target, const CallSite& site, LookupCache* cache) {
    CallPlan plan;
    // A null name is never cached: its call fails in the lookups.
    const bool named = site.methodName != nullptr && target.shownClass() != nullptr;
    const CachedCall* hit = cache != nullptr && named ? cache->find(CallKey{Target::isInstance, target.shownClass(),
                                                                             target.instanceObject(), site.methodName,
                                                                             site.letters, site.result,
                                                                             site.resultIsLetters})
                                                      : nullptr;
    if (hit != nullptr && target.cachedHolds(env, hit->cls)) {
        // Copied out: a Java method may call back into this object and grow the cache.
        plan.sig.count = hit->sig.count;
        plan.sig.arrayForm = hit->sig.arrayForm;
        plan.sig.narrowRows = hit->sig.narrowRows;
        plan.method = hit->method;
        plan.cachedClass = hit->cls;
        return plan;
    }
    if (site.resultIsLetters)
        describeParameters(status, site.letters, referenceDescriptor(site.result), target.shownClass(), site.methodName,
                           plan.sig);
    else
        describeParameters(status, site.letters, site.result, target.shownClass(), site.methodName, plan.sig);
    return plan;
}

// Adds a call whose lookups succeeded to the cache.
template <typename Target>
void keepCall(LookupCache& cache, JNIEnv* env, const Target& target, const CallSite& site, jmethodID method,
              Signature sig) {
    jclass cls = target.classToKeep(env);
    if (cls == nullptr)
        return;  // no global reference to be had: the call simply stays uncached
    cache.add(env, CachedCall{Target::isInstance, std::string(site.result), site.resultIsLetters,
                         Target::isInstance ? std::string() : target.shownClass(), target.instanceObject(),
                         site.methodName, std::string(site.letters), cls, method, std::move(sig)});
}

// The method to call: the cached one, or what the lookups find (kept in the
// cache when they succeed). The lookups run also after a letter or
// conversion error: that is how the bridge has always reported a missing
// class or method first.
template <typename Target>
jmethodID resolveMethod(Brewgate& bridge, int& status, Target& target, CallPlan& plan, const CallSite& site,
                        LookupCache* cache) {
    if (plan.cached()) {
        target.useCached(plan.cachedClass);
        return plan.method;
    }
    jmethodID method = target.lookUp(bridge, status, site.methodName, plan.sig.descriptor.c_str());
    if (status == statusOk && cache != nullptr)
        keepCall(*cache, bridge.jvmHandler->env, target, site, method, std::move(plan.sig));
    return method;
}

// The argument array of the array form, on the stack for a few arguments,
// with the Java strings and arrays made for it.
class ArgumentValues {
public:
    ArgumentValues(JNIEnv* env, std::size_t count) : made(env) {
        if (count > inlineCount)
            heap_.reset(new jvalue[count]());
    }
    jvalue* data() { return heap_ != nullptr ? heap_.get() : inline_; }

    MadeReferences made;

private:
    static constexpr std::size_t inlineCount = 8;
    jvalue inline_[inlineCount] = {};
    std::unique_ptr<jvalue[]> heap_;
};

// The core of every call: the plan, the converted arguments where the list
// form cannot carry them, the method, the call. status is 0 on entry. A
// Java exception (from a conversion or the method) is left pending, and
// nothing more is asked of the VM while it is.
//
// With cacheLookups a call found in the object's cache skips the letter walk
// and the lookups; a call not found is added after its lookups succeeded.
template <typename Result, typename Target>
Value<Result> callJava(Brewgate& bridge, int& status, Target& target, const CallSite& site, va_list& args) {
    if (!javaCallable(bridge, status, site.function))
        return Value<Result>{};
    JNIEnv* env = bridge.jvmHandler->env;
    LookupCache* cache =
        Target::cacheable && Brewgate::cacheLookups == Brewgate::YES ? &ObjectAccess::cache(bridge) : nullptr;
    CallPlan plan = planCall(env, status, target, site, cache);
    const bool arrayForm = plan.arrayForm(status);
    const std::size_t entries = static_cast<std::size_t>(plan.sig.count);
    ArgumentValues values(env, arrayForm ? entries : 0);
    if (arrayForm) {
        readArguments(bridge, status, site.letters, entries, target.shownClass(), site.methodName, &args,
                      values.data(), values.made, plan.sig.arrayForm ? ArrayRows::PlainOnly : ArrayRows::Any);
        if (env->ExceptionCheck())
            return Value<Result>{};
    }
    jmethodID method = resolveMethod(bridge, status, target, plan, site, cache);
    if (status != statusOk)
        return Value<Result>{};
    Value<Result> result = arrayForm ? target.call(env, method, values.data()) : target.call(env, method, args);
    leavePending(env);  // whatever Java threw stays pending for the host
    return result;
}

template <typename Result>
Value<Result> staticCall(Brewgate& bridge, int& status, const CallSite& site, const char* className,
                         va_list& args) {
    status = statusOk;
    StaticTarget<Result> target{className, LocalRef<jclass>(bridge.jvmHandler->env, nullptr)};
    return callJava<Result>(bridge, status, target, site, args);
}

template <typename Result>
Value<Result> instanceCall(Brewgate& bridge, int& status, const CallSite& site, va_list& args) {
    status = statusOk;
    InstanceTarget<Result> target{bridge.getPtrToJObj()};
    return callJava<Result>(bridge, status, target, site, args);
}

// ---- what the members make of the JNI result ----

// callStaticG's two messages end in a line end of their own; those of the
// other String members do not.
enum class MessageEnd { OwnLineEnd, Plain };

template <typename Result>
Result passOn(Brewgate&, int&, Result result, const char*) { return result; }

void discard(Brewgate&, int&, int, const char*) {}

// java/lang/String for the String check: looked up on every call, or once
// per object with cacheLookups.
jclass stringClassFor(Brewgate& bridge, int& status, LocalRef<jclass>& found) {
    LookupCache* cache = Brewgate::cacheLookups == Brewgate::YES ? &ObjectAccess::cache(bridge) : nullptr;
    if (cache != nullptr && cache->stringClass != nullptr)
        return cache->stringClass;
    found.reset(lookUpClass(bridge, status, "java/lang/String"));
    if (cache != nullptr && status == statusOk)
        cache->stringClass = static_cast<jclass>(bridge.jvmHandler->env->NewGlobalRef(found.get()));
    return found.get();
}

// G and Ng accept only a String.
template <MessageEnd end>
jstring checkedString(Brewgate& bridge, int& status, jobject result, const char* function) {
    JNIEnv* env = bridge.jvmHandler->env;
    LocalRef<jobject> owned(env, result);
    if (status != statusOk || env->ExceptionCheck())
        return nullptr;
    const char* const lineEnd = end == MessageEnd::OwnLineEnd ? "\n" : "";
    LocalRef<jclass> found(env, nullptr);
    jclass stringClass = stringClassFor(bridge, status, found);
    if (status != statusOk) {
        status = statusNoStringClass;
        TRACE_LINE(function, "Klasse 'java/lang/String' wurde nicht gefunden.", lineEnd);
        return nullptr;
    }
    if (!env->IsInstanceOf(owned.get(), stringClass)) {
        status = statusNotAString;
        TRACE_LINE(function, "Das R", "\xFC", "ckgabeobject ist nicht vom Typ jstring.", lineEnd);
        return nullptr;
    }
    return static_cast<jstring>(owned.release());
}

// Ng: a native copy of the checked String; the Java one is not handed out.
char* nativeString(Brewgate& bridge, int& status, jobject result, const char* function) {
    LocalRef<jstring> string(bridge.jvmHandler->env,
                             checkedString<MessageEnd::Plain>(bridge, status, result, function));
    if (status != statusOk || string.get() == nullptr)
        return nullptr;
    return bridge.getNativeString(status, string.get());
}

// Nc: the Java character as a native one, 0 when anything failed.
char nativeChar(Brewgate& bridge, int& status, jchar result, const char*) {
    if (status != statusOk || bridge.jvmHandler->env->ExceptionCheck())
        return 0;
    const char converted = bridge.getNativeChar(status, result);
    return status == statusOk ? converted : 0;
}

}  // namespace

// ---- objects and lookups ----

namespace {

// The name Java gives the object's class ("java.util.ArrayList$Itr",
// "[Ljava.lang.String;"), empty if it cannot be had.
std::string javaClassName(JNIEnv* env, jobject object) {
    LocalRef<jclass> cls(env, env->GetObjectClass(object));
    LocalRef<jclass> classClass(env, env->GetObjectClass(cls.get()));
    jmethodID getName = env->GetMethodID(classClass.get(), "getName", "()Ljava/lang/String;");
    if (env->ExceptionCheck() || getName == nullptr)
        return {};
    LocalRef<jstring> name(env, static_cast<jstring>(env->CallObjectMethod(cls.get(), getName)));
    if (env->ExceptionCheck() || !name)
        return {};
    const char* bytes = env->GetStringUTFChars(name.get(), nullptr);
    if (bytes == nullptr) {
        leavePending(env);  // the VM's OutOfMemoryError
        return {};
    }
    std::string text = bytes;
    env->ReleaseStringUTFChars(name.get(), bytes);
    return text;
}

// The same in JNI form, as FindClass takes it ("java/util/ArrayList$Itr").
std::string jniClassName(JNIEnv* env, jobject object) {
    std::string name = javaClassName(env, object);
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

// The env to release an object's global references with, on the thread
// that destroys it: the object's own there; on another thread that
// thread's (the object's env would crash the VM there), attached for the
// release alone if it is not attached; none once the VM is gone.
class ReleasingEnv {
public:
    explicit ReleasingEnv(const Brewgate& bridge) {
        if (bridge.jvmHandler == nullptr || JVMHandler::isRunning != JVMHandler::YES)
            return;
        if (ObjectAccess::onOwnThread(bridge)) {
            env_ = bridge.jvmHandler->env;
            return;
        }
        if (JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env_), JVMHandler::JavaVersion) == JNI_OK)
            return;
        env_ = nullptr;
        const char* function = "Brewgate::~Brewgate";
        if (JVMHandler::jvm->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) != JNI_OK) {
            env_ = nullptr;
            TRACE_LINE(function, "Destroyed on a thread the Java VM does not attach: its references are kept");
            return;
        }
        attachedForRelease_ = true;
        TRACE_LINE(function, "Destroyed on a thread not attached to the Java VM: attached to release its references");
    }
    ~ReleasingEnv() {
        if (attachedForRelease_)
            JVMHandler::jvm->DetachCurrentThread();
    }
    ReleasingEnv(const ReleasingEnv&) = delete;
    ReleasingEnv& operator=(const ReleasingEnv&) = delete;

    JNIEnv* get() const { return env_; }

private:
    JNIEnv* env_ = nullptr;
    bool attachedForRelease_ = false;
};

// Whether the result letters of callStaticAs and callObjectAs name one
// object or array type; status 501 and a trace line if not.
bool namesOneReference(int& status, const char* function, std::string_view resultLetters) {
    if (brewgate::detail::namesOneReference(resultLetters))
        return true;
    TRACE_LINE(function, "Result letters <", resultLetters, "> name no one object or array type");
    status = statusNotOneType;
    return false;
}

}  // namespace

int Brewgate::debugLines = Brewgate::YES;
int Brewgate::cacheLookups = Brewgate::NO;

Brewgate::Brewgate() : className(staticCallName) {
    jvmHandler = new JVMHandler(className.c_str());
}

Brewgate::Brewgate(const char* name)
    : className(orEmpty(name)) {
    jvmHandler = new JVMHandler(className.c_str());
    const char* function = "Brewgate::Brewgate";
    int status = statusOk;
    if (!javaCallable(*this, status, function))
        return;
    LocalRef<jclass> cls(env(), lookUpClass(*this, status, className.c_str()));
    if (status != statusOk)
        return;
    jmethodID constructor = lookUpMethod(env(), function, status, cls.get(), "<init>", "()V");
    if (status != statusOk)
        return;
    LocalRef<jobject> instance(env(), env()->NewObject(cls.get(), constructor));
    if (env()->ExceptionCheck() || instance.get() == nullptr) {
        TRACE_LINE(function, "Can't find Java-Class <", className, ">");
        return;
    }
    jObj = env()->NewGlobalRef(instance.get());
    if (jObj == nullptr)
        TRACE_LINE(function, "Can't create Global Reference of Java-Class <", className, ">");
}

Brewgate::Brewgate(const char* name, const char* letters, ...)
    : className(orEmpty(name)) {
    // The handler comes first: converting native arguments needs the VM.
    jvmHandler = new JVMHandler(className.c_str());
    const char* function = "Brewgate::Brewgate";
    int status = statusOk;
    ConstructorTarget target{className.c_str(), LocalRef<jclass>(env(), nullptr)};
    va_list args;
    va_start(args, letters);
    jobject made = callJava<jobject>(*this, status, target, CallSite{function, "<init>", orEmpty(letters), "V"}, args);
    va_end(args);
    if (!target.requested)
        return;
    LocalRef<jobject> instance(env(), made);
    if (instance.get() == nullptr) {
        TRACE_LINE(function, "Can't find Java-Class ", className);
        return;
    }
    jObj = env()->NewGlobalRef(instance.get());
    if (jObj == nullptr)
        TRACE_LINE(function, "Can't create Global Reference of Java-Class ", className);
}

Brewgate::Brewgate(jobject instance) {
    jvmHandler = new JVMHandler("");
    const char* function = "Brewgate::Brewgate";
    if (instance == nullptr) {
        TRACE_LINE(function, "Reference to adopt is NULL: no instance");
        return;
    }
    int status = statusOk;
    if (!javaCallable(*this, status, function))
        return;
    // A weak global reference whose object was collected is JNI's null.
    if (env()->IsSameObject(instance, nullptr)) {
        TRACE_LINE(function, "Reference to adopt is NULL: no instance");
        return;
    }
    className = jniClassName(env(), instance);
    jvmHandler->handlerName = className;
    jObj = env()->NewGlobalRef(instance);
    if (jObj == nullptr)
        TRACE_LINE(function, "Can't create Global Reference of Java-Class <", className, ">");
}

Brewgate::~Brewgate() {
    if (jObj != nullptr || lookupCache != nullptr) {
        // Once the VM is gone, so is every reference into it.
        ReleasingEnv jni(*this);
        if (jObj != nullptr && jni.get() != nullptr)
            jni.get()->DeleteGlobalRef(jObj);
        brewgate::ObjectAccess::dropCache(*this, jni.get());
    }
    jObj = nullptr;
    if (jvmHandler != nullptr && !brewgate::ObjectAccess::onOwnThread(*this) && jvmHandler->attachedHere == YES &&
        !jvmHandler->ownThreadEnded())
        TRACE_LINE("Brewgate::~Brewgate", "Destroyed on a thread other than its own: its thread stays attached");
    delete jvmHandler;
    jvmHandler = nullptr;
}

jclass Brewgate::findClass(int& status, const char* name) {
    if (!javaCallable(*this, status, "Brewgate::findClass"))
        return nullptr;
    return lookUpClass(*this, status, name);
}

jmethodID Brewgate::findMethod(int& status, jobject obj, const char* name, const char* descriptor) {
    // A null object is refused before the VM is asked anything.
    if (obj != nullptr && !javaCallable(*this, status, "Brewgate::findMethod"))
        return nullptr;
    return lookUpInstanceMethod(env(), status, obj, name, descriptor);
}

jmethodID Brewgate::findStaticMethod(int& status, jclass cls, const char* name, const char* descriptor) {
    if (!javaCallable(*this, status, "Brewgate::findStaticMethod"))
        return nullptr;
    return lookUpStaticMethod(env(), status, cls, name, descriptor);
}

jobject Brewgate::getPtrToJObj() { return jObj; }

void Brewgate::printException() {
    if (JVMHandler::isRunning != YES || jvmHandler == nullptr || env() == nullptr)
        return;
    int status = statusOk;
    if (!vmReachable(*this, status, "Brewgate::printException"))
        return;  // another thread's: its env is not this thread's
    JNIEnv* jni = env();
    {
        LocalRef<jthrowable> pending(jni, jni->ExceptionOccurred());
        if (pending.get() == nullptr)
            return;
        jni->ExceptionDescribe();
        jni->ExceptionClear();
    }
    LocalRef<jclass> replacement(jni, jni->FindClass("java/lang/IllegalArgumentException"));
    if (replacement.get() == nullptr) {
        TRACE_LINE("Brewgate::printException", "Brewgate::findClass:\tnewExcCls misslungen!");
        return;
    }
    jni->ThrowNew(replacement.get(), "thrown from C code");
}

// ---- the signature language ----

char* Brewgate::createSignature(int& status, const char* letters, const char* returnDescriptor, int& arrayForm,
                                int& count, const char* javaClass, const char* methodName) {
    Signature sig;
    describeParameters(status, orEmpty(letters), orEmpty(returnDescriptor), javaClass, methodName, sig);
    arrayForm = sig.arrayForm ? YES : NO;
    count = sig.count;
    return newDescriptorBuffer(sig.descriptor);
}

char* Brewgate::createReturnType(int& status, const char* letters, const char* javaClass, const char* methodName) {
    const char* function = "Brewgate::createReturnType";
    const std::string_view text = orEmpty(letters);
    std::string descriptor;
    int types = 0;
    // '[' names no type of its own here: "[I" gives "I".
    for (std::size_t at = 0; at < text.size();) {
        const LetterRow row = brewgate::detail::readRow(text, at);
        if (row.kind == RowKind::MissingSemicolon) {
            traceWrongSignature(function, javaClass, methodName);
            TRACE_LINE(function, "In der Signatur: <", text, "> fehlt das zeichen <;>");
            status = statusMissingSemicolon;
            break;
        }
        if (row.isError() || row.isNative()) {
            traceWrongSignature(function, javaClass, methodName);
            traceUnknown(function, text, std::string(1, text[row.elementAt()]), row.elementAt());
            status = statusUnknownLetter;
            break;
        }
        if (row.kind != RowKind::End) {
            descriptor.clear();
            if (row.kind == RowKind::Nothing)
                descriptor = "V";
            else
                brewgate::detail::appendElementDescriptor(descriptor, row);
            ++types;
        }
        at += row.length;
    }
    if (types != 1) {
        status = statusNotOneType;
        return nullptr;
    }
    return status == statusOk ? newDescriptorBuffer(descriptor) : nullptr;
}

// ---- the call families ----

// Each member only opens its variable arguments, hands them to the core and
// the result to its finisher.
#define BREWGATE_CALL_STATIC(Suffix, Returned, Result, Descriptor, finish)                                   \
    Returned Brewgate::callStatic##Suffix(int& status, const char* javaClass, const char* methodName,      \
                                          const char* letters, ...) {                                      \
        const char* function = "Brewgate::callStatic" #Suffix;                                             \
        va_list args;                                                                                      \
        va_start(args, letters);                                                                           \
        auto result = staticCall<Result>(*this, status, CallSite{function, methodName, orEmpty(letters), Descriptor}, \
                                         javaClass, args);                                                 \
        va_end(args);                                                                                      \
        return finish(*this, status, result, function);                                                    \
    }
#define BREWGATE_CALL_OBJECT(Suffix, Returned, Result, Descriptor, finish)                                    \
    Returned Brewgate::callObject##Suffix(int& status, const char* methodName, const char* letters, ...) {  \
        const char* function = "Brewgate::callObject" #Suffix;                                              \
        va_list args;                                                                                       \
        va_start(args, letters);                                                                            \
        auto result = instanceCall<Result>(*this, status, CallSite{function, methodName, orEmpty(letters), Descriptor}, args); \
        va_end(args);                                                                                       \
        return finish(*this, status, result, function);                                                     \
    }
#define BREWGATE_CALL_MEMBERS(Suffix, Returned, Result, Descriptor, finish) \
    BREWGATE_CALL_STATIC(Suffix, Returned, Result, Descriptor, finish)      \
    BREWGATE_CALL_OBJECT(Suffix, Returned, Result, Descriptor, finish)

BREWGATE_CALL_MEMBERS(, void, void, "V", discard)
BREWGATE_CALL_MEMBERS(B, jbyte, jbyte, "B", passOn<jbyte>)
BREWGATE_CALL_MEMBERS(C, jchar, jchar, "C", passOn<jchar>)
BREWGATE_CALL_MEMBERS(D, jdouble, jdouble, "D", passOn<jdouble>)
BREWGATE_CALL_MEMBERS(F, jfloat, jfloat, "F", passOn<jfloat>)
BREWGATE_CALL_STATIC(G, jstring, jobject, "Ljava/lang/String;", checkedString<MessageEnd::OwnLineEnd>)
BREWGATE_CALL_OBJECT(G, jstring, jobject, "Ljava/lang/String;", checkedString<MessageEnd::Plain>)
BREWGATE_CALL_MEMBERS(I, jint, jint, "I", passOn<jint>)
BREWGATE_CALL_MEMBERS(J, jobject, jobject, "Ljava/lang/Object;", passOn<jobject>)
BREWGATE_CALL_MEMBERS(L, jlong, jlong, "J", passOn<jlong>)
BREWGATE_CALL_MEMBERS(Nc, char, jchar, "C", nativeChar)
BREWGATE_CALL_MEMBERS(Ng, char*, jobject, "Ljava/lang/String;", nativeString)
BREWGATE_CALL_MEMBERS(S, jshort, jshort, "S", passOn<jshort>)
BREWGATE_CALL_MEMBERS(Z, jboolean, jboolean, "Z", passOn<jboolean>)

#undef BREWGATE_CALL_MEMBERS
#undef BREWGATE_CALL_OBJECT
#undef BREWGATE_CALL_STATIC

namespace {

// callStaticAs and callObjectAs: the result letters checked, then the core
// with them.
template <typename Core>
jobject callAs(int& status, const char* function, const char* methodName, const char* resultLetters,
               const char* letters, Core core) {
    status = statusOk;
    const std::string_view result = orEmpty(resultLetters);
    if (!namesOneReference(status, function, result))
        return nullptr;
    return core(CallSite{function, methodName, orEmpty(letters), result, true});
}

}  // namespace

jobject Brewgate::callStaticAs(int& status, const char* javaClass, const char* methodName, const char* resultLetters,
                               const char* letters, ...) {
    va_list args;
    va_start(args, letters);
    jobject found = callAs(status, "Brewgate::callStaticAs", methodName, resultLetters, letters,
                           [&](const CallSite& site) { return staticCall<jobject>(*this, status, site, javaClass, args); });
    va_end(args);
    return found;
}

jobject Brewgate::callObjectAs(int& status, const char* methodName, const char* resultLetters, const char* letters,
                               ...) {
    va_list args;
    va_start(args, letters);
    jobject found = callAs(status, "Brewgate::callObjectAs", methodName, resultLetters, letters,
                           [&](const CallSite& site) { return instanceCall<jobject>(*this, status, site, args); });
    va_end(args);
    return found;
}

char* Brewgate::takeException(int& status) {
    const char* function = "Brewgate::takeException";
    if (!vmReachable(*this, status, function))
        return nullptr;
    status = statusOk;
    JNIEnv* jni = env();
    LocalRef<jthrowable> thrown(jni, jni->ExceptionOccurred());
    if (!thrown)
        return nullptr;
    jni->ExceptionClear();
    jmethodID toString = jni->GetMethodID(LocalRef<jclass>(jni, jni->GetObjectClass(thrown.get())).get(), "toString",
                                          "()Ljava/lang/String;");
    LocalRef<jstring> text(jni, toString != nullptr ? static_cast<jstring>(jni->CallObjectMethod(thrown.get(), toString))
                                                    : nullptr);
    if (jni->ExceptionCheck() || !text) {
        // A toString() that throws in turn: the class name has to do.
        jni->ExceptionClear();
        const std::string name = javaClassName(jni, thrown.get());
        return brewgate::newNativeText(name);
    }
    return getNativeString(status, text.get());
}

// ---- native registration ----

namespace {

// The two forms write slightly different texts.
enum class RegistrationForm { Single, Table };
// What the letters of a function to register failed on.
enum class RefusedLetters { ReturnType, NativeParameter };

void traceOnlyJavaTypes(const char* function, const char* methodName, RegistrationForm form, RefusedLetters what) {
    const bool table = form == RegistrationForm::Table;
    TRACE_LINE(function, table ? "Fehler bei der Registrierung der Funktion: " : "Fehler bei der Registrierung der Funktion ",
               orEmpty(methodName));
    if (what == RefusedLetters::ReturnType) {
        TRACE_LINE(function, table ? "Bei dem Aufruf einer c/c++ Funktion von Java"
                                   : "Bei dem Aufruf einer c/c++ Funktion von Java,");
        TRACE_LINE(function, "koennen nur Java-Typen Zur", "\xFC", "ckgeben werden!");
    } else {
        TRACE_LINE(function, "Bei dem Aufruf einer c/c++ Funktion von Java koennen nur Java-Typen Uebergeben werden!");
    }
}

// A record the VM cannot be given: a null name, letters or function.
bool incomplete(const char* function, const char* methodName, const char* letters, const char* returnLetters,
                void* code) {
    if (methodName != nullptr && letters != nullptr && returnLetters != nullptr && code != nullptr)
        return false;
    TRACE_LINE(function, "Fehler bei der Registrierung der Funktion ", orEmpty(methodName),
               ": name, letters, return letters and function must not be NULL");
    return true;
}

// The descriptor of a function to register, from its return letters and
// its letters, or null with the status set: letters the builders refuse, or
// a native letter (Java calls the function directly, so nothing would
// convert it).
std::unique_ptr<char[]> nativeDescriptor(int& status, RegistrationForm form, const char* className,
                                         const char* methodName, const char* letters, const char* returnLetters) {
    const char* traced = form == RegistrationForm::Table ? "Brewgate::registerFunctions" : "Brewgate::registerFunction";
    // With the status already set by an earlier record, no return type is given.
    std::unique_ptr<char[]> returned(Brewgate::createReturnType(status, returnLetters, className, methodName));
    if (returned == nullptr) {
        traceOnlyJavaTypes(traced, methodName, form, RefusedLetters::ReturnType);
        return nullptr;
    }
    int arrayForm = Brewgate::NO;
    int count = 0;
    std::unique_ptr<char[]> descriptor(
        Brewgate::createSignature(status, letters, returned.get(), arrayForm, count, className, methodName));
    if (status != statusOk)
        return nullptr;
    if (arrayForm == Brewgate::YES) {
        status = statusNativeLetterRegistered;
        traceOnlyJavaTypes(traced, methodName, form, RefusedLetters::NativeParameter);
        return nullptr;
    }
    return descriptor;
}

// RegisterNatives and its report; 0 or 402 (the VM's exception stays pending).
int registerNatives(JNIEnv* env, const char* function, jclass cls, const JNINativeMethod* methods, int count) {
    std::vector<std::unique_ptr<VmName>> names;
    std::vector<JNINativeMethod> vmMethods(methods, methods + count);
    for (JNINativeMethod& method : vmMethods) {
        names.push_back(std::make_unique<VmName>(method.name));
        method.name = const_cast<char*>(names.back()->get());
        names.push_back(std::make_unique<VmName>(method.signature));
        method.signature = const_cast<char*>(names.back()->get());
    }
    const jint result = env->RegisterNatives(cls, vmMethods.data(), count);
    leavePending(env);  // a refusal's NoSuchMethodError is the host's
    if (result == JNI_OK) {
        TRACE_LINE(function, "..fertig");
        return statusOk;
    }
    TRACE_LINE(function, "! Can't register functions !");
    return statusRegistrationRefused;
}

}  // namespace

int Brewgate::registerFunction(const char* name, const char* methodName, const char* letters,
                               const char* returnLetters, void* function) {
    const char* traced = "Brewgate::registerFunction";
    int status = statusOk;
    if (!javaCallable(*this, status, traced))
        return status;
    if (incomplete(traced, methodName, letters, returnLetters, function))
        return statusNullArgument;
    std::unique_ptr<char[]> descriptor =
        nativeDescriptor(status, RegistrationForm::Single, name, methodName, letters, returnLetters);
    if (descriptor == nullptr)
        return status;
    LocalRef<jclass> cls(env(), lookUpClass(*this, status, name));
    if (status != statusOk)
        return status;
    TRACE_LINE(traced, "Methode ", methodName, " der Klasse ", name, " wird registriert...");
    const JNINativeMethod method{const_cast<char*>(methodName), descriptor.get(), function};
    return registerNatives(env(), traced, cls.get(), &method, 1);
}

int Brewgate::registerFunctions(const char* name, CFunctions* functions, int count) {
    const char* traced = "Brewgate::registerFunctions";
    int status = statusOk;
    if (!javaCallable(*this, status, traced))
        return status;
    const std::size_t records = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (records > 0 && functions == nullptr) {
        TRACE_LINE(traced, "Fehler bei der Registrierung: the table of ", count, " functions is NULL");
        return statusNullArgument;
    }
    for (std::size_t k = 0; k < records; ++k) {
        const CFunctions& record = functions[k];
        if (incomplete(traced, record.name, record.signature, record.returnType, record.function))
            return statusNullArgument;
    }
    LocalRef<jclass> cls(env(), lookUpClass(*this, status, name));
    if (status != statusOk)
        return status;
    std::vector<JNINativeMethod> table(records);
    std::vector<std::unique_ptr<char[]>> descriptors(records);
    bool accepted = false;
    // Once a record has failed the status stays set, so every later record
    // fails too: the table is registered whole or not at all.
    for (std::size_t k = 0; k < records; ++k) {
        const CFunctions& record = functions[k];
        descriptors[k] =
            nativeDescriptor(status, RegistrationForm::Table, name, record.name, record.signature, record.returnType);
        accepted = descriptors[k] != nullptr;
        if (!accepted)
            continue;
        table[k] = JNINativeMethod{const_cast<char*>(record.name), descriptors[k].get(), record.function};
        TRACE_LINE(traced, "Methode ", record.name, " mit der Signatur <", descriptors[k].get(), "> aus der Klasse ",
                   name, " wird registriert");
    }
    if (accepted)
        status = registerNatives(env(), traced, cls.get(), table.data(), count);
    return status;
}

// ---- argument marshaling ----

jvalue* Brewgate::createJValueArgs(int& status, const char* letters, int count, const char* javaClass,
                                   const char* methodName, void* args) {
    const std::size_t entries = count > 0 ? static_cast<std::size_t>(count) : 0;
    std::unique_ptr<jvalue[]> values(new jvalue[entries]());
    if (javaCallable(*this, status, "Brewgate::createJValueArgs")) {
        // The strings and arrays made stay with the values: the caller's.
        MadeReferences made(env());
        readArguments(*this, status, orEmpty(letters), entries, javaClass, methodName, args, values.get(), made,
                      ArrayRows::PlainOnly);
        made.handOver();
    }
    return values.release();
}

namespace {

// A Java String of native UTF-8 text; null (its exception pending) if the
// VM could not make one.
jstring newJavaString(JNIEnv* env, const char* text) {
    const std::u16string units = brewgate::toUtf16(text, std::strlen(text));
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    return env->ExceptionCheck() ? nullptr : string;
}

// A native byte as a Java char: up to 0x7F itself; a lone byte above is no
// UTF-8 at all and reads as Latin-1.
jchar unicodeOf(char c) { return static_cast<unsigned char>(c); }

constexpr const char* arrayFailure = "Fehler beim erzeugen des Integer-Arrays.";

// What the VM makes of native elements: the Java array, made and filled,
// and the exported builder's name and failure text for its trace lines
// (N a l narrows the platform's long to a Java int).
template <Element E>
struct JavaArrayOf;

// Primitive elements: one copy into the array; elements whose native type
// is not the Java one go through a converted copy first.
template <typename JavaElement, typename JavaArray, JavaArray (JNIEnv::*make)(jsize),
          void (JNIEnv::*fill)(JavaArray, jsize, jsize, const JavaElement*)>
struct PrimitiveArray {
    using Array = JavaArray;
    static Array made(JNIEnv* env, jsize length) { return (env->*make)(length); }
    static bool copied(JNIEnv* env, Array array, jsize length, const JavaElement* elements) {
        (env->*fill)(array, 0, length, elements);
        return true;
    }
    template <typename Native, typename Convert>
    static bool converted(JNIEnv* env, Array array, jsize length, const Native* elements, Convert convert) {
        std::vector<JavaElement> staging(static_cast<std::size_t>(length));
        std::transform(elements, elements + length, staging.begin(), convert);
        return copied(env, array, length, staging.data());
    }
};

#define BREWGATE_JAVA_ARRAY(E, Type, Java, Builder, Failure)                                                  \
    template <>                                                                                              \
    struct JavaArrayOf<Element::E>                                                                           \
        : PrimitiveArray<Java, Java##Array, &JNIEnv::New##Type##Array, &JNIEnv::Set##Type##ArrayRegion> {     \
        static constexpr const char* builder = Builder;                                                      \
        static constexpr const char* failure = Failure;                                                      \
        template <typename Given> /* a template, so that if constexpr leaves the other branch out */       \
        static bool fill(JNIEnv* env, Array array, jsize length, const Given* elements) {                    \
            if constexpr (std::is_same_v<Given, Java>)                                                       \
                return copied(env, array, length, elements);                                                 \
            else                                                                                             \
                return converted(env, array, length, elements, [](Given value) { return static_cast<Java>(value); }); \
        }                                                                                                    \
    };
BREWGATE_JAVA_ARRAY(Short, Short, jshort, "Brewgate::createJShortArray", arrayFailure)
BREWGATE_JAVA_ARRAY(Int, Int, jint, "Brewgate::createJIntArray", "Fehler beim erzeugen des Integer-Arrays")
BREWGATE_JAVA_ARRAY(Long, Int, jint, "Brewgate::createJIntArrayOfLong", arrayFailure)
BREWGATE_JAVA_ARRAY(Float, Float, jfloat, "Brewgate::createJFloatArray", arrayFailure)
BREWGATE_JAVA_ARRAY(Double, Double, jdouble, "Brewgate::createJDoubleArray", arrayFailure)
#undef BREWGATE_JAVA_ARRAY

template <>
struct JavaArrayOf<Element::Char> : PrimitiveArray<jchar, jcharArray, &JNIEnv::NewCharArray, &JNIEnv::SetCharArrayRegion> {
    static constexpr const char* builder = "Brewgate::createJCharArray";
    static constexpr const char* failure = arrayFailure;
    static bool fill(JNIEnv* env, Array array, jsize length, const char* elements) {
        return converted(env, array, length, elements, unicodeOf);
    }
};

// Native texts: a String[] filled element by element, a null element
// staying a null String.
template <>
struct JavaArrayOf<Element::Text> {
    using Array = jobjectArray;
    static constexpr const char* builder = "Brewgate::createJStringArray";
    static constexpr const char* failure = "Fehler beim erzeugen des String-Arrays.";
    static Array made(JNIEnv* env, jsize length) {
        LocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
        return stringClass ? env->NewObjectArray(length, stringClass.get(), nullptr) : nullptr;
    }
    static bool fill(JNIEnv* env, Array array, jsize length, const char* const* elements) {
        for (jsize k = 0; k < length; ++k) {
            if (elements[k] == nullptr)
                continue;
            LocalRef<jstring> element(env, newJavaString(env, elements[k]));
            if (!element)
                return false;
            env->SetObjectArrayElement(array, k, element.get());
        }
        return true;
    }
};

// One array builder for every element type: the count, the pointer to the
// native elements (both consumed whatever follows), then a new Java array
// of that length with the elements copied whole. Like the exported
// builders it sets the status to 0 on entry, also in the middle of an
// argument walk: there it drops the status the walk came with. A letter
// error that the descriptor's walk found is set again when this walk
// reaches its row; a caller's earlier failure handed to createJValueArgs
// is lost after an N a row, as it always was.
template <Element E>
jarray buildArray(const Brewgate& bridge, int& status, void* position) {
    using Native = typename brewgate::detail::NativeElement<E>::type;
    using Java = JavaArrayOf<E>;
    const char* function = Java::builder;
    va_list& list = argumentList(position);
    status = statusOk;
    const int length = va_arg(list, int);
    const Native* elements = va_arg(list, const Native*);
    if (!javaCallable(bridge, status, function))
        return nullptr;
    if (length > 0 && elements == nullptr) {
        TRACE_LINE(function, Java::failure, " (", length, " elements from a NULL pointer)");
        status = statusNullArgument;
        return nullptr;
    }
    JNIEnv* env = bridge.jvmHandler->env;
    LocalRef<typename Java::Array> array(env, Java::made(env, length));
    if (env->ExceptionCheck() || !array || !Java::fill(env, array.get(), length, elements)) {
        TRACE_LINE(function, Java::failure);
        return nullptr;
    }
    return array.release();
}

template <Element E>
typename JavaArrayOf<E>::Array exportedArray(const Brewgate& bridge, int& status, void* position) {
    return static_cast<typename JavaArrayOf<E>::Array>(buildArray<E>(bridge, status, position));
}

}  // namespace

jobjectArray Brewgate::createJStringArray(int& status, void*& args) {
    return exportedArray<Element::Text>(*this, status, args);
}

jintArray Brewgate::createJIntArray(int& status, void*& args) { return exportedArray<Element::Int>(*this, status, args); }

jintArray Brewgate::createJIntArrayOfLong(int& status, void*& args) {
    return exportedArray<Element::Long>(*this, status, args);
}

jshortArray Brewgate::createJShortArray(int& status, void*& args) {
    return exportedArray<Element::Short>(*this, status, args);
}

jfloatArray Brewgate::createJFloatArray(int& status, void*& args) {
    return exportedArray<Element::Float>(*this, status, args);
}

jdoubleArray Brewgate::createJDoubleArray(int& status, void*& args) {
    return exportedArray<Element::Double>(*this, status, args);
}

jcharArray Brewgate::createJCharArray(int& status, void*& args) {
    return exportedArray<Element::Char>(*this, status, args);
}

// ---- characters and strings ----

// The character conversions are computed here rather than through a
// one-character Java string: the results are the VM's, and no JNI call is
// needed (so none is made with an exception pending).
char Brewgate::getNativeChar(int& status, unsigned short c) {
    if (c == 0) {
        status = statusNulCharacter;
        return 0;
    }
    return brewgate::firstModifiedUtf8Byte(c);
}

unsigned short Brewgate::getUniCodeChar(int&, char c) { return unicodeOf(c); }

char* Brewgate::getNativeString(int& status, jstring s) {
    if (s == nullptr || !javaCallable(*this, status, "Brewgate::getNativeString"))
        return nullptr;
    JNIEnv* jni = env();
    const char* bytes = jni->GetStringUTFChars(s, nullptr);
    if (bytes == nullptr) {
        leavePending(jni);  // the VM's OutOfMemoryError
        return nullptr;
    }
    const std::string text = brewgate::joinSurrogatePairs(bytes);
    jni->ReleaseStringUTFChars(s, bytes);
    return brewgate::newNativeText(text);
}

jstring Brewgate::getUniCodeString(int& status, char* s) {
    return getUniCodeString(status, static_cast<const char*>(s));
}

jstring Brewgate::getUniCodeString(int& status, const char* s) {
    // A null native string stands for a null Java String.
    if (s == nullptr || !javaCallable(*this, status, "Brewgate::getUniCodeString"))
        return nullptr;
    return newJavaString(env(), s);
}

unsigned short Brewgate::getUniCodeCharFromArgs(int& status, void*& args) {
    const int slot = va_arg(argumentList(args), int);
    return getUniCodeChar(status, static_cast<char>(slot));
}

jstring Brewgate::getUniCodeStringFromArgs(int& status, void*& args) {
    const char* text = va_arg(argumentList(args), const char*);
    return getUniCodeString(status, text);
}
