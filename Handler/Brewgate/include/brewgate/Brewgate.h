#ifndef BREWGATE_BREWGATE_H
#define BREWGATE_BREWGATE_H

// Brewgate: the bridge through which native host code uses Java.
//
// An object is either a static-call object (default constructor; no Java
// instance) or an instance object (constructed with a class name; it holds a
// global reference to one instance of that class). Every object owns one
// JVMHandler and reaches the VM only through that handler's env, so the
// first object of a process starts the VM, destroying that object destroys
// it, and an object belongs to the thread that constructed it.
//
// Errors are reported by trace lines on standard output and by an int status
// passed by reference:
//     0  success
//     1  class not found                      findClass
//     2  method not found                     findMethod, findStaticMethod
//     5  unknown letter                       the letters
//     7  unknown letter after N               the letters
//     9  class name without ';'               the letters
//    10  no object for an instance call       findMethod
//    11  a null name, table or element pointer where one is needed
//    12  a Java exception is pending: the operation made no JNI call
//    13  the VM is not running (any more): the operation made no JNI call
//    14  the object belongs to another thread: the operation made no JNI call
//   100  U+0000 given to getNativeChar
//   311  java/lang/String not found, 312 the result is no String (G, Ng)
//   401  a native letter in a function to register, 402 the VM refused it
//   501  return letters that do not name exactly one type (callStaticAs,
//        callObjectAs: exactly one object or array type)
// Nothing throws.
//
// When a call fails: statuses 1 and 2 leave a Java exception pending
// (findClass describes the VM's own and leaves an IllegalArgumentException;
// a failed method lookup leaves the VM's NoSuchMethodError), and so does a
// Java method that throws (status 0, result 0 or null). While one is
// pending every operation but takeException refuses with status 12, so a
// host takes it and goes on:
//     brewgate::NativeString thrown(bridge.takeException(status));
//     if (thrown) std::printf("Java threw %s\n", thrown.get());
//
// Ownership: descriptor buffers and native strings handed out are new char
// arrays the caller releases with delete[] (brewgate::NativeString holds
// one); the jvalue array of createJValueArgs likewise. Java references
// handed back are local references of the calling thread
// (brewgate::LocalRef deletes one). Temporary local references (classes
// looked up inside an operation, the strings and arrays converted for a
// call) are deleted as soon as they are used, so a host that loops on an
// attached native thread does not pile them up.
//
// Type letters (parameters; see createSignature):
//   Z B C S I      boolean byte char short int     passed as int
//   L              long                            passed as a 64-bit integer (jlong)
//   F D            float double                    passed as double
//   JG;            String                          passed as jstring
//   Jname;         object of class name            passed as jobject
//   [x             array of row x                  passed as jarray
//   V v            nothing
//   N c s i l      native char short int long      -> Java char short int int
//   N f d          native float double             -> Java float double
//   N g            native NUL-terminated string    -> Java String
//   N a c|s|i|l|f|d  count (int) and pointer to native elements -> Java array
//   N a g          count (int) and pointer to const char* elements -> String[]
// A native (N) letter makes the calls convert the arguments first and use
// the VM's array form. BREWGATE_LETTERS (CheckedLetters.h) has the compiler
// check the arguments against the letters.
//
// Port notes (Linux x86_64):
// - The variable argument list is no plain pointer here. The argument
//   position that createJValueArgs, the array builders and the ...FromArgs
//   readers take (exported as void* and void*&) is the address of the
//   caller's va_list object, which they advance with va_arg. va_list is an
//   array type on x86_64: take the address of the object va_start ran on,
//   never of a va_list parameter.
// - Each letter is read with the C type the argument list really carries:
//   int for Z, B, C, S, I, N c, N s, N i; jlong for L; double for F, D, N f,
//   N d; a pointer for J, [ and N g; an int count and a pointer for N a.
// - N l takes the platform's long (64 bits here, 32 on the code base's first
//   platform) and N a l a pointer to long elements; each value is narrowed
//   to jint, so host code written with long variables keeps working.
// - Native characters 0x80 to 0xFF are no modified UTF-8 on their own; the
//   character conversions read them as Latin-1 (U+0080 to U+00FF).
// - Native text is standard UTF-8 (Linux hosts hold it so): N g,
//   getUniCodeString and getUniCodeStringFromArgs read well-formed UTF-8 of
//   any length in full (a four-byte sequence becomes a surrogate pair) and
//   each byte of an ill-formed sequence as Latin-1; getNativeString and the
//   Ng results write standard UTF-8, U+0000 as C0 80 so a C string is not cut.
//   Two forms standard UTF-8 forbids are read as the VM's modified UTF-8
//   reads them, because the native text written here uses them: C0 80 as
//   U+0000, and a surrogate in three bytes (ED A0 80) as that lone
//   surrogate. A Java String with U+0000 or an unpaired surrogate thus comes
//   back unchanged from native text, and native text without a zero byte
//   may become a Java String with one.
// - Class, method and field names and descriptors are native text too: one
//   that is not ASCII reaches the VM converted to its modified UTF-8, as any
//   other text (bytes that are no UTF-8 as Latin-1).
// - The VM reads Z, B, C and S from a va_list as whole ints; a call whose
//   letters hold one of them goes through the array form, which narrows each
//   to its Java type as the letter table says, so both forms pass the same
//   values (B with 0xFF arrives as -1).

