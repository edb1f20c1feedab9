// The C++ text of the generated classes (docs/PROXIES.md states the rules
// this follows). Everything is written in a fixed order, so the same classes
// give the same bytes.

#include "Model.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace proxies {

std::string MethodModel::parameterDescriptor() const {
    std::string text = "(";
    for (const std::string& parameter : parameters)
        text += parameter;
    return text + ")";
}

namespace {

// C++ keywords and alternative tokens, and the macros of the standard C
// headers and jni.h that the generated headers see: a Java name that is one
// of them gets a trailing underscore.
const std::set<std::string>& reservedWords() {
    static const std::set<std::string> words = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
        "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval",
        "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",
        "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
        "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
        "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected", "public",
        "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true",
        "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
        "wchar_t", "while", "xor", "xor_eq",
        // macros
        "NULL", "EOF", "errno", "assert", "stdin", "stdout", "stderr", "BUFSIZ", "FILENAME_MAX", "FOPEN_MAX",
        "L_tmpnam", "TMP_MAX", "SEEK_SET", "SEEK_CUR", "SEEK_END", "P_tmpdir", "L_ctermid", "offsetof",
        "va_start", "va_end", "va_arg", "va_copy", "CHAR_BIT", "linux", "unix", "i386", "JNIEXPORT", "JNICALL",
        "JNIIMPORT", "JNI_TRUE", "JNI_FALSE", "JNI_OK", "JNI_ERR", "JNI_EDETACHED", "JNI_EVERSION", "JNI_ENOMEM",
        "JNI_EEXIST", "JNI_EINVAL", "JNI_COMMIT", "JNI_ABORT", "EXIT_SUCCESS", "EXIT_FAILURE", "RAND_MAX",
        "MB_CUR_MAX", "INFINITY", "NAN", "HUGE_VAL", "HUGE_VALF", "HUGE_VALL", "FP_NAN", "FP_INFINITE",
        "FP_ZERO", "FP_SUBNORMAL", "FP_NORMAL", "M_PI", "M_E",
        // <climits>, <cstdint>, <cfloat>
        "SCHAR_MIN", "SCHAR_MAX", "UCHAR_MAX", "CHAR_MIN", "CHAR_MAX", "MB_LEN_MAX", "SHRT_MIN", "SHRT_MAX",
        "USHRT_MAX", "INT_MIN", "INT_MAX", "UINT_MAX", "LONG_MIN", "LONG_MAX", "ULONG_MAX", "LLONG_MIN",
        "LLONG_MAX", "ULLONG_MAX", "INT8_MIN", "INT8_MAX", "UINT8_MAX", "INT16_MIN", "INT16_MAX", "UINT16_MAX",
        "INT32_MIN", "INT32_MAX", "UINT32_MAX", "INT64_MIN", "INT64_MAX", "UINT64_MAX", "SIZE_MAX", "PTRDIFF_MIN",
        "PTRDIFF_MAX", "WCHAR_MIN", "WCHAR_MAX", "INTPTR_MIN", "INTPTR_MAX", "UINTPTR_MAX", "FLT_MIN", "FLT_MAX",
        "FLT_EPSILON", "FLT_DIG", "FLT_RADIX", "DBL_MIN", "DBL_MAX", "DBL_EPSILON", "DBL_DIG", "LDBL_MIN",
        "LDBL_MAX"};
    return words;
}

bool isReserved(const std::string& name) {
    return reservedWords().count(name) != 0 || name.rfind("JNI_VERSION_", 0) == 0;
}

// A Java identifier as a C++ one: '$' becomes '_', a reserved word gets a
// trailing '_'.
std::string identifier(std::string name) {
    std::replace(name.begin(), name.end(), '$', '_');
    if (isReserved(name))
        name += '_';
    return name;
}

// A name not yet in used (trailing underscores added), then taken.
std::string unique(std::string name, std::set<std::string>& used) {
    while (used.count(name) != 0)
        name += '_';
    used.insert(name);
    return name;
}

