#ifndef BREWGATE_TYPED_H
#define BREWGATE_TYPED_H

// The typed layer: Java objects as C++ values, beside the letter API (which
// it leaves as it is). The JNI descriptor of every call is derived from the
// C++ types at compile time (or read from BREWGATE_LETTERS); failures are
// C++ exceptions. Hosts compiled without C++ exceptions cannot use it.
//
//   BREWGATE_JAVA_CLASS(ArrayList, "java/util/ArrayList");
//   BREWGATE_JAVA_CLASS(Iterator, "java/util/Iterator");
//   ArrayList list = brewgate::construct<ArrayList>();
//   brewgate::call<bool>(list, "add", brewgate::Boxed<int>(7));         // (Ljava/lang/Object;)Z
//   Iterator it = brewgate::call<Iterator>(list, "iterator");           // ()Ljava/util/Iterator;
//   int m = brewgate::callStatic<int>("java/lang/Math", "max", 3, 7);    // (II)I
//   int n = brewgate::callStatic<int>("java/lang/Math", "max", BREWGATE_LETTERS("II"), 3, 7);
//   int big = brewgate::getStaticField<int>("java/lang/Integer", "MAX_VALUE");
//   std::vector<int> v = brewgate::callStatic<std::vector<int>>("java/util/Arrays", "copyOf", v0, 3);
//   brewgate::Method<int()> size("java/util/List", "size");             // resolved once
//   for (...) n += size(list);
//
// Threads: threadEnv() is the calling thread's JNIEnv*. A thread the VM does
// not know is attached on its first typed use and stays attached until it
// ends (then it is detached: JVMHandler's thread guard); no JVMHandler
// object is made for it, and destroying one on that thread does not detach
// it. The VM's end (DestroyJavaVM) waits for every thread still attached:
// a thread that made typed calls and is still running then makes the end
// wait until it ends; one that has ended is not waited for. The process's
// first thread is never detached (its end is the process's): where the VM
// is started and ended on another thread, a typed call on the first thread
// makes the VM's end wait for it. Everything here may be used on any thread
// attached this way or otherwise; a Ref may be moved to and destroyed on any
// thread. A LocalRef belongs to the thread that made it.
//
// Types (JavaTypeOf<T>, one specialisation per C++ type; adding a type is
// one more):
//   void V, bool Z, std::int8_t B, char16_t C, short S, int I,
//   long and long long (both 64-bit here) J, float F, double D,
//   std::string, std::string_view, const char* -> Ljava/lang/String;
//     (std::string_view and const char* as arguments only,
//     std::optional<std::string> as a result only),
//   Ref and jobject -> Ljava/lang/Object; (jobject as an argument only: a
//     result is owned, a Ref; LocalRef<jobject> as a result is a local
//     reference, cheaper where it is dropped at once, as in a walk),
//   a class tag made by BREWGATE_JAVA_CLASS(Name, "java/util/List") ->
//     Ljava/util/List; (the tag is a Ref with the class's name attached;
//     as an argument only that tag's type is taken: cast<Tag>(ref) first),
//   Array<E> and std::vector<E> -> [ and E's descriptor (Array<E> is a Ref
//     to the Java array; a std::vector is copied into a new array for each
//     call, and out of an array a call returns),
//   Boxed<T> -> Ljava/lang/Object; (T boxed on the way in, unboxed on the
//     way out; see Boxed).
// Methods are found by their exact descriptor, so a parameter or result of a
// declared class other than Object needs its tag; Ref stands for Object.
// Plain char, unsigned types and jboolean name no Java type: using them
// fails to compile.
//
// Text: a native text is UTF-8, converted as the letter API converts it
// (newJavaString): a four-byte sequence becomes a surrogate pair, a byte of
// an ill-formed sequence is read as Latin-1, U+0000 (a zero byte in a
// std::string or string_view, or C0 80) is kept. A String result comes back
// as standard UTF-8 except that U+0000 is written C0 80, as getNativeString
// writes it. A null String result: std::string throws NullReference,
// std::optional<std::string> gives nullopt, Ref gives an empty Ref.
//
// Members:
//   threadEnv()                 the calling thread's env (attaching it, see
//                               above); throws VMNotRunning unless
//                               JVMHandler::isRunning is YES.
//   Ref                         move-only owner of one global reference.
//                               Ref(jobject) makes a new global reference to
//                               any reference (local, global, weak);
//                               Ref::adopt(global) takes over a global one.
//                               get() (the jobject, for any Brewgate member
//                               or Brewgate(jobject)), release() (hands the
//                               global reference over), explicit bool (holds
//                               a reference), isNull() (empty, or holding a
//                               reference that IsSameObject finds null;
//                               asks the VM). The destructor deletes the
//                               reference on whatever thread it runs
//                               (attaching it if needed) and does nothing
//                               once the VM is gone (JVMHandler::vmExists).
//                               No trace line.
//   WeakRef                     the same for a weak global reference;
//                               lock() gives a Ref, empty once collected.
//   LocalRef<jobject>           (BrewgateHandles.h) a local reference,
//                               taken as an argument and given as a result.
//   callStatic<R>(class, method, args...)  a static method.
//   call<R>(object, method, args...)       an instance method of the
//                               object's class (a Ref, tag, LocalRef or
//                               jobject); a null object throws
//                               NullReference.
//   construct(class, args...)   a new object as a Ref;
//   construct<Tag>(args...)     the same as the tag's class, typed.
//   The three take BREWGATE_LETTERS("...") after the method's name (the
//   class's, for construct) to give the parameters as the bridge's letters
//   (Z B C S I L F D, JG; for a String, J name ; and [ rows for references;
//   no native N letters: C++ text is converted already); the arguments then
//   convert to what each letter stands for.
//   The argument types of call/callStatic/construct are those given (after
//   decay); those of Method, StaticMethod and Constructor are their function
//   type's, to which the given arguments convert.
//   Method<R(P...)> m(class, method)        an instance method resolved at
//                               construction; m(object, args...) calls it.
//                               An object not of that class throws
//                               BridgeError (the VM is asked each call, once
//                               per tag type for a tag, never for a method of
//                               java/lang/Object); m.unchecked(jobject,
//                               args...) skips the question, for callers
//                               whose types already answer it.
//   StaticMethod<R(P...)> m(class, method)  the same for a static one.
//   Constructor<Tag(P...)> c() (or Constructor<Ref(P...)> c(class)) a
//                               constructor resolved once; c(args...).
//   Field<T> f(class, field)    an instance field resolved once: f.get(object),
//                               f.set(object, value).
//   StaticField<T> f(class, field)  f.get(), f.set(value).
//   getStaticField<T>(class, field), setStaticField<T>(class, field, value),
//   getField<T>(object, field), setField<T>(object, field, value)  the same
//                               by name (an instance field of the object's
//                               class or one it inherits).
//   Array<E>                    a Ref to a Java array of E. Array<E>::make(n),
//                               Array<E>::from(vector), length(), read() (the
//                               whole array as a std::vector<E>). Primitive
//                               E: read(start, count, into) and
//                               write(start, count, values), one JNI call
//                               each. Reference E (Ref, a tag, std::string,
//                               an Array): get(index), set(index, value).
//                               An index or range outside the array throws
//                               the VM's ArrayIndexOutOfBoundsException.
//   Boxed<T>                    a value Java holds as an Object: bool,
//                               std::int8_t, char16_t, short, int, long long,
//                               float, double as Boolean, Byte, Character,
//                               Short, Integer, Long, Float, Double;
//                               std::string as a String. Converts from T and
//                               to const T&. As a result: NullReference for
//                               null, BridgeError for another class (no
//                               widening: an Integer is not a Long).
//   box(value), unbox<T>(ref)   the same by hand.
//   objects(values...)          an Object[] (Array<Ref>) of the values, each
//                               boxed (references as they are): a varargs
//                               method's Object... .
//   cast<Tag>(ref)              a tag (or Array) of the object, after asking
//                               the VM that it is an instance (BridgeError
//                               if not); Tag(Ref&&) does the same.
//
// Method and field IDs and classes are resolved once per (class, name,
// descriptor) and kept, for calls on any thread, until the VM's end (a
// registry under a mutex; Java code that a lookup runs, a static
// initialiser, runs outside it). Each by-name template (calls, constructs,
// field reads and writes) also keeps the last member it resolved (an atomic
// pointer), so a use by name in a loop makes no lookup and allocates nothing. Method, StaticMethod, Constructor, Field
// and StaticField values hold what the registry holds and are valid until
// the VM's end.
//
// Exceptions: BridgeError (a std::runtime_error) for this layer's own
// failures, with ClassNotFound, MethodNotFound, FieldNotFound,
// NullReference, VMNotRunning deriving from it; each message names the fix.
// A Java exception that a call leaves pending is cleared and thrown as
// JavaException, whose what() is the throwable's toString() in UTF-8 (its
// class's name and "(its toString() threw)" if that throws too) and whose
// throwable() holds it (to call its methods, or to throw it into Java again
// with env->Throw). A call, construct, Ref(jobject) or WeakRef(jobject) made
// while a Java exception is pending on the thread (left by the letter API or
// the host) throws BridgeError before touching the VM: JNI allows no such
// call then.
//
// Not here: native methods (the letter API registers them), and a Ref held
// in a thread_local variable (it may outlive its thread's guard).

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <jni.h>

