#include "Brewgate.h"

#include <cstdarg>
#include <cstring>
#include <iostream>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "BridgeInternals.h"
#include "TraceLine.h"
#include "TypeLetters.h"

namespace {

using brewgate::argumentList;
using brewgate::LetterRow;
using brewgate::LocalRef;
using brewgate::lookUpMethod;
using brewgate::orEmpty;

const char* const staticCallName = "<Object fuer Statiche Aufrufe>";

// The plain debug line of every method lookup: no trace prefix.
void writeLookupLine(jclass cls, const char* name, const char* descriptor) {
    std::cout << "VENK::" << static_cast<const void*>(cls) << orEmpty(name) << orEmpty(descriptor)
              << '\n'
              << std::flush;
}

// Reports a faulty row of the argument walk and returns its status. This
// walk spells "Zeichen" with a capital Z, and an unknown element after "Na"
// is simply "unbekannt".
int reportArgumentError(const LetterRow& row, std::string_view letters, const char* className,
                        const char* methodName) {
    const char* function = "Brewgate::createJValueArgs";
    brewgate::traceWrongSignature(function, className, methodName);
    switch (row.kind) {
    case LetterRow::UnknownNative:
        brewgate::traceUnknown(function, letters, "N" + brewgate::shownLetter(row.letter), row.errorAt);
        return 7;
    case LetterRow::MissingSemicolon:
        TRACE_LINE(function, "In der Signatur: <", letters, "> fehlt das Zeichen <;>");
        return 9;
    case LetterRow::ArrayMark:
        brewgate::traceUnknown(function, letters, brewgate::shownLetter(row.letter), row.errorAt,
                               " unbekannt als JArray ist: <");
        return 5;
    default:
        brewgate::traceUnknown(function, letters, brewgate::shownLetter(row.letter), row.errorAt);
        return 5;
    }
}

// The low byte or the low 16 bits of a promoted argument.
jbyte lowByte(int value) { return static_cast<jbyte>(static_cast<unsigned char>(value)); }
jchar low16(int value) { return static_cast<jchar>(value); }

// Stores a Java-typed argument (a row of the list form) into value.
void readPrimitive(char letter, va_list& args, jvalue& value) {
    switch (letter) {
    case 'Z': value.z = static_cast<jboolean>(lowByte(va_arg(args, int))); break;
    case 'B': value.b = lowByte(va_arg(args, int)); break;
    case 'C': value.c = low16(va_arg(args, int)); break;
    case 'S': value.s = static_cast<jshort>(low16(va_arg(args, int))); break;
    case 'I': value.i = va_arg(args, int); break;
    case 'L': value.j = va_arg(args, jlong); break;
    case 'F': value.f = static_cast<jfloat>(va_arg(args, double)); break;
    case 'D': value.d = va_arg(args, double); break;
    }
}



}  // namespace

jmethodID brewgate::lookUpMethod(JNIEnv* env, const char* function, int& status, jclass cls, const char* name,
                       const char* descriptor) {
    writeLookupLine(cls, name, descriptor);
    jmethodID method = env->GetMethodID(cls, name, descriptor);
    // A failed lookup leaves its NoSuchMethodError pending for the host.
    if (env->ExceptionCheck() || method == nullptr) {
        writeLookupLine(cls, name, descriptor);
        TRACE_LINE(function, "Can't find Method <", orEmpty(name), "> with Signature <", orEmpty(descriptor), ">");
        status = 2;
        return nullptr;
    }
    return method;
}

Brewgate::Brewgate() : jObj(nullptr), className(staticCallName), jvmHandler(nullptr) {
    jvmHandler = new JVMHandler(className.c_str());
}