// How a generated class is named and where its header lies.
struct CppName {
    std::vector<std::string> namespaces;
    std::string simple;
    std::string header;     // relative to the output folder
    std::string qualified;  // ::java::util::ArrayList
};

bool isPrimitive(const std::string& d) { return d.size() == 1 && std::strchr("ZBCSIJFD", d[0]) != nullptr; }

std::string primitiveType(char letter) {
    switch (letter) {
    case 'Z': return "bool";
    case 'B': return "::std::int8_t";
    case 'C': return "char16_t";
    case 'S': return "short";
    case 'I': return "int";
    case 'J': return "long long";
    case 'F': return "float";
    case 'D': return "double";
    default: return "void";
    }
}

const char* const stringDescriptor = "Ljava/lang/String;";

// A string literal of UTF-8 bytes: printable ASCII as is, everything else
// as an octal escape.
std::string literal(const std::string& bytes) {
    std::string text = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            text += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            text += escaped;
        }
    }
    return text + "\"";
}

std::string floating(double value, bool isFloat) {
    const char* type = isFloat ? "float" : "double";
    if (std::isnan(value))
        return std::string("::std::numeric_limits<") + type + ">::quiet_NaN()";
    if (std::isinf(value))
        return std::string(value < 0 ? "-" : "") + "::std::numeric_limits<" + type + ">::infinity()";
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return std::string(text) + (isFloat ? "f" : "");
}

// A parameter: its C++ type, the type the call passes it as (Proxies.h's
// carriers: Ref for objects), the argument expression and its overload key.
struct Parameter {
    std::string type;
    std::string carrier;
    std::string argument;
    std::string templateName = {};  // a template parameter's name, or empty
    std::string constraint = {};    // what the template parameter must satisfy
    std::string key = {};           // what tells overloads apart in C++ (empty: type)
};

struct Result {
    std::string type;
    std::string carrier;
    bool wrapped = false;  // a generated class made of the carrier Ref
};

class Emitter {
public:
    explicit Emitter(const ClassSet& classes) : classes_(classes) {
        // Class names: per package, in name order; a nested class's '$'
        // becomes '_', and a name taken already gets '_' appended.
        std::map<std::string, std::set<std::string>> usedInPackage;
        for (const auto& entry : classes) {
            const std::string& name = entry.first;
            const auto slash = name.find_last_of('/');
            const std::string package = slash == std::string::npos ? "" : name.substr(0, slash);
            CppName made;
            std::string rest = package;
            while (!rest.empty()) {
                const auto cut = rest.find('/');
                made.namespaces.push_back(identifier(rest.substr(0, cut)));
                rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
            }
            made.simple = unique(identifier(name.substr(slash == std::string::npos ? 0 : slash + 1)),
                                 usedInPackage[package]);
            made.header = (package.empty() ? "" : package + "/") + made.simple + ".hpp";
            for (const std::string& space : made.namespaces)
                made.qualified += "::" + space;
            made.qualified += "::" + made.simple;
            names_[name] = made;
        }
    }

    const CppName& nameOf(const std::string& className) const { return names_.at(className); }

    bool generated(const std::string& descriptor) const {
        return descriptor.size() > 2 && descriptor[0] == 'L' && classes_.count(classOf(descriptor)) != 0;
    }

    static std::string classOf(const std::string& descriptor) { return descriptor.substr(1, descriptor.size() - 2); }

    // The C++ type of an array's elements (Array<E>'s E): primitives,
    // std::string, a generated class, an Array, Ref for other objects.
    std::string elementType(const std::string& d, std::set<std::string>& uses) const {
        if (isPrimitive(d))
            return primitiveType(d[0]);
        if (d == stringDescriptor)
            return "::std::string";
        if (d[0] == '[')
            return "::brewgate::Array<" + elementType(d.substr(1), uses) + ">";
        if (generated(d)) {
            uses.insert(classOf(d));
            return nameOf(classOf(d)).qualified;
        }
        return "::brewgate::Ref";
    }

