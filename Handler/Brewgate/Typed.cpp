#include <brewgate/Typed.h>

#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <brewgate/BrewgateHandles.h>
#include <brewgate/JVMHandler.h>
#include "NativeText.h"
#include "ThreadAttachment.h"

namespace brewgate {

BridgeError::BridgeError(const std::string& message) : std::runtime_error(message) {}
BridgeError::~BridgeError() = default;
ClassNotFound::ClassNotFound(const std::string& message) : BridgeError(message) {}
ClassNotFound::~ClassNotFound() = default;
MethodNotFound::MethodNotFound(const std::string& message) : BridgeError(message) {}
MethodNotFound::~MethodNotFound() = default;
NullReference::NullReference(const std::string& message) : BridgeError(message) {}
NullReference::~NullReference() = default;
VMNotRunning::VMNotRunning(const std::string& message) : BridgeError(message) {}
VMNotRunning::~VMNotRunning() = default;

// Deleters of their own: with make_shared the library would export the
// standard library's control blocks for its own types.
JavaException::JavaException(Ref throwable, std::string text)
    : throwable_(new Ref(std::move(throwable)), [](const Ref* held) { delete held; }),
      text_(new std::string(std::move(text)), [](const std::string* held) { delete held; }) {}
JavaException::~JavaException() = default;
const char* JavaException::what() const noexcept { return text_->c_str(); }

namespace {

// The env for releasing a reference: none once the VM is gone (or not yet
// running), and none when the thread cannot be attached. Never throws: it
// serves destructors.
JNIEnv* releasingEnv() {
    if (!JVMHandler::vmExists() || JVMHandler::isRunning != JVMHandler::YES)
        return nullptr;
    return envAttachedUntilThreadEnd();
}

// Classes and method IDs, each looked up once. The lookups themselves run
// outside the lock: GetMethodID initialises its class, and a static
// initialiser may call back into code that makes typed calls.
struct Registry {
    struct Resolved {
        jclass owner;  // a global reference of ownClasses
        jmethodID method;
    };
    std::mutex mutex;
    std::unordered_map<std::string, jclass> classes;  // by name; global references
    std::unordered_map<std::string, jmethodID> methods;  // by kind, class, name, descriptor
    // Instance methods called on an object, by name and descriptor: one row
    // per class an object was of; an ID serves that class's subclasses too.
    std::unordered_map<std::string, std::vector<Resolved>> ofObjects;
    std::vector<jclass> ownClasses;  // global references of ofObjects' classes
};

void releaseRegistry(JNIEnv* env);

// Kept to the process's end and never destroyed: its references die with
// the VM (releaseRegistry), not at exit, when the VM may still run on.
Registry& registry() {
    static Registry* const kept = [] {
        setVMEndHook(&releaseRegistry);
        return new Registry();
    }();
    return *kept;
}

void releaseRegistry(JNIEnv* env) {
    Registry& known = registry();
    std::lock_guard<std::mutex> lock(known.mutex);
    for (const auto& entry : known.classes)
        env->DeleteGlobalRef(entry.second);
    for (jclass owner : known.ownClasses)
        env->DeleteGlobalRef(owner);
    known.classes.clear();
    known.methods.clear();
    known.ofObjects.clear();
    known.ownClasses.clear();
}

// The pending exception, taken (cleared) if it is an instance of
// errorClass; null, with the exception still pending, if it is another.
Ref takePendingOf(JNIEnv* env, const char* errorClass) {
    LocalRef<jthrowable> pending(env, env->ExceptionOccurred());
    env->ExceptionClear();
    LocalRef<jclass> expected(env, env->FindClass(errorClass));
    if (expected && env->IsInstanceOf(pending.get(), expected.get()))
        return Ref(pending.get());
    env->ExceptionClear();
    env->Throw(pending.get());
    return Ref();
}

// The Java name of a class ("java.util.ArrayList"), for messages; "?" if
// the VM cannot tell.
std::string nameOfClass(JNIEnv* env, jclass owner) {
    LocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
    jmethodID getName = classClass ? env->GetMethodID(classClass.get(), "getName", "()Ljava/lang/String;") : nullptr;
    LocalRef<jstring> name(env, getName != nullptr ? static_cast<jstring>(env->CallObjectMethod(owner, getName)) : nullptr);
    if (env->ExceptionCheck() || !name) {
        env->ExceptionClear();
        return "?";
    }
    return typed_detail::stringOf(env, static_cast<jstring>(name.release()));
}

// What a throwable says of itself: its toString(), or its class's name if
// that throws too.
std::string describe(JNIEnv* env, jthrowable throwable) {
    LocalRef<jclass> throwableClass(env, env->FindClass("java/lang/Throwable"));
    jmethodID toString =
        throwableClass ? env->GetMethodID(throwableClass.get(), "toString", "()Ljava/lang/String;") : nullptr;
    LocalRef<jstring> text(env,
                           toString != nullptr ? static_cast<jstring>(env->CallObjectMethod(throwable, toString)) : nullptr);
    if (!env->ExceptionCheck() && text)
        return typed_detail::stringOf(env, static_cast<jstring>(text.release()));
    env->ExceptionClear();
    LocalRef<jclass> ownClass(env, env->GetObjectClass(throwable));
    return nameOfClass(env, ownClass.get()) + " (its toString() threw)";
}

const char* const exactDescriptors =
    ": check the name and whether the method is static, and the C++ types: the descriptor must match the "
    "declaration exactly, so a parameter or result of a class other than Object needs its class tag "
    "(BREWGATE_JAVA_CLASS)";

std::string methodText(const std::string& owner, const char* method, const char* descriptor, bool isStatic) {
    std::string text = isStatic ? "static method " : std::string(method) == "<init>" ? "constructor " : "method ";
    return text + owner + "." + method + " " + descriptor;
}

}  // namespace

JNIEnv* threadEnv() {
    if (JVMHandler::isRunning != JVMHandler::YES)
        throw VMNotRunning("the Java VM is not running: construct the first JVMHandler (or Brewgate object) before "
                           "any typed call, and make none after the VM's end");
    JNIEnv* env = envAttachedUntilThreadEnd();
    if (env == nullptr)
        throw BridgeError("the Java VM refused to attach this thread (AttachCurrentThread failed): the VM may be "
                          "ending or out of memory");
    return env;
}

Ref::Ref(jobject object) {
    if (object != nullptr)
        global_ = typed_detail::callableEnv()->NewGlobalRef(object);
}

Ref Ref::adopt(jobject global) noexcept {
    Ref adopted;
    adopted.global_ = global;
    return adopted;
}

Ref::~Ref() {
    if (global_ == nullptr)
        return;
    if (JNIEnv* env = releasingEnv())
        env->DeleteGlobalRef(global_);
}

Ref& Ref::operator=(Ref&& other) noexcept {
    if (this != &other) {
        Ref gone(std::move(*this));
        global_ = other.release();
    }
    return *this;
}

bool Ref::isNull() const { return global_ == nullptr || threadEnv()->IsSameObject(global_, nullptr); }

WeakRef::WeakRef(jobject object) {
    if (object != nullptr)
        weak_ = typed_detail::callableEnv()->NewWeakGlobalRef(object);
}

WeakRef::~WeakRef() {
    if (weak_ == nullptr)
        return;
    if (JNIEnv* env = releasingEnv())
        env->DeleteWeakGlobalRef(weak_);
}

WeakRef& WeakRef::operator=(WeakRef&& other) noexcept {
    if (this != &other) {
        WeakRef gone(std::move(*this));
        weak_ = std::exchange(other.weak_, nullptr);
    }
    return *this;
}

// NewGlobalRef of a weak reference whose object was collected gives null.
Ref WeakRef::lock() const { return Ref(weak_); }

namespace typed_detail {

JNIEnv* callableEnv() {
    JNIEnv* env = threadEnv();
    // With an exception pending no JNI call but a few is defined.
    if (env->ExceptionCheck())
        throw BridgeError("a Java exception is pending on this thread: clear it (ExceptionClear) or let it return "
                          "to Java before a typed call");
    return env;
}

jclass classNamed(JNIEnv* env, const char* className) {
    if (className == nullptr)
        throw ClassNotFound("no class name given (null): name the class with slashes (java/util/ArrayList)");
    Registry& known = registry();
    {
        std::lock_guard<std::mutex> lock(known.mutex);
        auto found = known.classes.find(className);
        if (found != known.classes.end())
            return found->second;
    }
    LocalRef<jclass> local(env, env->FindClass(className));
    if (!local) {
        if (takePendingOf(env, "java/lang/NoClassDefFoundError"))
            throw ClassNotFound(std::string(className) +
                                " not found: class names use slashes (java/util/ArrayList) and the class must be on "
                                "the class path (JVMHandler::setClasspath)");
        throwPending(env);
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local.get()));
    std::lock_guard<std::mutex> lock(known.mutex);
    auto kept = known.classes.emplace(className, global);
    if (!kept.second)
        env->DeleteGlobalRef(global);  // another thread was first
    return kept.first->second;
}

jmethodID methodOf(JNIEnv* env, jclass owner, const char* className, const char* method, const char* descriptor,
                   bool isStatic) {
    if (method == nullptr)
        throw MethodNotFound(std::string("no method name given (null) for ") + className);
    std::string key = std::string(isStatic ? "S\n" : "I\n") + className + '\n' + method + '\n' + descriptor;
    Registry& known = registry();
    {
        std::lock_guard<std::mutex> lock(known.mutex);
        auto found = known.methods.find(key);
        if (found != known.methods.end())
            return found->second;
    }
    jmethodID id = isStatic ? env->GetStaticMethodID(owner, method, descriptor)
                            : env->GetMethodID(owner, method, descriptor);
    if (id == nullptr) {
        if (takePendingOf(env, "java/lang/NoSuchMethodError"))
            throw MethodNotFound(methodText(className, method, descriptor, isStatic) + " not found" +
                                 exactDescriptors);
        throwPending(env);  // its class's initialiser threw
    }
    std::lock_guard<std::mutex> lock(known.mutex);
    known.methods.emplace(std::move(key), id);
    return id;
}

jmethodID methodOfObject(JNIEnv* env, jobject object, const char* method, const char* descriptor) {
    if (method == nullptr)
        throw MethodNotFound("no method name given (null)");
    std::string key = std::string(method) + '\n' + descriptor;
    Registry& known = registry();
    {
        std::lock_guard<std::mutex> lock(known.mutex);
        auto found = known.ofObjects.find(key);
        if (found != known.ofObjects.end())
            for (const Registry::Resolved& row : found->second)
                if (env->IsInstanceOf(object, row.owner))
                    return row.method;
    }
    LocalRef<jclass> owner(env, env->GetObjectClass(object));
    jmethodID id = env->GetMethodID(owner.get(), method, descriptor);
    if (id == nullptr) {
        if (takePendingOf(env, "java/lang/NoSuchMethodError"))
            throw MethodNotFound(methodText(nameOfClass(env, owner.get()), method, descriptor, false) +
                                 " not found" + exactDescriptors);
        throwPending(env);
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(owner.get()));
    std::lock_guard<std::mutex> lock(known.mutex);
    known.ownClasses.push_back(global);
    known.ofObjects[key].push_back({global, id});
    return id;
}

void throwPending(JNIEnv* env) {
    jthrowable pending = env->ExceptionOccurred();
    env->ExceptionClear();
    Ref throwable = globalOf(env, pending);
    std::string text = describe(env, static_cast<jthrowable>(throwable.get()));
    throw JavaException(std::move(throwable), std::move(text));
}

void throwNullTarget(const char* method) {
    throw NullReference(std::string(method != nullptr ? method : "a method") +
                        " called on a null reference: check the Ref first (an empty one stands for Java's null)");
}

void throwNullString(const char* method) {
    throw NullReference(std::string(method) +
                        " returned a null String: take the result as std::optional<std::string> (or Ref) where "
                        "null is an answer");
}

void throwNotAnInstance(const char* className, const char* method) {
    throw BridgeError(std::string(method) + " of " + className +
                      " called on an object of another class: call it on an instance of " + className +
                      " (or use call<R>(object, name), which looks the method up in the object's class)");
}

jstring newString(JNIEnv* env, const char* text, std::size_t length) {
    const std::u16string units = toUtf16(text, length);
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max()))
        throw BridgeError("a text of " + std::to_string(units.size()) +
                          " UTF-16 units is longer than a Java String can be");
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    throwIfPending(env);
    return string;
}

std::string stringOf(JNIEnv* env, jstring string) {
    LocalRef<jstring> local(env, string);
    const char* bytes = env->GetStringUTFChars(string, nullptr);
    if (bytes == nullptr)
        throwPending(env);  // the VM's OutOfMemoryError
    std::string text = joinSurrogatePairs(bytes);
    env->ReleaseStringUTFChars(string, bytes);
    return text;
}

Ref globalOf(JNIEnv* env, jobject local) {
    if (local == nullptr)
        return Ref();
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    if (global == nullptr)
        throw BridgeError("the Java VM made no global reference (out of memory)");
    return Ref::adopt(global);
}

}  // namespace typed_detail

}  // namespace brewgate