#include "BrewgateExport.h"
#include "BrewgateHandles.h"
#include "CheckedLetters.h"

namespace brewgate {

// The layer's own failures.
class BREWGATE_API BridgeError : public std::runtime_error {
public:
    explicit BridgeError(const std::string& message);
    ~BridgeError() override;
};

class BREWGATE_API ClassNotFound : public BridgeError {
public:
    explicit ClassNotFound(const std::string& message);
    ~ClassNotFound() override;
};

class BREWGATE_API MethodNotFound : public BridgeError {
public:
    explicit MethodNotFound(const std::string& message);
    ~MethodNotFound() override;
};

class BREWGATE_API FieldNotFound : public BridgeError {
public:
    explicit FieldNotFound(const std::string& message);
    ~FieldNotFound() override;
};

class BREWGATE_API NullReference : public BridgeError {
public:
    explicit NullReference(const std::string& message);
    ~NullReference() override;
};

class BREWGATE_API VMNotRunning : public BridgeError {
public:
    explicit VMNotRunning(const std::string& message);
    ~VMNotRunning() override;
};

BREWGATE_API JNIEnv* threadEnv();

class BREWGATE_API Ref {
public:
    Ref() noexcept = default;
    // A new global reference to object's object; an empty Ref for null.
    explicit Ref(jobject object);
    static Ref adopt(jobject global) noexcept;
    ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : global_(other.release()) {}
    Ref& operator=(Ref&& other) noexcept;

    jobject get() const noexcept { return global_; }
    jobject release() noexcept { return std::exchange(global_, nullptr); }
    explicit operator bool() const noexcept { return global_ != nullptr; }
    bool isNull() const;

private:
    jobject global_ = nullptr;
};

class BREWGATE_API WeakRef {
public:
    WeakRef() noexcept = default;
    explicit WeakRef(jobject object);
    explicit WeakRef(const Ref& object) : WeakRef(object.get()) {}
    ~WeakRef();
    WeakRef(const WeakRef&) = delete;
    WeakRef& operator=(const WeakRef&) = delete;
    WeakRef(WeakRef&& other) noexcept : weak_(std::exchange(other.weak_, nullptr)) {}
    WeakRef& operator=(WeakRef&& other) noexcept;