    Parameter parameter(const std::string& d, std::size_t index, bool varargs, std::set<std::string>& uses,
                        bool templates = true, bool objectTemplates = false) const {
        const std::string p = "p" + std::to_string(index);
        if (varargs) {
            const std::string element = d.substr(1);
            if (isPrimitive(element))
                return {"const ::std::vector<" + primitiveType(element[0]) + ">&", "jobject",
                        "::brewgate::proxies::varargs(" + p + ").get()"};
            if (element == stringDescriptor)
                return {"const ::std::vector<::std::string_view>&", "jobject",
                        "::brewgate::proxies::varargs(" + p + ").get()"};
            const std::string elementClass = element[0] == 'L' ? classOf(element) : element;
            return {"const ::std::vector<::brewgate::proxies::Element<" + elementType(element, uses) + ">>&", "jobject",
                    "::brewgate::proxies::varargs(" + p + ", " + literal(elementClass) + ").get()"};
        }
        // A boolean parameter of a method takes bool alone: a plain bool
        // parameter would take a const char* (a standard conversion, which
        // beats the conversion to string_view of a String overload).
        if (d == "Z" && templates) {
            const std::string name = "B" + std::to_string(index);
            return {name, "bool", p, name, "::brewgate::proxies::isBool<" + name + ">", "bool"};
        }
        if (isPrimitive(d))
            return {primitiveType(d[0]), primitiveType(d[0]), p};
        if (d == stringDescriptor)
            return {"::std::string_view", "::std::string_view", p};
        if (d[0] == '[')
            return {"const ::brewgate::Array<" + elementType(d.substr(1), uses) + ">&", "::brewgate::Ref", p};
        if (generated(d)) {
            uses.insert(classOf(d));
            const std::string& type = nameOf(classOf(d)).qualified;
            if (!templates || !objectTemplates)
                return {"const " + type + "&", "::brewgate::Ref", p};
            // The twin's parameter: an object of a generated subclass or
            // implementation, taken as it is (no conversion, no new
            // reference), and preferred, as in Java, to an overload that
            // takes a Ref.
            const std::string name = "O" + std::to_string(index);
            return {"const " + name + "&", "::brewgate::Ref", "static_cast<const ::brewgate::Ref&>(" + p + ")", name,
                    "::brewgate::proxies::converts<" + name + ", " + type + ">", "const " + type + "&"};
        }
        return {"const ::brewgate::Ref&", "::brewgate::Ref", p};
    }

    Result result(const std::string& d, std::set<std::string>& uses) const {
        if (d == "V" || isPrimitive(d))
            return {primitiveType(d[0]), primitiveType(d[0]), false};
        if (d == stringDescriptor)
            return {"::std::string", "::std::string", false};
        if (d[0] == '[')
            return {"::brewgate::Array<" + elementType(d.substr(1), uses) + ">", "::brewgate::Ref", true};
        if (generated(d)) {
            uses.insert(classOf(d));
            return {nameOf(classOf(d)).qualified, "::brewgate::Ref", true};
        }
        return {"::brewgate::Ref", "::brewgate::Ref", false};
    }

    const ClassSet& classes_;
    std::map<std::string, CppName> names_;
};

// One member function: its declaration in the class and its definition
// after the includes.
struct Member {
    std::string declaration;
    std::string definition;
};

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : separator) + parts[i];
    return text;
}

// The suffix that tells apart overloads of the same C++ parameter types:
// the Java parameter types' simple names ("fill_longArray_int").
std::string overloadSuffix(const MethodModel& method) {
    std::string suffix;
    for (const std::string& d : method.parameters) {
        std::size_t dims = 0;
        while (dims < d.size() && d[dims] == '[')
            ++dims;
        std::string base = d.substr(dims);
        std::string simple;
        if (isPrimitive(base)) {
            static const std::map<char, std::string> names = {{'Z', "boolean"}, {'B', "byte"},  {'C', "char"},
                                                              {'S', "short"},   {'I', "int"},   {'J', "long"},
                                                              {'F', "float"},   {'D', "double"}};
            simple = names.at(base[0]);
        } else {
            std::string name = base.substr(1, base.size() - 2);
            simple = name.substr(name.find_last_of('/') + 1);
            std::replace(simple.begin(), simple.end(), '$', '_');
        }
        for (std::size_t i = 0; i < dims; ++i)
            simple += "Array";
        suffix += "_" + simple;
    }
    return suffix.empty() ? "_" : suffix;
}

