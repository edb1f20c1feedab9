#ifndef BREWGATE_PROXIES_MODEL_H
#define BREWGATE_PROXIES_MODEL_H

// What brewgate-proxies reads of a Java class (by reflection, Reflect.cpp,
// and from its class file, ClassFile.cpp) and writes as a C++ class
// (Emit.cpp). Types are JNI descriptors ("I", "Ljava/util/List;", "[B");
// class names are JNI names ("java/util/Map$Entry").

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace proxies {

struct MethodModel {
    std::string name;  // Java's
    bool isStatic = false;
    bool isVarArgs = false;
    std::vector<std::string> parameters;  // descriptors
    std::string result;                   // descriptor; "V" for void and constructors
    std::string parameterDescriptor() const;  // "(I[B)"
    std::string descriptor() const { return parameterDescriptor() + result; }
};

// A compile-time constant (a field with a ConstantValue attribute).
struct ConstantValue {
    enum class Kind { Int, Long, Float, Double, String } kind = Kind::Int;
    std::int64_t integer = 0;  // Int and Long
    std::uint64_t bits = 0;    // Float (low 32 bits) and Double: the raw IEEE bits
    std::string text;          // String: standard UTF-8, U+0000 as C0 80
};

struct FieldModel {
    std::string name;
    std::string type;  // descriptor
    bool isStatic = false;
    bool isFinal = false;
    std::optional<ConstantValue> constant;
};

struct ClassModel {
    std::string name;  // JNI name
    bool isInterface = false;
    bool isAbstract = false;
    bool isIterable = false;       // implements java.lang.Iterable
    bool isAutoCloseable = false;  // implements java.lang.AutoCloseable
    std::vector<std::string> supertypes;  // every superclass and interface, transitively, sorted
    std::vector<MethodModel> constructors;
    std::vector<MethodModel> methods;
    std::vector<FieldModel> fields;
    std::vector<std::string> nested;  // public member classes, JNI names
};

// Every class of one run, by JNI name.
using ClassSet = std::map<std::string, ClassModel>;

// Writes one header per class into outDir (outDir/java/util/ArrayList.hpp)
// and the header including them all (outDir/<allHeader>); returns the number
// of methods written (constructors included).
struct Written {
    std::string digest;  // of every file's name and bytes (FNV-1a, 64 bits, in hex)
    std::size_t classes = 0;
    std::size_t methods = 0;
    std::size_t fields = 0;
    std::size_t constants = 0;
};
Written emitAll(const ClassSet& classes, const std::string& outDir, const std::string& allHeader);

// Writes text to path unless the file holds it already (its time then
// stays as it was, so that what depends on it is not rebuilt).
void writeIfChanged(const std::string& path, const std::string& text);

// The constants of a class file's fields, by field name; empty for bytes
// that are no class file.
std::map<std::string, ConstantValue> constantsOf(const std::vector<std::uint8_t>& classFile);

}  // namespace proxies

#endif
