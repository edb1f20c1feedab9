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
FieldNotFound::FieldNotFound(const std::string& message) : BridgeError(message) {}
FieldNotFound::~FieldNotFound() = default;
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

// Classes, and methods and fields by the class they were looked up on,
// each looked up once. The lookups themselves run outside the lock:
// GetMethodID initialises its class, and a static initialiser may call back
// into code that makes typed calls. Rows are never freed (call sites keep
// pointers to them); their classes' global references go at the VM's end.
struct Registry {
    using Resolved = typed_detail::Resolved;
    std::mutex mutex;
    std::unordered_map<std::string, jclass> classes;  // by name; global references
    // By kind, class, name and descriptor.
    std::unordered_map<std::string, std::unique_ptr<Resolved>> byName;
    // Looked up on an object's class, by kind, name and descriptor: one row
    // per class an object was of; an ID serves that class's subclasses too.
    std::unordered_map<std::string, std::vector<std::unique_ptr<Resolved>>> ofObjects;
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
    known.ownClasses.clear();
    for (auto& entry : known.byName)
        entry.second->owner = nullptr;
    for (auto& entry : known.ofObjects)
        for (auto& row : entry.second)
            row->owner = nullptr;
}

// A registry key in the calling thread's own buffer: a lookup that finds
// its row allocates nothing once the buffer has grown.
const std::string& keyOf(char kind, const char* className, const char* name, const char* descriptor) {
    thread_local std::string key;
    key.assign(1, kind);
    key += '\n';
    key += className;
    key += '\n';
    key += name;
    key += '\n';
    key += descriptor;
    return key;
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
        thread_local std::string key;
        key.assign(className);
        std::lock_guard<std::mutex> lock(known.mutex);
        auto found = known.classes.find(key);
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

namespace {

// A member's ID on owner, or the error that says why there is none:
// NoSuchMethodError and NoSuchFieldError as the layer's own exceptions,
// anything else (a static initialiser that threw) as JavaException.
template <typename Id, typename Describe>
Id lookedUp(JNIEnv* env, Id id, const char* missingError, const Describe& describeMissing) {
    if (id != nullptr)
        return id;
    if (takePendingOf(env, missingError)) {
        if (std::string(missingError) == "java/lang/NoSuchFieldError")
            throw FieldNotFound(describeMissing());
        throw MethodNotFound(describeMissing());
    }
    throwPending(env);
}

const char* const exactFieldTypes =
    ": check the name and whether the field is static, and the C++ type: it must match the declaration "
    "exactly (a field of a class other than Object needs its class tag)";

// The registry's row of key (found without allocating), or the one made by lookUp (a row another
// thread made meanwhile wins).
template <typename LookUp>
const Resolved* rowOf(const std::string& key, const LookUp& lookUp) {
    Registry& known = registry();
    {
        std::lock_guard<std::mutex> lock(known.mutex);
        auto found = known.byName.find(key);
        if (found != known.byName.end())
            return found->second.get();
    }
    const std::string kept = key;  // lookUp may run typed calls on this thread
    std::unique_ptr<Resolved> made = lookUp();
    std::lock_guard<std::mutex> lock(known.mutex);
    auto entry = known.byName.emplace(kept, std::move(made));
    return entry.first->second.get();
}

// The row of key whose class object is an instance of, or one made by
// lookUp on object's class.
template <typename LookUp>
const Resolved* objectRowOf(JNIEnv* env, jobject object, const std::string& key, const LookUp& lookUp) {
    Registry& known = registry();
    {
        std::lock_guard<std::mutex> lock(known.mutex);
        auto found = known.ofObjects.find(key);
        if (found != known.ofObjects.end())
            for (const auto& row : found->second)
                if (env->IsInstanceOf(object, row->owner))
                    return row.get();
    }
    const std::string kept = key;
    LocalRef<jclass> owner(env, env->GetObjectClass(object));
    std::unique_ptr<Resolved> made = lookUp(owner.get());
    made->owner = static_cast<jclass>(env->NewGlobalRef(owner.get()));
    std::lock_guard<std::mutex> lock(known.mutex);
    known.ownClasses.push_back(made->owner);
    auto& rows = known.ofObjects[kept];
    rows.push_back(std::move(made));
    return rows.back().get();
}

std::unique_ptr<Resolved> rowNamed(const char* className, const char* name) {
    auto row = std::make_unique<Resolved>();
    row->className = className;
    row->name = name;
    row->owner = nullptr;
    row->method = nullptr;
    return row;
}

}  // namespace

const Resolved* methodOf(JNIEnv* env, const char* className, const char* method, const char* descriptor,
                         bool isStatic) {
    if (className == nullptr)
        throw ClassNotFound("no class name given (null): name the class with slashes (java/util/ArrayList)");
    if (method == nullptr)
        throw MethodNotFound(std::string("no method name given (null) for ") + className);
    return rowOf(keyOf(isStatic ? 'S' : 'I', className, method, descriptor), [&] {
        auto row = rowNamed(className, method);
        row->owner = classNamed(env, className);
        row->method = lookedUp(env,
                               isStatic ? env->GetStaticMethodID(row->owner, method, descriptor)
                                        : env->GetMethodID(row->owner, method, descriptor),
                               "java/lang/NoSuchMethodError", [&] {
                                   return methodText(className, method, descriptor, isStatic) + " not found" +
                                          exactDescriptors;
                               });
        return row;
    });
}

const Resolved* methodOfObject(JNIEnv* env, jobject object, const char* method, const char* descriptor) {
    if (method == nullptr)
        throw MethodNotFound("no method name given (null)");
    return objectRowOf(env, object, keyOf('O', "", method, descriptor), [&](jclass owner) {
        auto row = rowNamed("", method);
        row->method = lookedUp(env, env->GetMethodID(owner, method, descriptor), "java/lang/NoSuchMethodError", [&] {
            return methodText(nameOfClass(env, owner), method, descriptor, false) + " not found" + exactDescriptors;
        });
        return row;
    });
}

const Resolved* fieldOf(JNIEnv* env, const char* className, const char* field, const char* descriptor,
                        bool isStatic) {
    if (className == nullptr)
        throw ClassNotFound("no class name given (null): name the class with slashes (java/util/ArrayList)");
    if (field == nullptr)
        throw FieldNotFound(std::string("no field name given (null) for ") + className);
    return rowOf(keyOf(isStatic ? 'F' : 'f', className, field, descriptor), [&] {
        auto row = rowNamed(className, field);
        row->owner = classNamed(env, className);
        row->field = lookedUp(env,
                              isStatic ? env->GetStaticFieldID(row->owner, field, descriptor)
                                       : env->GetFieldID(row->owner, field, descriptor),
                              "java/lang/NoSuchFieldError", [&] {
                                  return std::string(isStatic ? "static field " : "field ") + className + "." +
                                         field + " " + descriptor + " not found" + exactFieldTypes;
                              });
        return row;
    });
}

const Resolved* fieldOfObject(JNIEnv* env, jobject object, const char* field, const char* descriptor) {
    if (field == nullptr)
        throw FieldNotFound("no field name given (null)");
    return objectRowOf(env, object, keyOf('o', "", field, descriptor), [&](jclass owner) {
        auto row = rowNamed("", field);
        row->field = lookedUp(env, env->GetFieldID(owner, field, descriptor), "java/lang/NoSuchFieldError", [&] {
            return "field " + nameOfClass(env, owner) + "." + field + " " + descriptor + " not found" +
                   exactFieldTypes;
        });
        return row;
    });
}

Ref checkedInstance(Ref&& object, const char* className) {
    if (!object)
        return Ref();
    JNIEnv* env = callableEnv();
    if (!env->IsInstanceOf(object.get(), classNamed(env, className))) {
        LocalRef<jclass> actual(env, env->GetObjectClass(object.get()));
        throw BridgeError("an object of " + nameOfClass(env, actual.get()) + " is not an instance of " + className +
                          ": take it as a Ref, or as the tag of a class it is an instance of");
    }
    return std::move(object);
}

bool isAssignable(JNIEnv* env, const char* className, jclass to) {
    return env->IsAssignableFrom(classNamed(env, className), to) != JNI_FALSE;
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

void throwNullResult(const char* method, const char* javaKind, const char* instead) {
    throw NullReference(std::string(method) + " returned a null " + javaKind + ": take the result as " + instead +
                        " where null is an answer");
}

void throwNotBoxed(JNIEnv* env, jobject object, const char* boxClass, const char* method) {
    LocalRef<jclass> actual(env, env->GetObjectClass(object));
    throw BridgeError(std::string(method) + " gave an object of " + nameOfClass(env, actual.get()) + ", not of " +
                      boxClass + ": ask for the C++ type of its class (Boxed<int> for an Integer, Boxed<long long> "
                      "for a Long, ...) or take it as a Ref");
}

void throwBadRegion(const char* what) { throw BridgeError(std::string("Array: ") + what); }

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