struct ClassText {
    std::string text;
    std::size_t methods = 0;
    std::size_t fields = 0;
    std::size_t constants = 0;
};

ClassText emitClass(const Emitter& emitter, const ClassModel& model) {
    const CppName& self = emitter.nameOf(model.name);
    const std::string& S = self.simple;
    std::set<std::string> uses;  // generated classes named here
    std::set<std::string> used = {"descriptor", "className", "make", "begin", "end", S};
    std::vector<Member> members;
    ClassText out;

    auto signatureOf = [&](const MethodModel& method, std::vector<Parameter>& parameters,
                           bool objectTemplates = false) {
        parameters.clear();
        for (std::size_t i = 0; i < method.parameters.size(); ++i)
            parameters.push_back(emitter.parameter(method.parameters[i], i,
                                                   method.isVarArgs && i + 1 == method.parameters.size(), uses,
                                                   true, objectTemplates));
        std::vector<std::string> declared, carriers;
        for (const Parameter& p : parameters) {
            declared.push_back(p.key.empty() ? p.type : p.key);
            carriers.push_back(p.carrier);
        }
        return std::make_pair(joined(declared, ", "), joined(carriers, ", "));
    };
    auto parameterList = [](const std::vector<Parameter>& parameters) {
        std::vector<std::string> list;
        for (std::size_t i = 0; i < parameters.size(); ++i)
            list.push_back(parameters[i].type + " p" + std::to_string(i));
        return joined(list, ", ");
    };
    // The template head of a member with boolean or generated-class
    // parameters: in the class (with the constraints) and at its definition.
    auto templateHead = [](const std::vector<Parameter>& parameters, bool inClass) {
        std::vector<std::string> constraints;
        std::string head = "template <";
        for (const Parameter& p : parameters)
            if (!p.templateName.empty()) {
                head += "typename " + p.templateName + ", ";
                constraints.push_back(p.constraint);
            }
        if (constraints.empty())
            return std::string();
        // A non-type parameter, so that the constraints are part of the
        // signature (overloads that differ in them only are distinct).
        head += "::brewgate::proxies::Accepts<" + joined(constraints, ", ") + ">";
        if (inClass)
            return "    " + head + " = 0>\n";
        return head + ">\n";
    };
    // A member with a parameter of a generated class has a twin whose such
    // parameters are templates (see parameter()): the member itself takes
    // the class's own objects (and wins a tie, being no template), the
    // twin the objects of classes that convert to it, as they are.
    auto hasObjectTemplate = [](const std::vector<Parameter>& parameters) {
        for (const Parameter& p : parameters)
            if (!p.templateName.empty() && p.templateName[0] == 'O')
                return true;
        return false;
    };
    // A twin's parameter of class C leaves to another overload of the same
    // name and arity what that one takes more specifically at the same
    // position (a subclass or subinterface D of C): an object that
    // converts to D is not taken here, as Java picks the most specific
    // method (append(CharSequence), not append(Object), for a
    // StringBuilder).
    auto refineTwin = [&](const MethodModel& method, const std::string& cppName,
                          const std::vector<std::pair<const MethodModel*, std::string>>& named,
                          std::vector<Parameter>& parameters) {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].templateName.empty() || parameters[i].templateName[0] != 'O')
                continue;
            const std::string own = Emitter::classOf(method.parameters[i]);
            std::set<std::string> narrower;
            for (const auto& other : named) {
                if (other.first == &method || other.second != cppName ||
                    other.first->parameters.size() != method.parameters.size())
                    continue;
                const std::string& d = other.first->parameters[i];
                if (d == stringDescriptor || !emitter.generated(d) || Emitter::classOf(d) == own)
                    continue;
                const std::vector<std::string>& supers = emitter.classes_.at(Emitter::classOf(d)).supertypes;
                if (std::find(supers.begin(), supers.end(), own) != supers.end())
                    narrower.insert(Emitter::classOf(d));
            }
            for (const std::string& d : narrower)
                parameters[i].constraint += ", !::brewgate::proxies::converts<" + parameters[i].templateName + ", " +
                                            emitter.nameOf(d).qualified + ">";
        }
    };
    auto argumentList = [](const std::vector<Parameter>& parameters, bool leadingComma) {
        std::string list;
        for (const Parameter& p : parameters)
            list += (list.empty() && !leadingComma ? "" : ", ") + p.argument;
        return list;
    };

    // Assigns C++ names to a set of overloads of one Java name: the first
    // in descriptor order keeps the name, a later one whose C++ parameter
    // types one before it has already gets the Java types' suffix.
    auto nameOverloads = [&](const std::string& base, std::vector<const MethodModel*> overloads) {
        std::sort(overloads.begin(), overloads.end(), [](const MethodModel* a, const MethodModel* b) {
            return std::make_pair(a->descriptor(), a->isStatic) < std::make_pair(b->descriptor(), b->isStatic);
        });
        std::vector<std::pair<const MethodModel*, std::string>> named;
        std::set<std::string> keysOfBase;
        std::vector<Parameter> parameters;
        for (const MethodModel* method : overloads) {
            const std::string key = signatureOf(*method, parameters).first;
            if (keysOfBase.insert(key).second)
                named.emplace_back(method, base);
            else
                named.emplace_back(method, "");
        }
        used.insert(base);
        for (auto& entry : named)
            if (entry.second.empty())
                entry.second = unique(base + overloadSuffix(*entry.first), used);
        return named;
    };

    // Each named overload as members: its plain form and, where a parameter
    // takes any object that converts, its template twin; member() writes
    // one form, given its parameters and their carrier types.
    auto addOverloads = [&](const std::vector<std::pair<const MethodModel*, std::string>>& named, auto member) {
        for (const auto& [method, cppName] : named) {
            for (const bool twin : {false, true}) {
                std::vector<Parameter> parameters;
                const std::string carriers = signatureOf(*method, parameters, twin).second;
                if (twin && !hasObjectTemplate(parameters))
                    continue;
                if (twin)
                    refineTwin(*method, cppName, named, parameters);
                members.push_back(member(*method, cppName, parameters, carriers));
            }
            ++out.methods;
        }
    };

    // Constructors: static make(...).
    std::vector<const MethodModel*> constructors;
    for (const MethodModel& constructor : model.constructors)
        constructors.push_back(&constructor);
    addOverloads(nameOverloads("make", constructors),
                 [&](const MethodModel& constructor, const std::string& cppName,
                     const std::vector<Parameter>& parameters, const std::string& carriers) {
        Member member;
        member.declaration = templateHead(parameters, true) + "    static " + S + " " + cppName + "(" +
                             parameterList(parameters) + ");\n";
        member.definition = templateHead(parameters, false) + "inline " + S + " " + S + "::" + cppName + "(" +
                            parameterList(parameters) + ") {\n    static const ::brewgate::proxies::ConstructorCall<" +
                            carriers + "> resolved(" + literal(model.name) + ", " + literal(constructor.descriptor()) +
                            ");\n    return " + S + "(::brewgate::typed_detail::Trusted{}, resolved(" +
                            argumentList(parameters, false) + "));\n}\n";
        return member;
    });

    // Methods, by Java name.
    std::map<std::string, std::vector<const MethodModel*>> byName;
    for (const MethodModel& method : model.methods)
        byName[method.name].push_back(&method);
    for (const auto& group : byName) {
        std::string base = identifier(group.first);
        while (used.count(base) != 0)
            base += '_';
        addOverloads(nameOverloads(base, group.second),
                     [&](const MethodModel& method, const std::string& cppName,
                         const std::vector<Parameter>& parameters, const std::string& carriers) {
            const Result r = emitter.result(method.result, uses);
            const std::string call = "resolved(" + std::string(method.isStatic ? "" : "::brewgate::Ref::get()") +
                                     argumentList(parameters, !method.isStatic) + ")";
            std::string body;
            if (method.result == "V")
                body = "    " + call + ";\n";
            else if (r.wrapped)
                body = "    return " + r.type + "(::brewgate::typed_detail::Trusted{}, " + call + ");\n";
            else
                body = "    return " + call + ";\n";
            const std::string qualifier = method.isStatic ? "" : " const";
            Member member;
            member.declaration = templateHead(parameters, true) + "    " + (method.isStatic ? "static " : "") +
                                 r.type + " " + cppName + "(" + parameterList(parameters) + ")" + qualifier + ";\n";
            member.definition = templateHead(parameters, false) + "inline " + r.type + " " + S + "::" + cppName + "(" +
                                parameterList(parameters) + ")" + qualifier +
                                " {\n    static const ::brewgate::proxies::" +
                                (method.isStatic ? "StaticCall<" : "InstanceCall<") + r.carrier + "(" + carriers +
                                ")> resolved(" + literal(model.name) + ", " + literal(method.name) + ", " +
                                literal(method.descriptor()) + ");\n" + body + "}\n";
            return member;
        });
    }

    // Constants, then fields.
    std::vector<std::string> constants;
    for (const FieldModel& field : model.fields) {
        if (!field.constant || !(isPrimitive(field.type) || field.type == stringDescriptor))
            continue;
        const ConstantValue& value = *field.constant;
        const std::string name = unique(identifier(field.name), used);
        std::string line;
        const char kind = field.type == stringDescriptor ? 's' : field.type[0];
        switch (kind) {
        case 's': line = "static constexpr const char* " + name + " = " + literal(value.text); break;
        case 'Z': line = "static constexpr bool " + name + " = " + (value.integer != 0 ? "true" : "false"); break;
        case 'J':
            line = "static constexpr long long " + name + " = " +
                   (value.integer == INT64_MIN ? std::string("-9223372036854775807LL - 1")
                                               : std::to_string(value.integer) + "LL");
            break;
        case 'I':
            line = "static constexpr int " + name + " = " +
                   (value.integer == INT32_MIN ? std::string("-2147483647 - 1") : std::to_string(value.integer));
            break;
        case 'F': {
            float f;
            const auto bits = static_cast<std::uint32_t>(value.bits);
            std::memcpy(&f, &bits, sizeof f);
            line = "static constexpr float " + name + " = " + floating(f, true);
            break;
        }
        case 'D': {
            double d;
            std::memcpy(&d, &value.bits, sizeof d);
            line = "static constexpr double " + name + " = " + floating(d, false);
            break;
        }
        default:  // B, C, S
            line = "static constexpr " + primitiveType(kind) + " " + name + " = static_cast<" + primitiveType(kind) +
                   ">(" + std::to_string(value.integer) + ")";
        }
        constants.push_back("    " + line + ";\n");
        ++out.constants;
    }
    for (const FieldModel& field : model.fields) {
        if (field.constant && (isPrimitive(field.type) || field.type == stringDescriptor))
            continue;
        ++out.fields;
        const Result r = emitter.result(field.type, uses);
        const std::string carrier = isPrimitive(field.type) ? r.carrier
                                    : field.type == stringDescriptor ? "::std::string"
                                                                     : "::brewgate::Ref";
        const std::string kindOf = field.isStatic ? "StaticField<" : "InstanceField<";
        const std::string resolve = "    static const ::brewgate::proxies::" + kindOf + carrier + "> resolved(" +
                                    literal(model.name) + ", " + literal(field.name) + ", " + literal(field.type) +
                                    ");\n";
        const std::string target = field.isStatic ? "" : "::brewgate::Ref::get()";
        const std::string getter = unique("get_" + identifier(field.name), used);
        {
            Member member;
            const std::string value = "resolved.get(" + target + ")";
            member.declaration = std::string("    ") + (field.isStatic ? "static " : "") + r.type + " " + getter +
                                 "()" + (field.isStatic ? "" : " const") + ";\n";
            member.definition = "inline " + r.type + " " + S + "::" + getter + "()" +
                                (field.isStatic ? "" : " const") + " {\n" + resolve + "    return " +
                                (r.wrapped ? r.type + "(::brewgate::typed_detail::Trusted{}, " + value + ")" : value) + ";\n}\n";
            members.push_back(std::move(member));
        }
        if (!field.isFinal) {
            const std::string setter = unique("set_" + identifier(field.name), used);
            const Parameter p = emitter.parameter(field.type, 0, false, uses, false);
            Member member;
            member.declaration = std::string("    ") + (field.isStatic ? "static " : "") + "void " + setter + "(" +
                                 p.type + " p0)" + (field.isStatic ? "" : " const") + ";\n";
            member.definition = "inline void " + S + "::" + setter + "(" + p.type + " p0)" +
                                (field.isStatic ? "" : " const") + " {\n" + resolve + "    resolved.set(" + target +
                                (field.isStatic ? "" : ", ") + "p0);\n}\n";
            members.push_back(std::move(member));
        }
    }

    // Conversions to every generated supertype.
    std::vector<Member> conversions;
    for (const std::string& super : model.supertypes) {
        if (emitter.classes_.count(super) == 0)
            continue;
        uses.insert(super);
        const std::string& T = emitter.nameOf(super).qualified;
        Member member;
        member.declaration = "    operator " + T + "() const&;\n    operator " + T + "() &&;\n";
        member.definition = "inline " + S + "::operator " + T + "() const& {\n    return " + T +
                            "(::brewgate::typed_detail::Trusted{}, ::brewgate::Ref(::brewgate::Ref::get()));\n}\n"
                            "inline " + S + "::operator " + T + "() && {\n    return " + T +
                            "(::brewgate::typed_detail::Trusted{}, ::std::move(static_cast<::brewgate::Ref&>(*this)));\n}\n";
        conversions.push_back(std::move(member));
    }

    // Nested classes under their Java simple names, where free.
    std::vector<std::string> aliases;
    for (const std::string& nested : model.nested) {
        if (emitter.classes_.count(nested) == 0)
            continue;
        uses.insert(nested);
        const std::string simple = identifier(nested.substr(nested.find_last_of('$') + 1));
        if (used.count(simple) != 0)
            continue;
        used.insert(simple);
        aliases.push_back("    using " + simple + " = " + emitter.nameOf(nested).qualified + ";\n");
    }
    uses.erase(model.name);

    // The text.
    std::ostringstream text;
    std::string guard = "BREWGATE_PROXY_";
    for (char c : model.name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            guard += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "_%02X", static_cast<unsigned char>(c));
            guard += escaped;
        }
    }
    std::string javaName = model.name;
    std::replace(javaName.begin(), javaName.end(), '/', '.');
    text << "// " << javaName << " as a C++ class, generated by brewgate-proxies: do not edit.\n";
    text << "#ifndef " << guard << "\n#define " << guard << "\n\n#include <brewgate/Proxies.h>\n\n";
    auto openNamespaces = [&](const CppName& name) {
        std::string opened;
        if (!name.namespaces.empty())
            opened = "namespace " + joined(name.namespaces, "::") + " {\n";
        return opened;
    };
    auto closeNamespaces = [&](const CppName& name) {
        return name.namespaces.empty() ? std::string() : "}  // namespace " + joined(name.namespaces, "::") + "\n";
    };
    for (const std::string& other : uses) {
        const CppName& name = emitter.nameOf(other);
        text << openNamespaces(name) << "class " << name.simple << ";\n" << closeNamespaces(name);
    }
    if (!uses.empty())
        text << "\n";
    text << openNamespaces(self);
    text << "\nclass " << S << " : public ::brewgate::Ref {\npublic:\n";
    text << "    static constexpr const char* className() { return " << literal(model.name) << "; }\n";
    text << "    static constexpr auto descriptor = ::brewgate::typed_detail::objectDescriptor(" << literal(model.name)
         << ");\n";
    text << "    " << S << "() noexcept = default;\n";
    text << "    // A checked cast (as brewgate::cast): BridgeError when object is not an instance.\n";
    text << "    explicit " << S << "(::brewgate::Ref&& object)\n        : ::brewgate::Ref(::brewgate::typed_detail::checkedInstance(::std::move(object), className())) {}\n";
    text << "    " << S << "(::brewgate::typed_detail::Trusted, ::brewgate::Ref&& object) noexcept : ::brewgate::Ref(::std::move(object)) {}\n";
    if (!aliases.empty())
        text << "\n" << joined(aliases, "");
    if (!constants.empty())
        text << "\n" << joined(constants, "");
    if (!members.empty()) {
        text << "\n";
        for (const Member& member : members)
            text << member.declaration;
    }
    if (!conversions.empty()) {
        text << "\n";
        for (const Member& member : conversions)
            text << member.declaration;
    }
    if (model.isIterable)
        text << "\n    ::brewgate::proxies::Iteration begin() const { return ::brewgate::proxies::Iteration("
                "::brewgate::Ref::get()); }\n"
                "    ::brewgate::proxies::Iteration::End end() const { return {}; }\n";
    text << "};\n\n" << closeNamespaces(self);
    if (model.isAutoCloseable)
        text << "\ntemplate <>\nstruct brewgate::proxies::IsAutoCloseable<" << self.qualified
             << "> : ::std::true_type {};\n";
    if (!uses.empty()) {
        text << "\n";
        for (const std::string& other : uses)
            text << "#include <" << emitter.nameOf(other).header << ">\n";
    }
    if (!members.empty() || !conversions.empty()) {
        text << "\n" << openNamespaces(self) << "\n";
        for (const Member& member : members)
            text << member.definition << "\n";
        for (const Member& member : conversions)
            text << member.definition << "\n";
        text << closeNamespaces(self);
    }
    text << "\n#endif\n";
    out.text = text.str();
    return out;
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    {
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            std::ostringstream held;
            held << existing.rdbuf();
            if (held.str() == text)
                return;
        }
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// FNV-1a over the bytes, continued from hash.
std::uint64_t fnv(std::uint64_t hash, const std::string& bytes) {
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace

void writeIfChanged(const std::string& path, const std::string& text) { writeFile(path, text); }

Written emitAll(const ClassSet& classes, const std::string& outDir, const std::string& allHeader) {
    const Emitter emitter(classes);
    Written written;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::string guard = "BREWGATE_PROXIES_ALL_";
    for (char c : allHeader)
        guard += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    std::string all = "// Every class generated by brewgate-proxies in this run: do not edit.\n#ifndef " + guard +
                      "\n#define " + guard + "\n\n";
    for (const auto& entry : classes) {
        const ClassText made = emitClass(emitter, entry.second);
        const std::string& header = emitter.nameOf(entry.first).header;
        writeFile(std::filesystem::path(outDir) / header, made.text);
        hash = fnv(fnv(hash, header + '\n'), made.text);
        all += "#include <" + header + ">\n";
        ++written.classes;
        written.methods += made.methods;
        written.fields += made.fields;
        written.constants += made.constants;
    }
    all += "\n#endif\n";
    writeFile(std::filesystem::path(outDir) / allHeader, all);
    hash = fnv(fnv(hash, allHeader + '\n'), all);
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(hash));
    written.digest = digest;
    return written;
}

}  // namespace proxies