#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include <jni.h>

#include "BrewgateExport.h"
#include "BrewgateHandles.h"
#include "CheckedLetters.h"
#include "JVMHandler.h"

namespace brewgate {
class LookupCache;
struct ObjectAccess;

namespace detail {
// A class object (std::string, NativeString, LocalRef, ...) cannot pass
// through a plain call's variable arguments: the callee reads its bytes as
// a pointer or a number.
template <std::size_t Position, typename Given, bool Accepted>
struct PlainArgument {
    static_assert(Accepted, "Brewgate: a class object cannot pass through a plain call's variable arguments: "
                            "pass text.c_str() for a std::string, handle.get() for a brewgate::NativeString "
                            "or LocalRef, or check the call with BREWGATE_LETTERS "
                            "(PlainArgument<its position, its type, false>)");
};

template <typename T>
constexpr bool isClassObject = std::is_class_v<std::remove_cv_t<std::remove_reference_t<T>>>;

template <typename... Args>
constexpr bool anyClassObject = (isClassObject<Args> || ...);

template <typename T>
constexpr bool isCheckedLetters = false;
template <typename Text>
constexpr bool isCheckedLetters<CheckedLetters<Text>> = true;

// callStaticAs and callObjectAs are the templates' when either letters
// argument is checked, or a class object would go through the plain ones.
template <typename Result, typename Text, typename... Args>
constexpr bool checkedOrRefused =
    isCheckedLetters<Result> || isCheckedLetters<Text> || anyClassObject<Args...>;

// The body of a plain call given a class object: a compile error that names
// each such argument's position.
template <typename Returned, typename... Args, std::size_t... I>
Returned refusePlainCall(std::index_sequence<I...>) {
    ((void)PlainArgument<I + 1, Args, !isClassObject<Args>>{}, ...);
    if constexpr (!std::is_void_v<Returned>)
        return Returned{};
}
}  // namespace detail
}  // namespace brewgate

class BREWGATE_API Brewgate {
public:
    // Copies of JVMHandler's flag values and verbosity codes.
    static constexpr int NO = JVMHandler::NO;
    static constexpr int YES = JVMHandler::YES;
    static constexpr int JNI = JVMHandler::JNI;
    static constexpr int CLASS = JVMHandler::CLASS;
    static constexpr int GC = JVMHandler::GC;

    // Opt-ins for hosts that call Java in a loop; set them before other
    // threads use the bridge. Both are off by default, which keeps every
    // line and status as described above.
    //
    // debugLines (YES): NO leaves out the "VENK::" debug lines (the letters,
    // the descriptor, the instance lookups), and nothing else: every other
    // trace line and every status stays.
    static int debugLines;
    // cacheLookups (NO): YES keeps, after a successful lookup, what a call
    // needs again (a global reference to the class, the method ID, the
    // descriptor of the letters) in the object, so a repeated call with the
    // same class, method and letters skips the letter walk and the lookups,
    // and with them their "VENK::" lines. Failures are never kept: a failing
    // call traces as always. The class is looked up with the class loader of
    // the first call's context, and a cached class is not unloaded while it
    // is cached; the references go with the object.
    static int cacheLookups;

    jobject jObj = nullptr;   // global reference to our instance; null for static calls
    std::string className;    // "<Object fuer Statiche Aufrufe>" for a static-call object
    JVMHandler* jvmHandler = nullptr;  // owned; every JNI call goes through its env