Brewgate::Brewgate(const char* name) : jObj(nullptr), className(orEmpty(name)), jvmHandler(nullptr) {
    jvmHandler = new JVMHandler(className.c_str());
    const char* function = "Brewgate::Brewgate";
    int status = 0;
    LocalRef<jclass> cls(env(), findClass(status, className.c_str()));
    if (status != 0)
        return;
    jmethodID constructor = lookUpMethod(env(), function, status, cls.get(), "<init>", "()V");
    if (status != 0)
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

Brewgate::~Brewgate() {
    if (jObj != nullptr && jvmHandler != nullptr && jvmHandler->env != nullptr)
        jvmHandler->env->DeleteGlobalRef(jObj);
    jObj = nullptr;
    delete jvmHandler;
    jvmHandler = nullptr;
}

jclass Brewgate::findClass(int& status, const char* name) {
    jclass cls = name != nullptr ? env()->FindClass(name) : nullptr;
    if (cls == nullptr) {
        printException();
        TRACE_LINE("Brewgate::findClass", "Brewgate::findClass:\tCan't find Java-Class ", orEmpty(name));
        status = 1;
        return nullptr;
    }
    env()->ExceptionCheck();  // -Xcheck:jni wants every FindClass checked
    return cls;
}

jmethodID Brewgate::findMethod(int& status, jobject obj, const char* name, const char* descriptor) {
    const char* function = "Brewgate::findMethod";
    if (obj == nullptr) {
        TRACE_LINE(function, "Pointer to Object is NULL! Can't open Method <", orEmpty(name),
                   "> with Signature <", orEmpty(descriptor), ">");
        status = 10;
        return nullptr;
    }
    LocalRef<jclass> cls(env(), env()->GetObjectClass(obj));
    if (cls.get() == nullptr) {
        TRACE_LINE(function, "Can't getObject Class of Method <", orEmpty(name), "> with Signature <",
                   orEmpty(descriptor), ">");
        status = 2;
        return nullptr;
    }
    return lookUpMethod(env(), function, status, cls.get(), name, descriptor);
}

jmethodID Brewgate::findStaticMethod(int& status, jclass cls, const char* name, const char* descriptor) {
    jmethodID method = env()->GetStaticMethodID(cls, name, descriptor);
    if (env()->ExceptionCheck() || method == nullptr) {
        TRACE_LINE("Brewgate::findStaticMethod", "Can't find static Method <", orEmpty(name),
                   "> with Signature <", orEmpty(descriptor), ">");
        status = 2;
        return nullptr;
    }
    return method;
}

jobject Brewgate::getPtrToJObj() { return jObj; }

void Brewgate::printException() {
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

// ---- argument marshaling ----

jvalue* Brewgate::createJValueArgs(int& status, const char* letters, int count, const char* className,
                                   const char* methodName, void* args) {
    const std::size_t entries = count > 0 ? static_cast<std::size_t>(count) : 0;
    std::unique_ptr<jvalue[]> values(new jvalue[entries]());
    va_list& list = argumentList(args);
    const std::string_view text = orEmpty(letters);
    std::size_t next = 0;
    for (std::size_t at = 0; at < text.size();) {
        LetterRow row = brewgate::readRow(text, at);
        if (row.kind == LetterRow::ArrayMark) {
            // Only one '[' and a primitive element: a plain array reference.
            row.letter = brewgate::letterAt(text, at + 1);
            if (!brewgate::isPrimitiveLetter(row.letter)) {
                row.errorAt = at + 1;
                status = reportArgumentError(row, text, className, methodName);
                break;
            }
            row.length = 2;
        } else if (row.isError()) {
            status = reportArgumentError(row, text, className, methodName);
            break;
        }
        at += row.length;
        if (row.kind == LetterRow::Nothing)
            continue;
        // The count the caller sizes the array with comes from the same
        // letters; a smaller one must not let the walk write past the end.
        if (next >= entries)
            break;
        jvalue& value = values[next++];
        void* position = args;
        switch (row.kind) {
        case LetterRow::Primitive: readPrimitive(row.letter, list, value); break;
        case LetterRow::String:
        case LetterRow::Object:
        case LetterRow::ArrayMark: value.l = va_arg(list, jobject); break;
        case LetterRow::Native:
            switch (row.letter) {
            case 'c': value.c = getUniCodeCharFromArgs(status, position); break;
            case 's': value.s = static_cast<jshort>(low16(va_arg(list, int))); break;
            case 'i': value.i = va_arg(list, int); break;
            case 'l': value.i = static_cast<jint>(va_arg(list, long)); break;
            case 'f': value.f = static_cast<jfloat>(va_arg(list, double)); break;
            case 'd': value.d = va_arg(list, double); break;
            case 'g': value.l = getUniCodeStringFromArgs(status, position); break;
            }
            break;
        case LetterRow::NativeArray:
            switch (row.letter) {
            case 'c': value.l = createJCharArray(status, position); break;
            case 's': value.l = createJShortArray(status, position); break;
            case 'i': value.l = createJIntArray(status, position); break;
            case 'l': value.l = createJIntArrayOfLong(status, position); break;
            case 'f': value.l = createJFloatArray(status, position); break;
            case 'd': value.l = createJDoubleArray(status, position); break;
            }
            break;
        default: break;
        }
        // A failed Java string or array creation leaves its exception
        // pending; no further JNI call may be made with it.
        if (row.isNative() && env()->ExceptionCheck())
            break;
    }
    return values.release();
}

namespace {

// One array builder for every element type: the count, a new Java array of
// that length, the pointer to the native elements (consumed also when the
// array could not be made), then the elements copied whole.
template <typename Native, typename JavaElement, typename JavaArray, typename Convert>
JavaArray buildArray(JNIEnv* env, int& status, void* position, const char* function,
                     const char* failureText, JavaArray (JNIEnv::*newArray)(jsize),
                     void (JNIEnv::*setRegion)(JavaArray, jsize, jsize, const JavaElement*),
                     Convert convert) {
    va_list& list = argumentList(position);
    status = 0;
    const int length = va_arg(list, int);
    JavaArray array = (env->*newArray)(length);
    const Native* elements = va_arg(list, const Native*);
    if (env->ExceptionCheck() || array == nullptr) {
        TRACE_LINE(function, failureText);
        return nullptr;
    }
    if constexpr (std::is_same_v<Native, JavaElement>) {
        (env->*setRegion)(array, 0, length, elements);
    } else {
        std::vector<JavaElement> staging(static_cast<std::size_t>(length));
        for (int k = 0; k < length; ++k) {
            staging[k] = convert(elements[k]);
            if (env->ExceptionCheck()) {
                env->DeleteLocalRef(array);
                return nullptr;
            }
        }
        (env->*setRegion)(array, 0, length, staging.data());
    }
    return array;
}

template <typename T>
T copied(T value) { return value; }

const char* const arrayFailure = "Fehler beim erzeugen des Integer-Arrays.";

}  // namespace

jintArray Brewgate::createJIntArray(int& status, void*& args) {
    return buildArray<jint, jint>(env(), status, args, "Brewgate::createJIntArray",
                                  "Fehler beim erzeugen des Integer-Arrays", &JNIEnv::NewIntArray,
                                  &JNIEnv::SetIntArrayRegion, copied<jint>);
}

jintArray Brewgate::createJIntArrayOfLong(int& status, void*& args) {
    return buildArray<long, jint>(env(), status, args, "Brewgate::createJIntArrayOfLong", arrayFailure,
                                  &JNIEnv::NewIntArray, &JNIEnv::SetIntArrayRegion,
                                  [](long value) { return static_cast<jint>(value); });
}

jshortArray Brewgate::createJShortArray(int& status, void*& args) {
    return buildArray<jshort, jshort>(env(), status, args, "Brewgate::createJShortArray", arrayFailure,
                                      &JNIEnv::NewShortArray, &JNIEnv::SetShortArrayRegion,
                                      copied<jshort>);
}

jfloatArray Brewgate::createJFloatArray(int& status, void*& args) {
    return buildArray<jfloat, jfloat>(env(), status, args, "Brewgate::createJFloatArray", arrayFailure,
                                      &JNIEnv::NewFloatArray, &JNIEnv::SetFloatArrayRegion,
                                      copied<jfloat>);
}

jdoubleArray Brewgate::createJDoubleArray(int& status, void*& args) {
    return buildArray<jdouble, jdouble>(env(), status, args, "Brewgate::createJDoubleArray", arrayFailure,
                                        &JNIEnv::NewDoubleArray, &JNIEnv::SetDoubleArrayRegion,
                                        copied<jdouble>);
}

jcharArray Brewgate::createJCharArray(int& status, void*& args) {
    return buildArray<char, jchar>(env(), status, args, "Brewgate::createJCharArray", arrayFailure,
                                   &JNIEnv::NewCharArray, &JNIEnv::SetCharArrayRegion,
                                   [this, &status](char c) { return getUniCodeChar(status, c); });
}

// ---- characters and strings ----

char Brewgate::getNativeChar(int& status, unsigned short c) {
    if (c == 0) {
        status = 100;
        return 0;
    }
    JNIEnv* jni = env();
    const jchar unit = c;
    LocalRef<jstring> text(jni, jni->NewString(&unit, 1));
    if (jni->ExceptionCheck() || text.get() == nullptr)
        return 0;
    const char* bytes = jni->GetStringUTFChars(text.get(), nullptr);
    if (bytes == nullptr) {
        jni->ExceptionCheck();
        return 0;
    }
    const char first = bytes[0];
    jni->ReleaseStringUTFChars(text.get(), bytes);
    return first;
}

unsigned short Brewgate::getUniCodeChar(int&, char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // A lone byte above 0x7F is no modified UTF-8; read it as Latin-1
    // rather than hand the VM text it must not be given.
    if (byte == 0 || byte > 0x7F)
        return byte;
    JNIEnv* jni = env();
    const char text[2] = {c, '\0'};
    LocalRef<jstring> string(jni, jni->NewStringUTF(text));
    if (jni->ExceptionCheck() || string.get() == nullptr)
        return 0;
    const jchar* units = jni->GetStringChars(string.get(), nullptr);
    if (units == nullptr) {
        jni->ExceptionCheck();
        return 0;
    }
    const unsigned short first = units[0];
    jni->ReleaseStringChars(string.get(), units);
    return first;
}

char* Brewgate::getNativeString(int&, jstring s) {
    if (s == nullptr)
        return nullptr;
    JNIEnv* jni = env();
    const char* bytes = jni->GetStringUTFChars(s, nullptr);
    if (bytes == nullptr) {
        jni->ExceptionCheck();
        return nullptr;
    }
    const std::size_t size = std::strlen(bytes) + 1;
    char* copy = new char[size];
    std::memcpy(copy, bytes, size);
    jni->ReleaseStringUTFChars(s, bytes);
    return copy;
}

jstring Brewgate::getUniCodeString(int& status, char* s) {
    return getUniCodeString(status, static_cast<const char*>(s));
}

jstring Brewgate::getUniCodeString(int&, const char* s) {
    // A null native string stands for a null Java String.
    if (s == nullptr)
        return nullptr;
    jstring string = env()->NewStringUTF(s);
    env()->ExceptionCheck();
    return string;
}

unsigned short Brewgate::getUniCodeCharFromArgs(int& status, void*& args) {
    const int slot = va_arg(argumentList(args), int);
    return getUniCodeChar(status, static_cast<char>(slot));
}

jstring Brewgate::getUniCodeStringFromArgs(int& status, void*& args) {
    const char* text = va_arg(argumentList(args), const char*);
    return getUniCodeString(status, text);
}