    jweak get() const noexcept { return weak_; }
    explicit operator bool() const noexcept { return weak_ != nullptr; }
    // A strong reference to the object, empty once it has been collected.
    Ref lock() const;

private:
    jweak weak_ = nullptr;
};

class BREWGATE_API JavaException : public std::exception {
public:
    JavaException(Ref throwable, std::string text);
    ~JavaException() override;
    const char* what() const noexcept override;
    const Ref& throwable() const noexcept { return *throwable_; }

private:
    // Shared: an exception object is copied when it is thrown and caught.
    std::shared_ptr<const Ref> throwable_;
    std::shared_ptr<const std::string> text_;
};

namespace typed_detail {

// A descriptor's text as a compile-time value.
template <std::size_t N>
struct Text {
    char chars[N + 1]{};
    constexpr const char* c_str() const { return chars; }
};

template <std::size_t N>
constexpr Text<N - 1> text(const char (&literal)[N]) {
    Text<N - 1> made{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        made.chars[i] = literal[i];
    return made;
}

template <std::size_t A, std::size_t B>
constexpr Text<A + B> operator+(const Text<A>& left, const Text<B>& right) {
    Text<A + B> joined{};
    for (std::size_t i = 0; i < A; ++i)
        joined.chars[i] = left.chars[i];
    for (std::size_t i = 0; i < B; ++i)
        joined.chars[A + i] = right.chars[i];
    return joined;
}

template <std::size_t N>
constexpr auto objectDescriptor(const char (&className)[N]) {
    return text("L") + text(className) + text(";");
}

// Marks a reference whose class the VM already guarantees (a result of a
// method whose descriptor names that class), so a class type takes it
// without asking the VM.
struct Trusted {};

// One method (or field) resolved on one class: what the registry hands out.
// Kept to the process's end (never freed), so a call site may hold on to it.
struct Resolved {
    std::string className;  // as asked for (null-safe copy); for a lookup on an object, empty
    std::string name;
    jclass owner;  // a global reference of the registry (deleted at the VM's end)
    union {
        jmethodID method;
        jfieldID field;
    };
};

// What the templates below call; hosts do not.
BREWGATE_API JNIEnv* callableEnv();
BREWGATE_API jclass classNamed(JNIEnv* env, const char* className);
BREWGATE_API const Resolved* methodOf(JNIEnv* env, const char* className, const char* method,
                                      const char* descriptor, bool isStatic);
BREWGATE_API const Resolved* methodOfObject(JNIEnv* env, jobject object, const char* method, const char* descriptor);
BREWGATE_API const Resolved* fieldOf(JNIEnv* env, const char* className, const char* field, const char* descriptor,
                                     bool isStatic);
BREWGATE_API const Resolved* fieldOfObject(JNIEnv* env, jobject object, const char* field, const char* descriptor);
BREWGATE_API Ref checkedInstance(Ref&& object, const char* className);
BREWGATE_API bool isAssignable(JNIEnv* env, const char* className, jclass to);
[[noreturn]] BREWGATE_API void throwPending(JNIEnv* env);
[[noreturn]] BREWGATE_API void throwNullTarget(const char* method);
[[noreturn]] BREWGATE_API void throwNullResult(const char* method, const char* javaKind, const char* instead);
[[noreturn]] BREWGATE_API void throwNotAnInstance(const char* className, const char* method);
[[noreturn]] BREWGATE_API void throwNotBoxed(JNIEnv* env, jobject object, const char* boxClass, const char* method);
[[noreturn]] BREWGATE_API void throwBadRegion(const char* what);
BREWGATE_API jstring newString(JNIEnv* env, const char* text, std::size_t length);
// The text of a local String, which is deleted.
BREWGATE_API std::string stringOf(JNIEnv* env, jstring string);
// A Ref of a local reference, which is deleted.
BREWGATE_API Ref globalOf(JNIEnv* env, jobject local);

inline void throwIfPending(JNIEnv* env) {
    if (env->ExceptionCheck())
        throwPending(env);
}

// The last method a call site resolved: a call with the same name (and, for
// a call on an object, an object of that class) takes it without a lookup.
// One per instantiation of the call templates, shared by all threads.
class CallSite {
public:
    const Resolved* last() const { return last_.load(std::memory_order_acquire); }
    void remember(const Resolved* resolved) { last_.store(resolved, std::memory_order_release); }

private:
    std::atomic<const Resolved*> last_{nullptr};
};

inline bool sameName(const std::string& known, const char* asked) { return asked != nullptr && known == asked; }

inline jvalue valueOf(jboolean z) { jvalue v{}; v.z = z; return v; }
inline jvalue valueOf(jbyte b) { jvalue v{}; v.b = b; return v; }
inline jvalue valueOf(jchar c) { jvalue v{}; v.c = c; return v; }
inline jvalue valueOf(jshort s) { jvalue v{}; v.s = s; return v; }
inline jvalue valueOf(jint i) { jvalue v{}; v.i = i; return v; }
inline jvalue valueOf(jlong j) { jvalue v{}; v.j = j; return v; }
inline jvalue valueOf(jfloat f) { jvalue v{}; v.f = f; return v; }
inline jvalue valueOf(jdouble d) { jvalue v{}; v.d = d; return v; }
inline jvalue referenceValue(jobject l) { jvalue v{}; v.l = l; return v; }

// One argument on its way into Java: its value, and the local reference
// (a String or array made for it) deleted after the call.
class Argument {
public:
    explicit Argument(jvalue value) : value_(value) {}
    Argument(JNIEnv* env, jobject local) : env_(env), local_(local) { value_.l = local; }
    ~Argument() {
        if (local_ != nullptr)
            env_->DeleteLocalRef(local_);
    }
    Argument(const Argument&) = delete;
    Argument& operator=(const Argument&) = delete;
    jvalue value() const { return value_; }

private:
    jvalue value_{};
    JNIEnv* env_ = nullptr;
    jobject local_ = nullptr;
};

// The VM's functions for one primitive type.
template <typename Jni>
struct JniPrimitive;

#define BREWGATE_JNI_PRIMITIVE(JniType, Name)                                                                     \
    template <>                                                                                                   \
    struct JniPrimitive<JniType> {                                                                                \
        using ArrayType = JniType##Array;                                                                         \
        static JniType call(JNIEnv* env, jobject target, jmethodID method, const jvalue* values) {                \
            return env->Call##Name##MethodA(target, method, values);                                              \
        }                                                                                                         \
        static JniType callStatic(JNIEnv* env, jclass owner, jmethodID method, const jvalue* values) {            \
            return env->CallStatic##Name##MethodA(owner, method, values);                                         \
        }                                                                                                         \
        static JniType get(JNIEnv* env, jobject target, jfieldID field) { return env->Get##Name##Field(target, field); } \
        static JniType getStatic(JNIEnv* env, jclass owner, jfieldID field) {                                     \
            return env->GetStatic##Name##Field(owner, field);                                                     \
        }                                                                                                         \
        static void set(JNIEnv* env, jobject target, jfieldID field, JniType value) {                             \
            env->Set##Name##Field(target, field, value);                                                          \
        }                                                                                                         \
        static void setStatic(JNIEnv* env, jclass owner, jfieldID field, JniType value) {                         \
            env->SetStatic##Name##Field(owner, field, value);                                                     \
        }                                                                                                         \
        static ArrayType newArray(JNIEnv* env, jsize length) { return env->New##Name##Array(length); }            \
        static void getRegion(JNIEnv* env, jarray array, jsize start, jsize count, JniType* into) {               \
            env->Get##Name##ArrayRegion(static_cast<ArrayType>(array), start, count, into);                       \
        }                                                                                                         \
        static void setRegion(JNIEnv* env, jarray array, jsize start, jsize count, const JniType* from) {         \
            env->Set##Name##ArrayRegion(static_cast<ArrayType>(array), start, count, from);                       \
        }                                                                                                         \
    }
BREWGATE_JNI_PRIMITIVE(jboolean, Boolean);
BREWGATE_JNI_PRIMITIVE(jbyte, Byte);
BREWGATE_JNI_PRIMITIVE(jchar, Char);
BREWGATE_JNI_PRIMITIVE(jshort, Short);
BREWGATE_JNI_PRIMITIVE(jint, Int);
BREWGATE_JNI_PRIMITIVE(jlong, Long);
BREWGATE_JNI_PRIMITIVE(jfloat, Float);
BREWGATE_JNI_PRIMITIVE(jdouble, Double);
#undef BREWGATE_JNI_PRIMITIVE

// A primitive type: its letter and its JNI type.
template <typename Cpp, typename Jni, char Letter>
struct PrimitiveType {
    using JniType = Jni;
    static constexpr bool isPrimitive = true;
    static constexpr Text<1> descriptor{{Letter, '\0'}};
    static Jni toJni(Cpp value) {
        if constexpr (std::is_same_v<Cpp, bool>)
            return value ? JNI_TRUE : JNI_FALSE;
        else
            return static_cast<Jni>(value);
    }
    static Cpp fromJni(Jni value) {
        if constexpr (std::is_same_v<Cpp, bool>)
            return value != JNI_FALSE;
        else
            return static_cast<Cpp>(value);
    }
    static Argument argument(JNIEnv*, Cpp value) { return Argument(valueOf(toJni(value))); }
};

// What every reference type takes as an argument of its own: a reference
// the host holds, passed as it is.
struct ReferenceArguments {
    static constexpr bool isPrimitive = false;
    static Argument argument(JNIEnv*, jobject value) { return Argument(referenceValue(value)); }
    static Argument argument(JNIEnv*, const Ref& value) { return Argument(referenceValue(value.get())); }
    template <typename Reference>
    static Argument argument(JNIEnv*, const LocalRef<Reference>& value) {
        return Argument(referenceValue(value.get()));
    }
};

// String arguments of every native text type, and String results.
struct StringType {
    static constexpr bool isPrimitive = false;
    static constexpr auto descriptor = text("Ljava/lang/String;");
    static constexpr const char* className() { return "java/lang/String"; }
    static Argument argument(JNIEnv* env, std::string_view value) {
        return Argument(env, newString(env, value.data(), value.size()));
    }
    static Argument argument(JNIEnv* env, const char* value) {
        if (value == nullptr)
            return Argument(env, nullptr);
        return argument(env, std::string_view(value));
    }
};

template <typename T>
constexpr bool isClassType = std::is_base_of_v<Ref, T> && std::is_constructible_v<T, Trusted, Ref&&>;

}  // namespace typed_detail

// What a C++ type is to Java (see the opening comment). Each specialisation
// gives the descriptor, isPrimitive, and then either JniType with toJni and
// fromJni (a primitive) or argument(env, value) overloads and
// fromLocal(env, local, what) (a reference, which fromLocal owns).
template <typename T, typename = void>
struct JavaTypeOf {
    static_assert(sizeof(T) == 0,
                  "this C++ type names no Java type: use bool, std::int8_t, char16_t, short, int, long long, "
                  "float, double, a text, Ref, jobject, LocalRef, a BREWGATE_JAVA_CLASS tag, Array, std::vector "
                  "or Boxed");
};

template <>
struct JavaTypeOf<void> {
    static constexpr bool isPrimitive = false;
    static constexpr auto descriptor = typed_detail::text("V");
};

template <>
struct JavaTypeOf<bool> : typed_detail::PrimitiveType<bool, jboolean, 'Z'> {};
template <>
struct JavaTypeOf<std::int8_t> : typed_detail::PrimitiveType<std::int8_t, jbyte, 'B'> {};
template <>
struct JavaTypeOf<char16_t> : typed_detail::PrimitiveType<char16_t, jchar, 'C'> {};
template <>
struct JavaTypeOf<short> : typed_detail::PrimitiveType<short, jshort, 'S'> {};
template <>
struct JavaTypeOf<int> : typed_detail::PrimitiveType<int, jint, 'I'> {};
template <>
struct JavaTypeOf<long long> : typed_detail::PrimitiveType<long long, jlong, 'J'> {};
// long is 64-bit on the LP64 platforms this is built for (Linux x86_64 and
// aarch64), and std::int64_t is long there.
static_assert(sizeof(long) == sizeof(jlong), "long is mapped to Java's long");
template <>
struct JavaTypeOf<long> : typed_detail::PrimitiveType<long, jlong, 'J'> {};
template <>
struct JavaTypeOf<float> : typed_detail::PrimitiveType<float, jfloat, 'F'> {};
template <>
struct JavaTypeOf<double> : typed_detail::PrimitiveType<double, jdouble, 'D'> {};

template <>
struct JavaTypeOf<std::string> : typed_detail::StringType {
    static std::string fromLocal(JNIEnv* env, jobject local, const char* what) {
        if (local == nullptr)
            typed_detail::throwNullResult(what, "String", "std::optional<std::string> (or Ref)");
        return typed_detail::stringOf(env, static_cast<jstring>(local));
    }
};
template <>
struct JavaTypeOf<std::optional<std::string>> : typed_detail::StringType {
    static std::optional<std::string> fromLocal(JNIEnv* env, jobject local, const char*) {
        if (local == nullptr)
            return std::nullopt;
        return typed_detail::stringOf(env, static_cast<jstring>(local));
    }
};
template <>
struct JavaTypeOf<std::string_view> : typed_detail::StringType {};
template <>
struct JavaTypeOf<const char*> : typed_detail::StringType {};
template <>
struct JavaTypeOf<char*> : typed_detail::StringType {};

template <>
struct JavaTypeOf<Ref> : typed_detail::ReferenceArguments {
    static constexpr auto descriptor = typed_detail::text("Ljava/lang/Object;");
    static constexpr const char* className() { return "java/lang/Object"; }
    static Ref fromLocal(JNIEnv* env, jobject local, const char*) { return typed_detail::globalOf(env, local); }
};
template <>
struct JavaTypeOf<jobject> : JavaTypeOf<Ref> {};
// A local reference as a result: no global reference made, deleted at the
// handle's end, on this thread only (a walk's elements, for instance).
template <>
struct JavaTypeOf<LocalRef<jobject>> : JavaTypeOf<Ref> {
    static LocalRef<jobject> fromLocal(JNIEnv* env, jobject local, const char*) { return LocalRef<jobject>(env, local); }
};

// A class tag (BREWGATE_JAVA_CLASS) or an Array: a Ref type with its class's
// descriptor. As an argument it takes its own type only: a plain Ref goes
// through cast<Tag> first, which asks the VM.
template <typename Class>
struct JavaTypeOf<Class, std::enable_if_t<typed_detail::isClassType<Class>>> {
    static constexpr bool isPrimitive = false;
    static constexpr auto descriptor = Class::descriptor;
    static constexpr const char* className() { return Class::className(); }
    static typed_detail::Argument argument(JNIEnv*, const Class& value) {
        return typed_detail::Argument(typed_detail::referenceValue(value.get()));
    }
    static Class fromLocal(JNIEnv* env, jobject local, const char*) {
        return Class(typed_detail::Trusted{}, typed_detail::globalOf(env, local));
    }
};

namespace typed_detail {

template <typename T>
using JavaType = JavaTypeOf<std::decay_t<T>>;

template <typename R, typename... P>
constexpr auto methodDescriptor() {
    return text("(") + (JavaType<P>::descriptor + ... + Text<0>{}) + text(")") + JavaType<R>::descriptor;
}

// The descriptor of R(P...), kept in a static so that its text lives on.
template <typename R, typename... P>
struct DescriptorOf {
    static constexpr auto value = methodDescriptor<R, P...>();
};

template <typename T>
struct FieldDescriptorOf {
    static constexpr auto value = JavaType<T>::descriptor + Text<0>{};
};

// The result of a call, converted; a pending exception thrown. A null
// target calls the static method of owner.
template <typename R>
R resultOf(JNIEnv* env, jobject target, jclass owner, jmethodID method, const jvalue* values, const char* what) {
    using Type = JavaType<R>;
    if constexpr (std::is_void_v<R>) {
        if (target != nullptr)
            env->CallVoidMethodA(target, method, values);
        else
            env->CallStaticVoidMethodA(owner, method, values);
        throwIfPending(env);
    } else if constexpr (Type::isPrimitive) {
        using Ops = JniPrimitive<typename Type::JniType>;
        const auto result = target != nullptr ? Ops::call(env, target, method, values)
                                              : Ops::callStatic(env, owner, method, values);
        throwIfPending(env);
        return Type::fromJni(result);
    } else {
        jobject result = target != nullptr ? env->CallObjectMethodA(target, method, values)
                                           : env->CallStaticObjectMethodA(owner, method, values);
        throwIfPending(env);
        return Type::fromLocal(env, result, what);
    }
}

// A call's arguments as parameters of the types P: converted (Strings and
// arrays made for them are deleted with this), and their jvalues.
template <typename... P>
class Arguments {
public:
    template <typename... A>
    explicit Arguments([[maybe_unused]] JNIEnv* env, A&&... args) : held_{JavaType<P>::argument(env, std::forward<A>(args))...} {
        static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter");
        std::size_t at = 0;
        for (const Argument& argument : held_)
            values_[at++] = argument.value();
    }
    const jvalue* values() const { return values_.data(); }

private:
    const std::array<Argument, sizeof...(P)> held_;
    std::array<jvalue, sizeof...(P) + 1> values_{};
};

// The one core of every call: the arguments converted, the method called,
// the result converted.
template <typename R, typename... P, typename... A>
R invoke(JNIEnv* env, jobject target, jclass owner, jmethodID method, const char* what, A&&... args) {
    const Arguments<P...> arguments(env, std::forward<A>(args)...);
    if constexpr (std::is_void_v<R>)
        resultOf<R>(env, target, owner, method, arguments.values(), what);
    else
        return resultOf<R>(env, target, owner, method, arguments.values(), what);
}

// The one core of every construction: a new object of the resolved
// constructor's class, as a Ref or a class type.
template <typename Result, typename... P, typename... A>
Result make(JNIEnv* env, const Resolved* constructor, A&&... args) {
    const Arguments<P...> arguments(env, std::forward<A>(args)...);
    jobject made = env->NewObjectA(constructor->owner, constructor->method, arguments.values());
    throwIfPending(env);
    if constexpr (std::is_same_v<Result, Ref>)
        return globalOf(env, made);
    else
        return Result(Trusted{}, globalOf(env, made));
}

// Reading or writing a field throws nothing in Java (its class was
// initialised when the field was looked up): no exception check.
template <typename T>
T fieldValue(JNIEnv* env, jobject target, jclass owner, jfieldID field, const char* what) {
    using Type = JavaType<T>;
    if constexpr (Type::isPrimitive) {
        using Ops = JniPrimitive<typename Type::JniType>;
        const auto value = target != nullptr ? Ops::get(env, target, field) : Ops::getStatic(env, owner, field);
        return Type::fromJni(value);
    } else {
        jobject value = target != nullptr ? env->GetObjectField(target, field) : env->GetStaticObjectField(owner, field);
        return Type::fromLocal(env, value, what);
    }
}

template <typename T, typename V>
void setFieldValue(JNIEnv* env, jobject target, jclass owner, jfieldID field, V&& value) {
    using Type = JavaType<T>;
    if constexpr (Type::isPrimitive) {
        using Ops = JniPrimitive<typename Type::JniType>;
        const auto converted = Type::toJni(std::forward<V>(value));
        if (target != nullptr)
            Ops::set(env, target, field, converted);
        else
            Ops::setStatic(env, owner, field, converted);
    } else {
        const Argument argument = Type::argument(env, std::forward<V>(value));
        if (target != nullptr)
            env->SetObjectField(target, field, argument.value().l);
        else
            env->SetStaticObjectField(owner, field, argument.value().l);
    }
}

inline jobject targetOf(const Ref& object) { return object.get(); }
inline jobject targetOf(jobject object) { return object; }
template <typename Reference>
jobject targetOf(const LocalRef<Reference>& object) {
    return object.get();
}

// The site's member if it is the one asked for, else lookUp's (which the
// site then keeps): by class and name, or by name on an object's class.
template <typename LookUp>
const Resolved* namedAt(CallSite& site, const char* className, const char* name, const LookUp& lookUp) {
    const Resolved* last = site.last();
    if (last != nullptr && sameName(last->name, name) && sameName(last->className, className))
        return last;
    const Resolved* resolved = lookUp();
    site.remember(resolved);
    return resolved;
}

template <typename LookUp>
const Resolved* ofObjectAt(CallSite& site, JNIEnv* env, jobject target, const char* name, const LookUp& lookUp) {
    const Resolved* last = site.last();
    if (last != nullptr && sameName(last->name, name) && env->IsInstanceOf(target, last->owner))
        return last;
    const Resolved* resolved = lookUp();
    site.remember(resolved);
    return resolved;
}

inline const Resolved* staticAt(CallSite& site, JNIEnv* env, const char* className, const char* method,
                                const char* descriptor, bool isStatic) {
    return namedAt(site, className, method, [&] { return methodOf(env, className, method, descriptor, isStatic); });
}

inline const Resolved* objectAt(CallSite& site, JNIEnv* env, jobject target, const char* method,
                                const char* descriptor) {
    return ofObjectAt(site, env, target, method, [&] { return methodOfObject(env, target, method, descriptor); });
}

inline const Resolved* fieldAt(CallSite& site, JNIEnv* env, const char* className, const char* field,
                               const char* descriptor) {
    return namedAt(site, className, field, [&] { return fieldOf(env, className, field, descriptor, true); });
}

inline const Resolved* objectFieldAt(CallSite& site, JNIEnv* env, jobject target, const char* field,
                                     const char* descriptor) {
    return ofObjectAt(site, env, target, field, [&] { return fieldOfObject(env, target, field, descriptor); });
}

// The object's reference and the env for a call on it by name; null refused.
template <typename Object>
std::pair<jobject, JNIEnv*> targetAndEnv(const Object& object, const char* name) {
    jobject target = targetOf(object);
    if (target == nullptr)
        throwNullTarget(name);
    return {target, callableEnv()};
}

}  // namespace typed_detail

template <typename R, typename... Args>
R callStatic(const char* className, const char* methodName, Args&&... args) {
    JNIEnv* env = typed_detail::callableEnv();
    static typed_detail::CallSite site;
    const typed_detail::Resolved* resolved = typed_detail::staticAt(
        site, env, className, methodName, typed_detail::DescriptorOf<R, Args...>::value.c_str(), true);
    return typed_detail::invoke<R, Args...>(env, nullptr, resolved->owner, resolved->method, methodName,
                                            std::forward<Args>(args)...);
}

template <typename R, typename Object, typename... Args>
R call(const Object& object, const char* methodName, Args&&... args) {
    const auto [target, env] = typed_detail::targetAndEnv(object, methodName);
    static typed_detail::CallSite site;
    const typed_detail::Resolved* resolved =
        typed_detail::objectAt(site, env, target, methodName, typed_detail::DescriptorOf<R, Args...>::value.c_str());
    return typed_detail::invoke<R, Args...>(env, target, nullptr, resolved->method, methodName,
                                            std::forward<Args>(args)...);
}

namespace typed_detail {

template <typename Result, typename... P, typename... A>
Result constructWith(const char* className, const char* descriptor, A&&... args) {
    JNIEnv* env = callableEnv();
    static CallSite site;
    const Resolved* constructor = staticAt(site, env, className, "<init>", descriptor, false);
    return make<Result, P...>(env, constructor, std::forward<A>(args)...);
}

}  // namespace typed_detail

template <typename... Args>
Ref construct(const char* className, Args&&... args) {
    return typed_detail::constructWith<Ref, Args...>(
        className, typed_detail::DescriptorOf<void, Args...>::value.c_str(), std::forward<Args>(args)...);
}

template <typename Tag, typename... Args>
Tag construct(Args&&... args) {
    return typed_detail::constructWith<Tag, Args...>(
        Tag::className(), typed_detail::DescriptorOf<void, Args...>::value.c_str(), std::forward<Args>(args)...);
}

// A reference as a class tag (or Array), after asking the VM that it is an
// instance of that class (BridgeError if not). Null gives an empty one.
template <typename Class>
Class cast(const Ref& object) {
    return Class(Ref(object.get()));
}

namespace typed_detail {

// Whether an object is an instance of a resolved member's class: the VM is
// asked each time, but once per class tag type for a tag (whose objects are
// instances of the tag's class: results named it, casts asked), and never
// for a member of java/lang/Object.
class InstanceCheck {
public:
    explicit InstanceCheck(const Resolved* resolved)
        : resolved_(resolved), anyObject_(resolved->className == "java/lang/Object") {}
    InstanceCheck(const InstanceCheck& other)
        : resolved_(other.resolved_), anyObject_(other.anyObject_), knownTag_(other.knownTag_.load()) {}
    InstanceCheck& operator=(const InstanceCheck& other) {
        resolved_ = other.resolved_;
        anyObject_ = other.anyObject_;
        knownTag_.store(other.knownTag_.load());
        return *this;
    }

    const Resolved* resolved() const { return resolved_; }

    // The env for a call on object, after the checks (null, instance).
    template <typename Object>
    JNIEnv* envFor(jobject target) const {
        if (target == nullptr)
            throwNullTarget(resolved_->name.c_str());
        JNIEnv* env = callableEnv();
        if (!isInstance<Object>(env, target))
            throwNotAnInstance(resolved_->className.c_str(), resolved_->name.c_str());
        return env;
    }

private:
    template <typename Object>
    bool isInstance(JNIEnv* env, jobject target) const {
        if (anyObject_)
            return true;
        if constexpr (isClassType<Object>) {
            const void* tag = &Object::descriptor;
            if (knownTag_.load(std::memory_order_relaxed) == tag)
                return true;
            if (isAssignable(env, Object::className(), resolved_->owner)) {
                knownTag_.store(tag, std::memory_order_relaxed);
                return true;
            }
        }
        return env->IsInstanceOf(target, resolved_->owner) != JNI_FALSE;
    }

    const Resolved* resolved_;
    bool anyObject_;
    // The last class tag type whose class is the member's class or below it.
    mutable std::atomic<const void*> knownTag_{nullptr};
};

}  // namespace typed_detail

template <typename Signature>
class Method;

// An instance method resolved once; called on any object of its class.
template <typename R, typename... P>
class Method<R(P...)> {
public:
    Method(const char* className, const char* methodName)
        : Method(className, methodName, typed_detail::DescriptorOf<R, P...>::value.c_str()) {}
    // The descriptor given, not derived from R(P...): for a caller that knows
    // the declaration exactly and passes an object of a declared class as a
    // Ref (P then names how each argument is converted).
    Method(const char* className, const char* methodName, const char* descriptor)
        : check_(typed_detail::methodOf(typed_detail::callableEnv(), className, methodName, descriptor, false)) {}

    // The object is asked to be an instance of the method's class (see
    // InstanceCheck): an object of another class would make the VM call
    // through a method ID that is not its own (undefined; often a crash).
    template <typename Object, typename... A>
    R operator()(const Object& object, A&&... args) const {
        jobject target = typed_detail::targetOf(object);
        JNIEnv* env = check_.envFor<Object>(target);
        const typed_detail::Resolved* resolved = check_.resolved();
        return typed_detail::invoke<R, P...>(env, target, nullptr, resolved->method, resolved->name.c_str(),
                                             std::forward<A>(args)...);
    }
    // Without the instance check, for a caller whose types already
    // guarantee the class (a null target is still refused).
    template <typename... A>
    R unchecked(jobject target, A&&... args) const {
        const typed_detail::Resolved* resolved = check_.resolved();
        if (target == nullptr)
            typed_detail::throwNullTarget(resolved->name.c_str());
        return typed_detail::invoke<R, P...>(typed_detail::callableEnv(), target, nullptr, resolved->method,
                                             resolved->name.c_str(), std::forward<A>(args)...);
    }

private:
    typed_detail::InstanceCheck check_;
};

template <typename Signature>
class StaticMethod;

// A static method resolved once.
template <typename R, typename... P>
class StaticMethod<R(P...)> {
public:
    StaticMethod(const char* className, const char* methodName)
        : StaticMethod(className, methodName, typed_detail::DescriptorOf<R, P...>::value.c_str()) {}
    // The descriptor given, not derived (see Method).
    StaticMethod(const char* className, const char* methodName, const char* descriptor)
        : resolved_(typed_detail::methodOf(typed_detail::callableEnv(), className, methodName, descriptor, true)) {}
    template <typename... A>
    R operator()(A&&... args) const {
        return typed_detail::invoke<R, P...>(typed_detail::callableEnv(), nullptr, resolved_->owner,
                                             resolved_->method, resolved_->name.c_str(), std::forward<A>(args)...);
    }

private:
    const typed_detail::Resolved* resolved_;
};

// A constructor resolved once: Constructor<Tag(P...)> or Constructor<Ref(P...)>.
template <typename Signature>
class Constructor;

template <typename Result, typename... P>
class Constructor<Result(P...)> {
public:
    explicit Constructor(const char* className)
        : Constructor(className, typed_detail::DescriptorOf<void, P...>::value.c_str()) {}
    template <typename R = Result, typename = std::enable_if_t<typed_detail::isClassType<R>>>
    Constructor() : Constructor(Result::className()) {}
    // The descriptor given, not derived (see Method).
    Constructor(const char* className, const char* descriptor)
        : resolved_(typed_detail::methodOf(typed_detail::callableEnv(), className, "<init>", descriptor, false)) {}
    template <typename... A>
    Result operator()(A&&... args) const {
        return typed_detail::make<Result, P...>(typed_detail::callableEnv(), resolved_, std::forward<A>(args)...);
    }

private:
    const typed_detail::Resolved* resolved_;
};

// Fields. A field of type T (as the parameters and results above); found by
// its exact descriptor.
template <typename T>
class Field {
public:
    Field(const char* className, const char* fieldName)
        : check_(typed_detail::fieldOf(typed_detail::callableEnv(), className, fieldName,
                                       typed_detail::FieldDescriptorOf<T>::value.c_str(), false)) {}
    template <typename Object>
    T get(const Object& object) const {
        jobject target = typed_detail::targetOf(object);
        JNIEnv* env = check_.envFor<Object>(target);
        return typed_detail::fieldValue<T>(env, target, nullptr, check_.resolved()->field,
                                           check_.resolved()->name.c_str());
    }
    template <typename Object, typename V>
    void set(const Object& object, V&& value) const {
        jobject target = typed_detail::targetOf(object);
        JNIEnv* env = check_.envFor<Object>(target);
        typed_detail::setFieldValue<T>(env, target, nullptr, check_.resolved()->field, std::forward<V>(value));
    }

private:
    typed_detail::InstanceCheck check_;
};

template <typename T>
class StaticField {
public:
    StaticField(const char* className, const char* fieldName)
        : StaticField(className, fieldName, typed_detail::FieldDescriptorOf<T>::value.c_str()) {}
    // The descriptor given, not derived (see Method).
    StaticField(const char* className, const char* fieldName, const char* descriptor)
        : resolved_(typed_detail::fieldOf(typed_detail::callableEnv(), className, fieldName, descriptor, true)) {}
    T get() const {
        return typed_detail::fieldValue<T>(typed_detail::callableEnv(), nullptr, resolved_->owner, resolved_->field,
                                           resolved_->name.c_str());
    }
    template <typename V>
    void set(V&& value) const {
        typed_detail::setFieldValue<T>(typed_detail::callableEnv(), nullptr, resolved_->owner, resolved_->field,
                                       std::forward<V>(value));
    }

private:
    const typed_detail::Resolved* resolved_;
};

template <typename T>
T getStaticField(const char* className, const char* fieldName) {
    JNIEnv* env = typed_detail::callableEnv();
    static typed_detail::CallSite site;
    const typed_detail::Resolved* resolved =
        typed_detail::fieldAt(site, env, className, fieldName, typed_detail::FieldDescriptorOf<T>::value.c_str());
    return typed_detail::fieldValue<T>(env, nullptr, resolved->owner, resolved->field, fieldName);
}

template <typename T, typename V>
void setStaticField(const char* className, const char* fieldName, V&& value) {
    JNIEnv* env = typed_detail::callableEnv();
    static typed_detail::CallSite site;
    const typed_detail::Resolved* resolved =
        typed_detail::fieldAt(site, env, className, fieldName, typed_detail::FieldDescriptorOf<T>::value.c_str());
    typed_detail::setFieldValue<T>(env, nullptr, resolved->owner, resolved->field, std::forward<V>(value));
}

// A field of the object's own class (or one it inherits).
template <typename T, typename Object>
T getField(const Object& object, const char* fieldName) {
    const auto [target, env] = typed_detail::targetAndEnv(object, fieldName);
    static typed_detail::CallSite site;
    const typed_detail::Resolved* resolved = typed_detail::objectFieldAt(
        site, env, target, fieldName, typed_detail::FieldDescriptorOf<T>::value.c_str());
    return typed_detail::fieldValue<T>(env, target, nullptr, resolved->field, fieldName);
}

template <typename T, typename Object, typename V>
void setField(const Object& object, const char* fieldName, V&& value) {
    const auto [target, env] = typed_detail::targetAndEnv(object, fieldName);
    static typed_detail::CallSite site;
    const typed_detail::Resolved* resolved = typed_detail::objectFieldAt(
        site, env, target, fieldName, typed_detail::FieldDescriptorOf<T>::value.c_str());
    typed_detail::setFieldValue<T>(env, target, nullptr, resolved->field, std::forward<V>(value));
}

// A Java array of E: a primitive type (one JNI call per read or write of a
// range), or a reference type (Ref, a class tag, std::string, an Array:
// element by element).
template <typename E>
class Array : public Ref {
    using Element = JavaTypeOf<E>;

public:
    static constexpr auto descriptor = typed_detail::text("[") + Element::descriptor;
    static constexpr const char* className() { return descriptor.c_str(); }

    Array() noexcept = default;
    explicit Array(Ref&& object) : Ref(typed_detail::checkedInstance(std::move(object), className())) {}
    Array(typed_detail::Trusted, Ref&& object) noexcept : Ref(std::move(object)) {}

    using Ref::get;  // the jobject, beside get(index)

    // A new array of length elements (zeros, false or null).
    static Array make(jsize length) {
        JNIEnv* env = typed_detail::callableEnv();
        return Array(typed_detail::Trusted{}, typed_detail::globalOf(env, newLocal(env, length)));
    }
    static Array from(const std::vector<E>& values) {
        JNIEnv* env = typed_detail::callableEnv();
        return Array(typed_detail::Trusted{}, typed_detail::globalOf(env, localOf(env, values)));
    }

    jsize length() const { return typed_detail::callableEnv()->GetArrayLength(array()); }

    std::vector<E> read() const {
        JNIEnv* env = typed_detail::callableEnv();
        return readAll(env, array());
    }

    // Primitive arrays: count elements from start into into (one JNI call),
    // and from values (one JNI call). A range outside the array throws the
    // VM's ArrayIndexOutOfBoundsException as JavaException.
    void read(jsize start, jsize count, E* into) const {
        static_assert(Element::isPrimitive, "read(start, count, into) is for primitive arrays: use get(index)");
        if (into == nullptr && count != 0)
            typed_detail::throwBadRegion("read into a null pointer");
        readRegion(typed_detail::callableEnv(), array(), start, count, into);
    }
    void write(jsize start, jsize count, const E* values) const {
        static_assert(Element::isPrimitive, "write(start, count, values) is for primitive arrays: use set(index, value)");
        if (values == nullptr && count != 0)
            typed_detail::throwBadRegion("write from a null pointer");
        writeRegion(typed_detail::callableEnv(), array(), start, count, values);
    }

    // Reference arrays: one element.
    E get(jsize index) const {
        static_assert(!Element::isPrimitive, "get(index) is for reference arrays: use read(start, count, into)");
        JNIEnv* env = typed_detail::callableEnv();
        jobject element = env->GetObjectArrayElement(static_cast<jobjectArray>(array()), index);
        typed_detail::throwIfPending(env);
        return Element::fromLocal(env, element, "an array element");
    }
    template <typename V>
    void set(jsize index, V&& value) const {
        static_assert(!Element::isPrimitive, "set(index, value) is for reference arrays: use write(start, count, values)");
        JNIEnv* env = typed_detail::callableEnv();
        const typed_detail::Argument element = Element::argument(env, std::forward<V>(value));
        env->SetObjectArrayElement(static_cast<jobjectArray>(array()), index, element.value().l);
        typed_detail::throwIfPending(env);
    }

    // For the call templates: a local array made of values, and a local
    // array's elements read (the local is deleted).
    static jarray localOf(JNIEnv* env, const std::vector<E>& values) {
        const jsize length = lengthOf(values.size());
        jarray made = newLocal(env, length);
        if constexpr (Element::isPrimitive) {
            if constexpr (std::is_same_v<E, bool>) {
                const std::vector<E>& bits = values;
                std::vector<jboolean> converted(bits.begin(), bits.end());
                writeRegion(env, made, 0, length, converted.data());
            } else {
                writeRegion(env, made, 0, length, values.data());
            }
        } else {
            for (jsize at = 0; at < length; ++at) {
                const typed_detail::Argument element = Element::argument(env, values[static_cast<std::size_t>(at)]);
                env->SetObjectArrayElement(static_cast<jobjectArray>(made), at, element.value().l);
                if (env->ExceptionCheck()) {
                    env->DeleteLocalRef(made);
                    typed_detail::throwPending(env);
                }
            }
        }
        return made;
    }
    static std::vector<E> readLocal(JNIEnv* env, jarray local) {
        const LocalRef<jarray> held(env, local);
        return readAll(env, local);
    }

private:
    jarray array() const {
        if (get() == nullptr)
            typed_detail::throwNullTarget("an array member");
        return static_cast<jarray>(get());
    }

    static jsize lengthOf(std::size_t size) {
        if (size > static_cast<std::size_t>(std::numeric_limits<jsize>::max()))
            typed_detail::throwBadRegion("more elements than a Java array can hold");
        return static_cast<jsize>(size);
    }

    static jarray newLocal(JNIEnv* env, jsize length) {
        jarray made;
        if constexpr (Element::isPrimitive)
            made = typed_detail::JniPrimitive<typename Element::JniType>::newArray(env, length);
        else
            made = env->NewObjectArray(length, typed_detail::classNamed(env, Element::className()), nullptr);
        typed_detail::throwIfPending(env);
        return made;
    }

    template <typename From>
    static void writeRegion(JNIEnv* env, jarray to, jsize start, jsize count, const From* values) {
        using Jni = typename Element::JniType;
        static_assert(sizeof(From) == sizeof(Jni), "elements are copied as the VM holds them");
        typed_detail::JniPrimitive<Jni>::setRegion(env, to, start, count, reinterpret_cast<const Jni*>(values));
        typed_detail::throwIfPending(env);
    }

    static void readRegion(JNIEnv* env, jarray from, jsize start, jsize count, E* into) {
        using Jni = typename Element::JniType;
        if constexpr (std::is_same_v<E, bool>) {
            std::vector<jboolean> bits(static_cast<std::size_t>(count > 0 ? count : 0));
            typed_detail::JniPrimitive<Jni>::getRegion(env, from, start, count, bits.data());
            typed_detail::throwIfPending(env);
            for (std::size_t at = 0; at < bits.size(); ++at)
                into[at] = bits[at] != JNI_FALSE;
        } else {
            static_assert(sizeof(E) == sizeof(Jni), "elements are copied as the VM holds them");
            typed_detail::JniPrimitive<Jni>::getRegion(env, from, start, count, reinterpret_cast<Jni*>(into));
            typed_detail::throwIfPending(env);
        }
    }

    static std::vector<E> readAll(JNIEnv* env, jarray from) {
        const jsize length = env->GetArrayLength(from);
        if constexpr (std::is_same_v<E, bool>) {
            std::unique_ptr<bool[]> bits(new bool[static_cast<std::size_t>(length)]);
            readRegion(env, from, 0, length, bits.get());
            return std::vector<bool>(bits.get(), bits.get() + length);
        } else if constexpr (Element::isPrimitive) {
            std::vector<E> values(static_cast<std::size_t>(length));
            readRegion(env, from, 0, length, values.data());
            return values;
        } else {
            std::vector<E> values;
            values.reserve(static_cast<std::size_t>(length));
            for (jsize at = 0; at < length; ++at) {
                jobject element = env->GetObjectArrayElement(static_cast<jobjectArray>(from), at);
                typed_detail::throwIfPending(env);
                values.push_back(Element::fromLocal(env, element, "an array element"));
            }
            return values;
        }
    }
};

// A std::vector as a Java array: copied in as a new array for each call,
// copied out of the array a call returns (a null array throws NullReference:
// take Array<E> where null is an answer).
template <typename E>
struct JavaTypeOf<std::vector<E>> {
    static constexpr bool isPrimitive = false;
    static constexpr auto descriptor = Array<E>::descriptor;
    static constexpr const char* className() { return Array<E>::className(); }
    static typed_detail::Argument argument(JNIEnv* env, const std::vector<E>& values) {
        return typed_detail::Argument(env, Array<E>::localOf(env, values));
    }
    static std::vector<E> fromLocal(JNIEnv* env, jobject local, const char* what) {
        if (local == nullptr)
            typed_detail::throwNullResult(what, "array", "Array<E> (or Ref)");
        return Array<E>::readLocal(env, static_cast<jarray>(local));
    }
};

namespace typed_detail {

// A primitive type's box class: where Java wants an Object.
template <typename T>
struct BoxOf;
template <>
struct BoxOf<bool> {
    static constexpr const char* className = "java/lang/Boolean";
    static constexpr const char* valueOf = "(Z)Ljava/lang/Boolean;";
    static constexpr const char* unboxName = "booleanValue";
};
template <>
struct BoxOf<std::int8_t> {
    static constexpr const char* className = "java/lang/Byte";
    static constexpr const char* valueOf = "(B)Ljava/lang/Byte;";
    static constexpr const char* unboxName = "byteValue";
};
template <>
struct BoxOf<char16_t> {
    static constexpr const char* className = "java/lang/Character";
    static constexpr const char* valueOf = "(C)Ljava/lang/Character;";
    static constexpr const char* unboxName = "charValue";
};
template <>
struct BoxOf<short> {
    static constexpr const char* className = "java/lang/Short";
    static constexpr const char* valueOf = "(S)Ljava/lang/Short;";
    static constexpr const char* unboxName = "shortValue";
};
template <>
struct BoxOf<int> {
    static constexpr const char* className = "java/lang/Integer";
    static constexpr const char* valueOf = "(I)Ljava/lang/Integer;";
    static constexpr const char* unboxName = "intValue";
};
template <>
struct BoxOf<long long> {
    static constexpr const char* className = "java/lang/Long";
    static constexpr const char* valueOf = "(J)Ljava/lang/Long;";
    static constexpr const char* unboxName = "longValue";
};
template <>
struct BoxOf<long> : BoxOf<long long> {};
template <>
struct BoxOf<float> {
    static constexpr const char* className = "java/lang/Float";
    static constexpr const char* valueOf = "(F)Ljava/lang/Float;";
    static constexpr const char* unboxName = "floatValue";
};
template <>
struct BoxOf<double> {
    static constexpr const char* className = "java/lang/Double";
    static constexpr const char* valueOf = "(D)Ljava/lang/Double;";
    static constexpr const char* unboxName = "doubleValue";
};

// The box class and its two methods, resolved once.
template <typename T>
struct BoxMethods {
    jclass owner;
    jmethodID valueOf;
    jmethodID unbox;

    static const BoxMethods& of(JNIEnv* env) {
        static const BoxMethods methods{
            classNamed(env, BoxOf<T>::className),
            methodOf(env, BoxOf<T>::className, "valueOf", BoxOf<T>::valueOf, true)->method,
            methodOf(env, BoxOf<T>::className, BoxOf<T>::unboxName,
                     DescriptorOf<T>::value.c_str(), false)->method};
        return methods;
    }
};

template <typename T>
constexpr bool isText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                        std::is_same_v<T, const char*> || std::is_same_v<T, char*>;

// A local reference to value as Java holds it where an Object is wanted.
template <typename T>
jobject boxedLocal(JNIEnv* env, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return newString(env, value.data(), value.size());
    } else {
        const BoxMethods<T>& box = BoxMethods<T>::of(env);
        const jvalue argument = JavaTypeOf<T>::argument(env, value).value();
        jobject boxed = env->CallStaticObjectMethodA(box.owner, box.valueOf, &argument);
        throwIfPending(env);
        return boxed;
    }
}

// A local reference's value as T (the local is deleted): null throws
// NullReference, another class than T's box BridgeError.
template <typename T>
T unboxedLocal(JNIEnv* env, jobject local, const char* what) {
    if (local == nullptr)
        throwNullResult(what, "Object", "Ref");
    LocalRef<jobject> held(env, local);
    if constexpr (std::is_same_v<T, std::string>) {
        if (!env->IsInstanceOf(local, classNamed(env, "java/lang/String")))
            throwNotBoxed(env, local, "java/lang/String", what);
        return stringOf(env, static_cast<jstring>(held.release()));
    } else {
        const BoxMethods<T>& box = BoxMethods<T>::of(env);
        if (!env->IsInstanceOf(local, box.owner))
            throwNotBoxed(env, local, BoxOf<T>::className, what);
        using Ops = JniPrimitive<typename JavaTypeOf<T>::JniType>;
        const auto value = Ops::call(env, local, box.unbox, nullptr);
        throwIfPending(env);
        return JavaTypeOf<T>::fromJni(value);
    }
}

}  // namespace typed_detail

// A value that Java holds as an Object: bool, std::int8_t, char16_t, short,
// int, long long, float and double boxed as Boolean, Byte, Character,
// Short, Integer, Long, Float and Double; std::string as a String. As a
// parameter it is boxed on the way in; as a result the Object is unboxed
// (NullReference for null, BridgeError for an object of another class).
template <typename T>
class Boxed {
public:
    Boxed(T value) : value_(std::move(value)) {}  // NOLINT: converts, as the box does in Java
    operator const T&() const { return value_; }
    const T& value() const { return value_; }

private:
    T value_;
};

template <typename T>
struct JavaTypeOf<Boxed<T>> {
    static constexpr bool isPrimitive = false;
    static constexpr auto descriptor = typed_detail::text("Ljava/lang/Object;");
    static constexpr const char* className() { return "java/lang/Object"; }
    static typed_detail::Argument argument(JNIEnv* env, const Boxed<T>& value) {
        return typed_detail::Argument(env, typed_detail::boxedLocal(env, value.value()));
    }
    static Boxed<T> fromLocal(JNIEnv* env, jobject local, const char* what) {
        return Boxed<T>(typed_detail::unboxedLocal<T>(env, local, what));
    }
};

namespace typed_detail {

template <typename T>
using BoxedAs = std::conditional_t<isText<std::decay_t<T>>, std::string,
                                   std::conditional_t<std::is_same_v<std::decay_t<T>, long>, long long, std::decay_t<T>>>;

template <typename T>
constexpr bool isReference = std::is_base_of_v<Ref, std::decay_t<T>> || std::is_same_v<std::decay_t<T>, jobject>;

// A local reference to what an argument of objects() stands for.
template <typename T>
jobject objectLocal(JNIEnv* env, const T& value) {
    if constexpr (isReference<T>) {
        jobject target = targetOf(value);
        return target != nullptr ? env->NewLocalRef(target) : nullptr;
    } else if constexpr (std::is_array_v<T> || std::is_pointer_v<T>)
        return boxedLocal<std::string>(env, std::string(value));
    else
        return boxedLocal<BoxedAs<T>>(env, value);
}

}  // namespace typed_detail

// value as an Object: the box (or String) Java would make of it.
template <typename T>
Ref box(const T& value) {
    JNIEnv* env = typed_detail::callableEnv();
    return typed_detail::globalOf(env, typed_detail::boxedLocal<typed_detail::BoxedAs<T>>(env, value));
}

// An Object's value as T (see Boxed).
template <typename T>
T unbox(const Ref& object) {
    JNIEnv* env = typed_detail::callableEnv();
    return typed_detail::unboxedLocal<T>(env, object ? env->NewLocalRef(object.get()) : nullptr, "unbox");
}

// An Object[] of the values, each boxed (references as they are): the
// argument of a varargs method of Object... .
template <typename... Values>
Array<Ref> objects(const Values&... values) {
    JNIEnv* env = typed_detail::callableEnv();
    Array<Ref> made = Array<Ref>::make(static_cast<jsize>(sizeof...(Values)));
    jsize at = 0;
    const auto put = [&](jobject local) {
        const LocalRef<jobject> element(env, local);
        env->SetObjectArrayElement(static_cast<jobjectArray>(made.get()), at++, local);
        typed_detail::throwIfPending(env);
    };
    (put(typed_detail::objectLocal(env, values)), ...);
    (void)put;  // no values: an empty array
    return made;
}

// Calls with their parameters given as the bridge's letters,
// BREWGATE_LETTERS("II"), instead of by the arguments' C++ types.
namespace typed_detail {

template <typename... P>
struct TypeList {};

// Any reference, for a letter row that names a class or an array.
struct AnyReference {};

enum class LetterParameter : unsigned char { Boolean, Byte, Char, Short, Int, Long, Float, Double, String, Reference, Refused };

template <LetterParameter>
struct LetterParameterType;
template <> struct LetterParameterType<LetterParameter::Boolean> { using type = bool; };
template <> struct LetterParameterType<LetterParameter::Byte> { using type = std::int8_t; };
template <> struct LetterParameterType<LetterParameter::Char> { using type = char16_t; };
template <> struct LetterParameterType<LetterParameter::Short> { using type = short; };
template <> struct LetterParameterType<LetterParameter::Int> { using type = int; };
template <> struct LetterParameterType<LetterParameter::Long> { using type = long long; };
template <> struct LetterParameterType<LetterParameter::Float> { using type = float; };
template <> struct LetterParameterType<LetterParameter::Double> { using type = double; };
template <> struct LetterParameterType<LetterParameter::String> { using type = std::string_view; };
template <> struct LetterParameterType<LetterParameter::Reference> { using type = AnyReference; };

constexpr LetterParameter parameterOf(const detail::LetterRow& row) {
    if (row.isError() || row.isNative() || row.kind == detail::RowKind::End)
        return LetterParameter::Refused;
    if (row.marks > 0 || row.kind == detail::RowKind::Object)
        return LetterParameter::Reference;
    switch (row.javaType()) {
        case detail::JavaType::Boolean: return LetterParameter::Boolean;
        case detail::JavaType::Byte: return LetterParameter::Byte;
        case detail::JavaType::Char: return LetterParameter::Char;
        case detail::JavaType::Short: return LetterParameter::Short;
        case detail::JavaType::Int: return LetterParameter::Int;
        case detail::JavaType::Long: return LetterParameter::Long;
        case detail::JavaType::Float: return LetterParameter::Float;
        case detail::JavaType::Double: return LetterParameter::Double;
        case detail::JavaType::String: return LetterParameter::String;
        case detail::JavaType::Object: return LetterParameter::Reference;
        case detail::JavaType::Void: return LetterParameter::Refused;
    }
    return LetterParameter::Refused;
}

// The parameters the letters describe, and the length of their descriptor.
struct LetterParameters {
    std::size_t count = 0;
    std::size_t descriptorLength = 0;
    bool refused = false;
    LetterParameter parameter[64] = {};
};

constexpr std::size_t rowDescriptorLength(const detail::LetterRow& row) {
    std::size_t length = row.marks + row.meaning().descriptor.size();
    if (row.kind == detail::RowKind::Object)
        length += row.name.size() + 1;
    return length;
}

constexpr LetterParameters readLetterParameters(std::string_view letters) {
    LetterParameters read{};
    for (std::size_t at = 0; at < letters.size();) {
        const detail::LetterRow row = detail::readRow(letters, at);
        if (row.length == 0) {
            read.refused = true;
            break;
        }
        at += row.length;
        if (row.kind == detail::RowKind::Nothing && row.marks == 0)
            continue;  // V: no parameter
        const LetterParameter parameter = parameterOf(row);
        if (parameter == LetterParameter::Refused || read.count == 64) {
            read.refused = true;
            break;
        }
        read.parameter[read.count++] = parameter;
        read.descriptorLength += rowDescriptorLength(row);
    }
    return read;
}

template <typename Letters>
struct LettersOf {
    static constexpr LetterParameters read = readLetterParameters(Letters::value());
    static_assert(!read.refused,
                  "these letters cannot describe a typed call's parameters: native letters (N...) and unknown "
                  "letters have no place here (C++ text is converted already: use JG; for a String)");

    static constexpr auto descriptor() {
        Text<read.descriptorLength> made{};
        const std::string_view letters = Letters::value();
        std::size_t out = 0;
        for (std::size_t at = 0; at < letters.size();) {
            const detail::LetterRow row = detail::readRow(letters, at);
            at += row.length;
            if (row.kind == detail::RowKind::Nothing && row.marks == 0)
                continue;
            for (std::size_t mark = 0; mark < row.marks; ++mark)
                made.chars[out++] = '[';
            for (char c : row.meaning().descriptor)
                made.chars[out++] = c;
            if (row.kind == detail::RowKind::Object) {
                for (char c : row.name)
                    made.chars[out++] = c;
                made.chars[out++] = ';';
            }
        }
        return made;
    }

    template <std::size_t... At>
    static auto parameters(std::index_sequence<At...>)
        -> TypeList<typename LetterParameterType<read.parameter[At]>::type...>;
    using Parameters = decltype(parameters(std::make_index_sequence<read.count>{}));
};

template <typename R, typename Letters>
struct LettersDescriptor {
    static constexpr auto value = text("(") + LettersOf<Letters>::descriptor() + text(")") + JavaType<R>::descriptor;
};

template <typename List>
struct InvokeAs;

template <typename... P>
struct InvokeAs<TypeList<P...>> {
    template <typename R, typename... A>
    static R run(JNIEnv* env, jobject target, jclass owner, jmethodID method, const char* what, A&&... args) {
        static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter the letters describe");
        return invoke<R, P...>(env, target, owner, method, what, std::forward<A>(args)...);
    }
    template <typename... A>
    static Ref make(const char* className, const char* descriptor, A&&... args) {
        static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter the letters describe");
        return constructWith<Ref, P...>(className, descriptor, std::forward<A>(args)...);
    }
};

}  // namespace typed_detail

template <>
struct JavaTypeOf<typed_detail::AnyReference> : typed_detail::ReferenceArguments {
    static constexpr auto descriptor = typed_detail::text("Ljava/lang/Object;");
};

template <typename R, typename Letters, typename... Args>
R callStatic(const char* className, const char* methodName, CheckedLetters<Letters>, Args&&... args) {
    JNIEnv* env = typed_detail::callableEnv();
    static typed_detail::CallSite site;
    const typed_detail::Resolved* resolved = typed_detail::staticAt(
        site, env, className, methodName, typed_detail::LettersDescriptor<R, Letters>::value.c_str(), true);
    using Parameters = typename typed_detail::LettersOf<Letters>::Parameters;
    return typed_detail::InvokeAs<Parameters>::template run<R>(env, nullptr, resolved->owner, resolved->method,
                                                               methodName, std::forward<Args>(args)...);
}

template <typename R, typename Object, typename Letters, typename... Args>
R call(const Object& object, const char* methodName, CheckedLetters<Letters>, Args&&... args) {
    const auto [target, env] = typed_detail::targetAndEnv(object, methodName);
    static typed_detail::CallSite site;
    const typed_detail::Resolved* resolved = typed_detail::objectAt(
        site, env, target, methodName, typed_detail::LettersDescriptor<R, Letters>::value.c_str());
    using Parameters = typename typed_detail::LettersOf<Letters>::Parameters;
    return typed_detail::InvokeAs<Parameters>::template run<R>(env, target, nullptr, resolved->method, methodName,
                                                               std::forward<Args>(args)...);
}

template <typename Letters, typename... Args>
Ref construct(const char* className, CheckedLetters<Letters>, Args&&... args) {
    using Parameters = typename typed_detail::LettersOf<Letters>::Parameters;
    return typed_detail::InvokeAs<Parameters>::make(
        className, typed_detail::LettersDescriptor<void, Letters>::value.c_str(), std::forward<Args>(args)...);
}

}  // namespace brewgate

// A class tag: a Ref that names its Java class (slashes, as JNI writes it),
// for parameters and results of that class and for construct<Name>(). Made
// from a plain Ref it asks the VM that the object is an instance (else
// BridgeError); results of typed calls are taken as they are, their
// descriptor having named the class.
#define BREWGATE_JAVA_CLASS(Name, javaClassName)                                                              \
    struct Name : ::brewgate::Ref {                                                                           \
        Name() noexcept = default;                                                                            \
        explicit Name(::brewgate::Ref&& held)                                                               \
            : ::brewgate::Ref(::brewgate::typed_detail::checkedInstance(std::move(held), javaClassName)) {} \
        Name(::brewgate::typed_detail::Trusted, ::brewgate::Ref&& held) noexcept                            \
            : ::brewgate::Ref(std::move(held)) {}                                                           \
        static constexpr const char* className() { return javaClassName; }                                   \
        static constexpr auto descriptor = ::brewgate::typed_detail::objectDescriptor(javaClassName);          \
    }

#endif