    // A static-call object.
    Brewgate();
    // An instance of javaClass (JNI form, "java/lang/String") made with its
    // constructor without arguments. Failure leaves getPtrToJObj() null.
    explicit Brewgate(const char* javaClass);
    // The same with the constructor the parameter letters name, given the
    // arguments that follow them.
    Brewgate(const char* javaClass, const char* letters, ...);
    // An instance object bound to an object Java handed back (a local or
    // global reference of this thread; the caller keeps and deletes its
    // own): the object takes a global reference of its own, className is
    // the object's class in JNI form ("java/util/ArrayList$Itr"), and the
    // instance calls go to it. A null reference, or a weak global reference
    // whose object has been collected, makes a failed instance object
    // (getPtrToJObj() null).
    explicit Brewgate(jobject instance);
    // Brewgate(nullptr) keeps meaning a null class name.
    explicit Brewgate(std::nullptr_t) : Brewgate(static_cast<const char*>(nullptr)) {}
    // Releases the instance, then the handler (which destroys the VM if this
    // object started it).
    ~Brewgate();
    Brewgate(const Brewgate&) = delete;
    Brewgate& operator=(const Brewgate&) = delete;

    // Lookups. status is set only on failure (1, 2 or 10).
    jclass findClass(int& status, const char* javaClass);
    jmethodID findMethod(int& status, jobject obj, const char* name, const char* descriptor);
    jmethodID findStaticMethod(int& status, jclass cls, const char* name, const char* descriptor);
    jobject getPtrToJObj();
    // Describes and clears a pending Java exception, then leaves an
    // IllegalArgumentException("thrown from C code") pending in its place.
    void printException();

    // The signature language. Pure text work: they need no VM and no object.
    // createSignature builds "(" parameters ")" returnDescriptor ("LG" stands
    // for "Ljava/lang/String;") also after an error, sets arrayForm to YES
    // when a native letter occurred and count to the number of parameters.
    // createReturnType gives the return descriptor of exactly one type, or
    // null (status 5, 9 or 501). Both buffers hold at least 255 bytes, more
    // when the descriptor needs it. status is set only on failure.
    static char* createSignature(int& status, const char* letters, const char* returnDescriptor,
                                 int& arrayForm, int& count, const char* javaClass,
                                 const char* methodName);
    static char* createReturnType(int& status, const char* letters, const char* javaClass,
                                  const char* methodName);

    // The call families: one member per Java result type. callStatic...
    // calls a static method of any class, callObject... an instance method
    // of jObj (status 10 without one). The letters describe the parameters;
    // the arguments follow them. Each call resets status, looks class and
    // method up anew and gives 0 (null) whenever status is not 0. A Java
    // exception thrown by the method stays pending; the status is then 0 and
    // the result 0 (null). G and Ng check that the result is a String (311,
    // 312); Ng and Nc hand back native copies (Ng: new char[], released by
    // the caller; Nc: status 100 for U+0000).
    void callStatic(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jbyte callStaticB(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jchar callStaticC(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jdouble callStaticD(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jfloat callStaticF(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jstring callStaticG(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jint callStaticI(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jobject callStaticJ(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jlong callStaticL(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    char callStaticNc(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    char* callStaticNg(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jshort callStaticS(int& status, const char* javaClass, const char* methodName, const char* letters, ...);
    jboolean callStaticZ(int& status, const char* javaClass, const char* methodName, const char* letters, ...);

    void callObject(int& status, const char* methodName, const char* letters, ...);
    jbyte callObjectB(int& status, const char* methodName, const char* letters, ...);
    jchar callObjectC(int& status, const char* methodName, const char* letters, ...);
    jdouble callObjectD(int& status, const char* methodName, const char* letters, ...);
    jfloat callObjectF(int& status, const char* methodName, const char* letters, ...);
    jstring callObjectG(int& status, const char* methodName, const char* letters, ...);
    jint callObjectI(int& status, const char* methodName, const char* letters, ...);
    jobject callObjectJ(int& status, const char* methodName, const char* letters, ...);
    jlong callObjectL(int& status, const char* methodName, const char* letters, ...);
    char callObjectNc(int& status, const char* methodName, const char* letters, ...);
    char* callObjectNg(int& status, const char* methodName, const char* letters, ...);
    jshort callObjectS(int& status, const char* methodName, const char* letters, ...);
    jboolean callObjectZ(int& status, const char* methodName, const char* letters, ...);

    // Calls of methods that return any class, interface or array: like
    // callStaticJ and callObjectJ, but the method is looked up with the
    // result its declaration names, one row of the letters:
    // "Jjava/util/Iterator;", "JG;", "[I", "[Jjava/lang/String;". Result
    // letters that name no one object or array type give status 501. The
    // result is a local reference of the calling thread.
    jobject callStaticAs(int& status, const char* javaClass, const char* methodName, const char* resultLetters,
                         const char* letters, ...);
    jobject callObjectAs(int& status, const char* methodName, const char* resultLetters, const char* letters, ...);

    // The one operation allowed while a Java exception is pending on this
    // object's thread: takes it (clears it) and gives its toString() (class
    // and message) as native UTF-8, a new char[] the caller releases
    // (brewgate::NativeString holds it); status 0. None pending: null,
    // status 0. Without a VM: null, status 13.
    char* takeException(int& status);

    // Checked forms: the same calls with the letters wrapped in
    // BREWGATE_LETTERS("...") (CheckedLetters.h). The compiler checks each
    // argument against its letter and passes it as the type the letter
    // reads, then the plain member above is called; a mismatch does not
    // compile.
    //   jlong a = bridge->callStaticL(status, "java/lang/Math", "abs", BREWGATE_LETTERS("L"), -5);
    //   Brewgate text("java/lang/StringBuilder", BREWGATE_LETTERS("Ng"), "abc");
    template <typename Text, typename... Args>
    Brewgate(const char* javaClass, brewgate::CheckedLetters<Text> letters, Args&&... args)
        : Brewgate(javaClass, letters, brewgate::detail::checked::checkLetters<Text, sizeof...(Args)>(),
                   std::index_sequence_for<Args...>{}, std::forward<Args>(args)...) {}

#define BREWGATE_CHECKED_CALLS(Suffix, Returned)                                                                  \
    template <typename Text, typename... Args>                                                                    \
    Returned callStatic##Suffix(int& status, const char* javaClass, const char* methodName,                      \
                                brewgate::CheckedLetters<Text>, Args&&... args) {                                 \
        return brewgate::detail::checked::call<Text>(                                                                     \
            [&](const char* letters, auto... passed) {                                                            \
                return callStatic##Suffix(status, javaClass, methodName, letters, passed...);                     \
            },                                                                                                    \
            std::forward<Args>(args)...);                                                                         \
    }                                                                                                             \
    template <typename Text, typename... Args>                                                                    \
    Returned callObject##Suffix(int& status, const char* methodName, brewgate::CheckedLetters<Text>,             \
                                Args&&... args) {                                                                 \
        return brewgate::detail::checked::call<Text>(                                                                     \
            [&](const char* letters, auto... passed) { return callObject##Suffix(status, methodName, letters, passed...); }, \
            std::forward<Args>(args)...);                                                                         \
    }
    BREWGATE_CHECKED_CALLS(, void)
    BREWGATE_CHECKED_CALLS(B, jbyte)
    BREWGATE_CHECKED_CALLS(C, jchar)
    BREWGATE_CHECKED_CALLS(D, jdouble)
    BREWGATE_CHECKED_CALLS(F, jfloat)
    BREWGATE_CHECKED_CALLS(G, jstring)
    BREWGATE_CHECKED_CALLS(I, jint)
    BREWGATE_CHECKED_CALLS(J, jobject)
    BREWGATE_CHECKED_CALLS(L, jlong)
    BREWGATE_CHECKED_CALLS(Nc, char)
    BREWGATE_CHECKED_CALLS(Ng, char*)
    BREWGATE_CHECKED_CALLS(S, jshort)
    BREWGATE_CHECKED_CALLS(Z, jboolean)
#undef BREWGATE_CHECKED_CALLS

    // callStaticAs and callObjectAs take BREWGATE_LETTERS for either letters
    // argument or both; checked result letters must name one object or
    // array type. (Both plain, these refuse a class object among the
    // arguments, as the guards below do for the other members.)
    template <typename Result, typename Text, typename... Args,
              std::enable_if_t<brewgate::detail::checkedOrRefused<Result, Text, Args...>, int> = 0>
    jobject callStaticAs(int& status, const char* javaClass, const char* methodName, Result result, Text letters,
                         Args&&... args) {
        return lettersCall(
            letters,
            [&](const char* text, auto... passed) {
                return callStaticAs(status, javaClass, methodName, resultText(result), text, passed...);
            },
            std::forward<Args>(args)...);
    }
    template <typename Result, typename Text, typename... Args,
              std::enable_if_t<brewgate::detail::checkedOrRefused<Result, Text, Args...>, int> = 0>
    jobject callObjectAs(int& status, const char* methodName, Result result, Text letters, Args&&... args) {
        return lettersCall(
            letters,
            [&](const char* text, auto... passed) {
                return callObjectAs(status, methodName, resultText(result), text, passed...);
            },
            std::forward<Args>(args)...);
    }

    // The plain calls take scalars, pointers and Java references through
    // their variable arguments. A class object given to one (a std::string,
    // a NativeString, a LocalRef) does not compile; the message names the
    // fix. Every other call is the plain member's, unchanged.
#define BREWGATE_PLAIN_GUARDS(Suffix, Returned)                                                                  \
    template <typename... Args, std::enable_if_t<brewgate::detail::anyClassObject<Args...>, int> = 0>           \
    Returned callStatic##Suffix(int&, const char*, const char*, const char*, Args&&...) {                      \
        return brewgate::detail::refusePlainCall<Returned, Args...>(std::index_sequence_for<Args...>{});       \
    }                                                                                                            \
    template <typename... Args, std::enable_if_t<brewgate::detail::anyClassObject<Args...>, int> = 0>           \
    Returned callObject##Suffix(int&, const char*, const char*, Args&&...) {                                    \
        return brewgate::detail::refusePlainCall<Returned, Args...>(std::index_sequence_for<Args...>{});       \
    }
    BREWGATE_PLAIN_GUARDS(, void)
    BREWGATE_PLAIN_GUARDS(B, jbyte)
    BREWGATE_PLAIN_GUARDS(C, jchar)
    BREWGATE_PLAIN_GUARDS(D, jdouble)
    BREWGATE_PLAIN_GUARDS(F, jfloat)
    BREWGATE_PLAIN_GUARDS(G, jstring)
    BREWGATE_PLAIN_GUARDS(I, jint)
    BREWGATE_PLAIN_GUARDS(J, jobject)
    BREWGATE_PLAIN_GUARDS(L, jlong)
    BREWGATE_PLAIN_GUARDS(Nc, char)
    BREWGATE_PLAIN_GUARDS(Ng, char*)
    BREWGATE_PLAIN_GUARDS(S, jshort)
    BREWGATE_PLAIN_GUARDS(Z, jboolean)
#undef BREWGATE_PLAIN_GUARDS
    template <typename... Args, std::enable_if_t<brewgate::detail::anyClassObject<Args...>, int> = 0>
    Brewgate(const char*, const char*, Args&&...) : Brewgate() {
        brewgate::detail::refusePlainCall<void, Args...>(std::index_sequence_for<Args...>{});
    }

    // Native registration: binds host functions (JNICALL, JNI's native
    // method form) to native methods a Java class declares. Only Java types
    // cross here: a native letter gives 401; a refusal of the VM 402 (its
    // exception stays pending). A table the bridge refuses binds none of its
    // rows; when the VM refuses one (402), HotSpot keeps the rows before it.
    struct CFunctions {
        const char* name;        // the Java native method
        const char* signature;   // its parameter letters, without N
        const char* returnType;  // its return letters: exactly one type
        void* function;
    };
    int registerFunction(const char* javaClass, const char* methodName, const char* letters,
                         const char* returnLetters, void* function);
    int registerFunctions(const char* javaClass, CFunctions* functions, int count);
    // Checked form: the letters wrapped in BREWGATE_LETTERS and the
    // function's address as it is, no cast. The compiler checks that the
    // function has the form JNI calls for the letters (JNIEnv*, jclass or
    // jobject, then the JNI type of each letter, returning that of the
    // return letters: see CheckedLetters.h); anything else, and N or '['
    // among the return letters, does not compile. Then the plain member
    // above is called. A table's checked rows: brewgate::nativeFunction.
    //   bridge->registerFunction("hello/Echo", "twice", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("I"), &twice);
    template <typename Text, typename ReturnText, typename Function>
    int registerFunction(const char* javaClass, const char* methodName, brewgate::CheckedLetters<Text>,
                         brewgate::CheckedLetters<ReturnText>, Function function) {
        return registerFunction(javaClass, methodName, brewgate::detail::checked::Letters<Text>::text.data(),
                                brewgate::detail::checked::Letters<ReturnText>::text.data(),
                                brewgate::detail::checked::nativeAddress<Text, ReturnText>(function));
    }

    // Argument marshaling for the array form. args is the address of the
    // caller's va_list (see the port notes). The result holds count entries
    // (zeroed where nothing was stored) also after an error.
    jvalue* createJValueArgs(int& status, const char* letters, int count, const char* javaClass,
                             const char* methodName, void* args);
    // Each reads an int count and a pointer to that many native elements and
    // returns a new Java array of them; status is set to 0 on entry.
    jintArray createJIntArray(int& status, void*& args);
    jintArray createJIntArrayOfLong(int& status, void*& args);
    jshortArray createJShortArray(int& status, void*& args);
    jfloatArray createJFloatArray(int& status, void*& args);
    jdoubleArray createJDoubleArray(int& status, void*& args);
    jcharArray createJCharArray(int& status, void*& args);
    // The same for N a g: a pointer to const char* elements (native UTF-8; a
    // null element gives a null String), a new String[].
    jobjectArray createJStringArray(int& status, void*& args);

    // Characters and strings; native text is UTF-8 (see the port notes).
    char getNativeChar(int& status, unsigned short c);
    unsigned short getUniCodeChar(int& status, char c);
    char* getNativeString(int& status, jstring s);
    jstring getUniCodeString(int& status, char* s);
    jstring getUniCodeString(int& status, const char* s);
    unsigned short getUniCodeCharFromArgs(int& status, void*& args);
    jstring getUniCodeStringFromArgs(int& status, void*& args);

private:
    friend struct brewgate::ObjectAccess;
    // The checked constructor's arguments, converted one by one.
    template <typename Text, std::size_t... I, typename... Args>
    Brewgate(const char* javaClass, brewgate::CheckedLetters<Text>, brewgate::detail::checked::Checked,
             std::index_sequence<I...>, Args&&... args)
        : Brewgate(javaClass, brewgate::detail::checked::Letters<Text>::text.data(),
                   brewgate::detail::checked::argument<Text, I, sizeof...(Args)>(std::forward<Args>(args))...) {}

    // Result letters as text; checked ones name one object or array type,
    // or do not compile.
    static const char* resultText(const char* letters) { return letters; }
    template <typename Result>
    static const char* resultText(brewgate::CheckedLetters<Result>) {
        return brewgate::detail::checked::resultLetters<Result>();
    }

    // call(letters, arguments): checked against checked letters, refused
    // (a compile error) for a class object among plain letters' arguments.
    template <typename Text, typename Call, typename... Args>
    static jobject lettersCall(brewgate::CheckedLetters<Text>, Call&& call, Args&&... args) {
        return brewgate::detail::checked::call<Text>(std::forward<Call>(call), std::forward<Args>(args)...);
    }
    template <typename Call, typename... Args>
    static jobject lettersCall(const char* letters, Call&& call, Args&&... args) {
        if constexpr (brewgate::detail::anyClassObject<Args...>)
            return brewgate::detail::refusePlainCall<jobject, Args...>(std::index_sequence_for<Args...>{});
        else
            return call(letters, args...);
    }

    JNIEnv* env() const { return jvmHandler->env; }
    brewgate::LookupCache* lookupCache = nullptr;  // made by the first cached call
};

namespace brewgate {

// A row of a registerFunctions table, checked like the checked
// registerFunction: the function must have the form JNI calls for the
// letters, or the table does not compile. A table the bridge refuses binds
// none of its rows, as any other.
//   Brewgate::CFunctions functions[] = {
//       brewgate::nativeFunction("nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum),
//       brewgate::nativeFunction("nativeEcho", BREWGATE_LETTERS("JG;"), BREWGATE_LETTERS("JG;"), &nativeEcho),
//   };
//   bridge->registerFunctions("pkg/Class", functions, 2);
// (Not constexpr: the function's address becomes a void*.)
template <typename Text, typename ReturnText, typename Function>
Brewgate::CFunctions nativeFunction(const char* name, CheckedLetters<Text>, CheckedLetters<ReturnText>,
                                    Function function) {
    return {name, detail::checked::Letters<Text>::text.data(), detail::checked::Letters<ReturnText>::text.data(),
            detail::checked::nativeAddress<Text, ReturnText>(function)};
}

}  // namespace brewgate

#endif
