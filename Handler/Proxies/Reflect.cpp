/*
 * Answers brewgate-proxies' questions of the running Java VM: which classes a jar, a package or a
 * module holds, whether a class may be generated, and what a class's public members are. Nearly
 * every reflective call goes through one Reflection object, built on first use and shared by all
 * functions here. load() resolves names against the system class loader without initialising the
 * class. reflect() builds a ClassModel, reads a class file only for the values of static final
 * fields, and adds each member it drops to a counter kept for the whole run.
 */
#include "Reflect.h"

#include <brewgate/Typed.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

namespace proxies {

namespace {

using brewgate::Method;
using brewgate::Ref;
using brewgate::StaticMethod;

// Each handle type is tied to the JNI class name beside it and serves as a parameter or result
// type of the typed calls below.
BREWGATE_JAVA_CLASS(JClass, "java/lang/Class");
BREWGATE_JAVA_CLASS(JClassLoader, "java/lang/ClassLoader");
BREWGATE_JAVA_CLASS(JInputStream, "java/io/InputStream");
BREWGATE_JAVA_CLASS(JUri, "java/net/URI");
BREWGATE_JAVA_CLASS(JPath, "java/nio/file/Path");
BREWGATE_JAVA_CLASS(JDirectoryStream, "java/nio/file/DirectoryStream");
BREWGATE_JAVA_CLASS(JIterator, "java/util/Iterator");
BREWGATE_JAVA_CLASS(JSet, "java/util/Set");
BREWGATE_JAVA_CLASS(JOptional, "java/util/Optional");
BREWGATE_JAVA_CLASS(JModuleLayer, "java/lang/ModuleLayer");
BREWGATE_JAVA_CLASS(JJarFile, "java/util/jar/JarFile");
BREWGATE_JAVA_CLASS(JEnumeration, "java/util/Enumeration");

BREWGATE_JAVA_CLASS(JMethod, "java/lang/reflect/Method");
BREWGATE_JAVA_CLASS(JConstructor, "java/lang/reflect/Constructor");
BREWGATE_JAVA_CLASS(JField, "java/lang/reflect/Field");
using ClassArray = brewgate::Array<JClass>;

// The bit values of java.lang.reflect.Modifier, tested against getModifiers() results.
constexpr int publicModifier = 0x1;
constexpr int staticModifier = 0x8;
constexpr int finalModifier = 0x10;
constexpr int abstractModifier = 0x400;

// Every reflective method used, resolved once.
struct Reflection {
    // Declared before the Method members because members are initialised in declaration order, and
    // the initialisers below read these names.
    const char* const cls = "java/lang/Class";
    const char* const method = "java/lang/reflect/Method";
    const char* const constructor = "java/lang/reflect/Constructor";
    const char* const field = "java/lang/reflect/Field";
    // forName's boolean asks for initialisation; load() passes false, so reflecting a class never
    // runs its static initialiser.
    StaticMethod<JClass(std::string_view, bool, JClassLoader)> forName{cls, "forName"};
    StaticMethod<JClassLoader()> systemLoader{"java/lang/ClassLoader", "getSystemClassLoader"};
    Method<std::string()> className{cls, "getName"};
    Method<int()> classModifiers{cls, "getModifiers"};
    Method<bool()> isInterface{cls, "isInterface"};
    Method<bool()> isAnonymous{cls, "isAnonymousClass"};
    Method<bool()> isLocal{cls, "isLocalClass"};
    Method<bool()> classSynthetic{cls, "isSynthetic"};
    Method<JClass()> superclass{cls, "getSuperclass"};
    Method<JClass()> declaringClass{cls, "getDeclaringClass"};
    Method<ClassArray()> interfaces{cls, "getInterfaces"};
    Method<ClassArray()> declaredClasses{cls, "getDeclaredClasses"};
    Method<brewgate::Array<JMethod>()> methods{cls, "getMethods"};
    Method<brewgate::Array<JConstructor>()> constructors{cls, "getConstructors"};
    Method<brewgate::Array<JField>()> fields{cls, "getFields"};
    Method<bool(JClass)> isAssignableFrom{cls, "isAssignableFrom"};
    Method<JInputStream(std::string_view)> resource{cls, "getResourceAsStream"};
    Method<brewgate::Array<std::int8_t>()> readAllBytes{"java/io/InputStream", "readAllBytes"};
    Method<void()> closeStream{"java/io/InputStream", "close"};
    Method<std::string()> methodName{method, "getName"};
    Method<int()> methodModifiers{method, "getModifiers"};
    Method<ClassArray()> methodParameters{method, "getParameterTypes"};
    Method<JClass()> methodResult{method, "getReturnType"};
    Method<JClass()> methodOwner{method, "getDeclaringClass"};
    Method<bool()> methodVarArgs{method, "isVarArgs"};
    Method<bool()> methodSynthetic{method, "isSynthetic"};
    Method<bool()> methodBridge{method, "isBridge"};
    Method<ClassArray()> constructorParameters{constructor, "getParameterTypes"};
    Method<bool()> constructorVarArgs{constructor, "isVarArgs"};
    Method<bool()> constructorSynthetic{constructor, "isSynthetic"};
    Method<std::string()> fieldName{field, "getName"};
    Method<int()> fieldModifiers{field, "getModifiers"};
    Method<JClass()> fieldType{field, "getType"};
    Method<JClass()> fieldOwner{field, "getDeclaringClass"};
    Method<bool()> fieldSynthetic{field, "isSynthetic"};
};

// Added to by every reflect() call of the run and never reset; leftOut() hands it to the run's
// summary.
LeftOut counted;

// A function-local static, so the lookups happen on the first call and are reused by every later
// one.
Reflection& reflection() {
    static Reflection resolved;
    return resolved;
}

// Java bytes are signed; each is converted to its unsigned value (-1 becomes 255), the raw
// class-file bytes constantsOf reads.
std::vector<std::uint8_t> bytesOf(const brewgate::Array<std::int8_t>& array) {
    const std::vector<std::int8_t> read = array.read();
    return std::vector<std::uint8_t>(read.begin(), read.end());
}

std::string dotted(std::string name) {
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

std::string slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

// A Class's JNI descriptor.
std::string descriptorOf(const JClass& type) {
    // Class.getName gives "int" for primitives, "[I" or "[Ljava.lang.String;" for arrays, which
    // become descriptors once slashed, and "java.lang.String" for classes, which becomes
    // "Ljava/lang/String;".
    static const std::map<std::string, std::string> primitives = {
        {"boolean", "Z"}, {"byte", "B"}, {"char", "C"}, {"short", "S"}, {"int", "I"},
        {"long", "J"},    {"float", "F"}, {"double", "D"}, {"void", "V"}};
    const std::string name = reflection().className(type);
    auto primitive = primitives.find(name);
    if (primitive != primitives.end())
        return primitive->second;
    if (!name.empty() && name[0] == '[')
        return slashed(name);
    return "L" + slashed(name) + ";";
}

std::vector<std::string> descriptorsOf(const ClassArray& types) {
    std::vector<std::string> all;
    for (const JClass& type : types.read())
        all.push_back(descriptorOf(type));
    return all;
}

// The system loader is fetched once; a Java failure such as an unknown class becomes a UsageError
// carrying its message, which probe() keeps as its reason.
JClass load(const std::string& className) {
    Reflection& r = reflection();
    static const JClassLoader loader = r.systemLoader();
    try {
        return r.forName(dotted(className), false, loader);
    } catch (const brewgate::JavaException& failure) {
        throw UsageError(failure.what());
    }
}

// Every superclass and interface of type, transitively.
void supertypesOf(const JClass& type, std::set<std::string>& found) {
    // Recursion follows only newly inserted names, so an interface reached along two paths is
    // walked once. A class's chain ends at java.lang.Object, while an interface's getSuperclass is
    // null, so Object never appears for it.
    Reflection& r = reflection();
    std::vector<JClass> direct = r.interfaces(type).read();
    if (JClass super = r.superclass(type))
        direct.push_back(std::move(super));
    for (const JClass& each : direct)
        if (found.insert(slashed(r.className(each))).second)
            supertypesOf(each, found);
}

// The names in a folder of the runtime image (jrt:/), sorted; none when
// there is no such folder. A jrt: URI names a module's file, so the folder
// is reached from the image's root.
std::vector<std::string> listedDirectory(const std::string& folder) {
    std::vector<std::string> names;
    try {
        // Resolving from the jrt file system's root reaches packages/... and modules/... alike;
        // any failure, including a missing folder, yields an empty list.
        JUri image = brewgate::callStatic<JUri>("java/net/URI", "create", std::string_view("jrt:/"));
        JPath root = brewgate::call<JPath>(brewgate::callStatic<JPath>("java/nio/file/Paths", "get", image), "getRoot");
        JPath path = brewgate::call<JPath>(root, "resolve", std::string_view(folder));
        JDirectoryStream stream = brewgate::callStatic<JDirectoryStream>("java/nio/file/Files", "newDirectoryStream", path);
        JIterator entries = brewgate::call<JIterator>(stream, "iterator");
        while (brewgate::call<bool>(entries, "hasNext")) {
            Ref entry = brewgate::call<Ref>(entries, "next");
            Ref fileName = brewgate::call<JPath>(entry, "getFileName");
            names.push_back(brewgate::call<std::string>(fileName, "toString"));
        }
        brewgate::call<void>(stream, "close");
    } catch (const brewgate::JavaException&) {
        return {};  // no such folder in the image
    }
    std::sort(names.begin(), names.end());
    return names;
}

// "pkg/Name.class" -> "pkg/Name"; empty for what is no class of a package.
std::string classOfEntry(const std::string& entry) {
    // Example: "java/util/Map$Entry.class" gives "java/util/Map$Entry"; ".class" alone,
    // "META-INF/x/B.class" and "a/package-info.class" give "".
    const std::string suffix = ".class";
    if (entry.size() <= suffix.size() || entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    if (entry.rfind("META-INF/", 0) == 0)
        return "";
    std::string name = entry.substr(0, entry.size() - suffix.size());
    const std::string simple = name.substr(name.find_last_of('/') + 1);
    if (simple == "module-info" || simple == "package-info")
        return "";
    return name;
}

std::string packageOf(const std::string& className) {
    const auto slash = className.find_last_of('/');
    return slash == std::string::npos ? "" : className.substr(0, slash);
}

}  // namespace

std::vector<std::string> classesOfJar(const std::string& jar) {
    std::vector<std::string> names;
    try {
        // Names from every package of the jar come back sorted; the jar branch of classesOfPackage
        // then keeps one package. A Java failure is reported with the jar's name.
        JJarFile file = brewgate::construct<JJarFile>(std::string_view(jar));
        JEnumeration entries = brewgate::call<JEnumeration>(file, "entries");
        while (brewgate::call<bool>(entries, "hasMoreElements")) {
            Ref entry = brewgate::call<Ref>(entries, "nextElement");
            std::string name = classOfEntry(brewgate::call<std::string>(entry, "getName"));
            if (!name.empty())
                names.push_back(std::move(name));
        }
        brewgate::call<void>(file, "close");
    } catch (const brewgate::JavaException& failure) {
        throw UsageError("jar " + jar + " cannot be read: " + failure.what());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> classesOfPackage(const std::string& package, const std::vector<std::string>& classpath) {
    // The image lists, under packages/<dotted name>, each module holding the package; that
    // module's folder of the package is then listed. A set makes a class found both in the image
    // and on the class path count once.
    const std::string folder = slashed(package);
    std::set<std::string> names;
    for (const std::string& module : listedDirectory("packages/" + dotted(package)))
        for (const std::string& file : listedDirectory("modules/" + module + "/" + folder)) {
            std::string name = classOfEntry(folder + "/" + file);
            if (!name.empty())
                names.insert(name);
        }
    for (const std::string& entry : classpath) {
        std::error_code failed;
        // A folder entry is read one level deep at <entry>/<package path>, so subpackages are left
        // out; a missing folder sets failed and yields no names. A regular file is taken as a jar,
        // of whose classes only this exact package's are kept.
        if (std::filesystem::is_directory(entry, failed)) {
            for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(entry) / folder, failed)) {
                std::string name = classOfEntry(folder + "/" + file.path().filename().string());
                if (!name.empty())
                    names.insert(name);
            }
        } else if (std::filesystem::is_regular_file(entry, failed)) {
            for (std::string& name : classesOfJar(entry))
                if (packageOf(name) == folder)
                    names.insert(std::move(name));
        }
    }
    // An empty result stops the run, so a misspelt package is reported instead of generating
    // nothing.
    if (names.empty())
        throw UsageError("package " + dotted(package) +
                         " has no classes in the Java runtime image nor on the class path");
    return {names.begin(), names.end()};
}

std::vector<std::string> exportedPackages(const std::string& module) {
    // findModule's Optional is empty when the boot layer lacks the module; isExported(String)
    // holds only for packages exported to every module.
    JModuleLayer boot = brewgate::callStatic<JModuleLayer>("java/lang/ModuleLayer", "boot");
    JOptional found = brewgate::call<JOptional>(boot, "findModule", std::string_view(module));
    if (!brewgate::call<bool>(found, "isPresent"))
        throw UsageError("module " + module + " is not in the Java runtime's boot layer");
    Ref javaModule = brewgate::call<Ref>(found, "get");
    JSet packages = brewgate::call<JSet>(javaModule, "getPackages");
    JIterator each = brewgate::call<JIterator>(packages, "iterator");
    std::vector<std::string> exported;
    while (brewgate::call<bool>(each, "hasNext")) {
        Ref name = brewgate::call<Ref>(each, "next");
        std::string text = brewgate::call<std::string>(name, "toString");
        if (brewgate::call<bool>(javaModule, "isExported", std::string_view(text)))
            exported.push_back(text);
    }
    std::sort(exported.begin(), exported.end());
    return exported;
}

const LeftOut& leftOut() { return counted; }

// found is set once the class loads. accessible also needs it to be neither synthetic, anonymous
// nor local, and to be public along with every enclosing class, walked by getDeclaringClass until
// null. Example: a public class nested in a package-private one is found but not accessible, and
// why names the outer class.
Loaded probe(const std::string& className) {
    Loaded result;
    Reflection& r = reflection();
    JClass type;
    try {
        type = load(className);
    } catch (const UsageError& failure) {
        result.why = failure.what();
        return result;
    }
    result.found = true;
    if (r.classSynthetic(type) || r.isAnonymous(type) || r.isLocal(type)) {
        result.why = "a synthetic, anonymous or local class";
        return result;
    }
    for (JClass at = std::move(type); at; at = r.declaringClass(at))
        if ((r.classModifiers(at) & publicModifier) == 0) {
            result.why = dotted(slashed(r.className(at))) + " is not public";
            return result;
        }
    result.accessible = true;
    return result;
}

ClassModel reflect(const std::string& className) {
    Reflection& r = reflection();
    // Unlike probe, load's UsageError is not caught here, so a class that does not load stops the
    // run.
    const JClass type = load(className);
    ClassModel model;
    model.name = className;
    const int modifiers = r.classModifiers(type);
    model.isInterface = r.isInterface(type);
    model.isAbstract = (modifiers & abstractModifier) != 0;

    std::set<std::string> supertypes;
    supertypesOf(type, supertypes);
    model.isIterable = className == "java/lang/Iterable" || supertypes.count("java/lang/Iterable") != 0;
    model.isAutoCloseable = className == "java/lang/AutoCloseable" || supertypes.count("java/lang/AutoCloseable") != 0;
    // Object is added by hand because an interface's superclass chain never reaches it; Object's
    // methods are added below for the same reason.
    if (model.isInterface)
        supertypes.insert("java/lang/Object");
    model.supertypes.assign(supertypes.begin(), supertypes.end());

    // Methods: one per name and parameter list; of the same signature
    // inherited along several paths, the one of the most specific result.
    struct Candidate {
        MethodModel method;
        JClass result;
        std::string owner;
    };
    // Grouped by name plus parameter descriptor, e.g. "get(I)", so one method inherited from a
    // superclass and an interface lands in one group; bridge and synthetic methods are counted and
    // dropped first.
    std::map<std::string, std::vector<Candidate>> bySignature;
    for (const JMethod& each : r.methods(type).read()) {
        if (r.methodBridge(each)) {
            ++counted.bridges;
            continue;
        }
        if (r.methodSynthetic(each)) {
            ++counted.synthetic;
            continue;
        }
        Candidate candidate;
        candidate.method.name = r.methodName(each);
        candidate.method.isStatic = (r.methodModifiers(each) & staticModifier) != 0;
        candidate.method.isVarArgs = r.methodVarArgs(each);
        candidate.method.parameters = descriptorsOf(r.methodParameters(each));
        candidate.result = r.methodResult(each);
        candidate.method.result = descriptorOf(candidate.result);
        candidate.owner = slashed(r.className(r.methodOwner(each)));
        const std::string key = candidate.method.name + candidate.method.parameterDescriptor();
        bySignature[key].push_back(std::move(candidate));
    }
    for (auto& entry : bySignature) {
        std::vector<Candidate>& same = entry.second;
        // Sorting by owner, then result, makes the choice independent of getMethods' order. A
        // candidate wins when, against every other candidate with a different result, both results
        // are references and the other's type isAssignableFrom its own; a primitive among
        // differing results disqualifies. Example: results Object and String: String's candidate
        // wins, since Object isAssignableFrom String. With no winner the first after sorting is
        // kept. Every candidate not kept adds to sameSignature.
        std::sort(same.begin(), same.end(), [](const Candidate& a, const Candidate& b) {
            return std::tie(a.owner, a.method.result) < std::tie(b.owner, b.method.result);
        });
        const Candidate* chosen = &same.front();
        for (const Candidate& candidate : same) {
            bool mostSpecific = true;
            for (const Candidate& other : same) {
                if (other.method.result == candidate.method.result)
                    continue;
                const bool objects = candidate.method.result.size() > 1 && other.method.result.size() > 1;
                if (!objects || !r.isAssignableFrom(other.result, candidate.result)) {
                    mostSpecific = false;
                    break;
                }
            }
            if (mostSpecific) {
                chosen = &candidate;
                break;
            }
        }
        model.methods.push_back(chosen->method);
        counted.sameSignature += same.size() - 1;
    }

    // An interface's objects are Objects: toString, equals and hashCode,
    // which getMethods() leaves out of an interface, are called through it
    // (the VM resolves Object's public methods on an interface).
    if (model.isInterface) {
        // Each is added only when getMethods gave no method of that name and parameters, so an
        // interface redeclaring equals(Object) keeps its own.
        const std::pair<const char*, std::vector<std::string>> objectMethods[] = {
            {"equals", {"Ljava/lang/Object;"}}, {"hashCode", {}}, {"toString", {}}};
        const char* const results[] = {"Z", "I", "Ljava/lang/String;"};
        for (std::size_t i = 0; i < 3; ++i) {
            MethodModel method;
            method.name = objectMethods[i].first;
            method.parameters = objectMethods[i].second;
            method.result = results[i];
            if (bySignature.count(method.name + method.parameterDescriptor()) == 0)
                model.methods.push_back(std::move(method));
        }
    }

    // Interfaces and abstract classes get no constructors; getConstructors returns only public
    // ones.
    if (!model.isInterface && !model.isAbstract)
        for (const JConstructor& each : r.constructors(type).read()) {
            if (r.constructorSynthetic(each)) {
                ++counted.synthetic;
                continue;
            }
            MethodModel constructor;
            constructor.name = "<init>";
            constructor.isVarArgs = r.constructorVarArgs(each);
            constructor.parameters = descriptorsOf(r.constructorParameters(each));
            constructor.result = "V";
            model.constructors.push_back(std::move(constructor));
        }

    // Fields: one per name, the class's own first, then by declaring class.
    static std::map<std::string, std::map<std::string, ConstantValue>> constantsByClass;
    // constantsByClass is static, keyed by declaring class, so each class file is read at most
    // once per run even when many classes inherit its constants; a class whose file is not found
    // caches an empty map.
    std::map<std::string, std::pair<std::string, FieldModel>> byName;
    for (const JField& each : r.fields(type).read()) {
        if (r.fieldSynthetic(each)) {
            ++counted.synthetic;
            continue;
        }
        FieldModel field;
        field.name = r.fieldName(each);
        const int fieldModifiers = r.fieldModifiers(each);
        field.isStatic = (fieldModifiers & staticModifier) != 0;
        field.isFinal = (fieldModifiers & finalModifier) != 0;
        field.type = descriptorOf(r.fieldType(each));
        JClass owner = r.fieldOwner(each);
        const std::string ownerName = slashed(r.className(owner));
        if (field.isStatic && field.isFinal) {
            auto known = constantsByClass.find(ownerName);
            if (known == constantsByClass.end()) {
                std::map<std::string, ConstantValue> constants;
                // The leading slash makes the resource name absolute, resolved from the loader's
                // root rather than from owner's package.
                JInputStream stream = r.resource(owner, "/" + ownerName + ".class");
                if (stream) {
                    constants = constantsOf(bytesOf(r.readAllBytes(stream)));
                    r.closeStream(stream);
                }
                known = constantsByClass.emplace(ownerName, std::move(constants)).first;
            }
            auto constant = known->second.find(field.name);
            if (constant != known->second.end())
                field.constant = constant->second;
        }
        // One field per name, lowest rank kept: "0"+owner for the class's own fields sorts before
        // "1"+owner for inherited ones, which then go by owner name. Example: x declared by a/B
        // itself and inherited from a/A: "0a/B" < "1a/A", so B's own x wins.
        const std::string rank = (ownerName == className ? "0" : "1") + ownerName;
        const std::string name = field.name;
        auto kept = byName.find(name);
        if (kept == byName.end() || rank < kept->second.first)
            byName[name] = {rank, std::move(field)};
    }
    for (auto& entry : byName)
        model.fields.push_back(std::move(entry.second.second));

    // Only public, non-synthetic member classes are listed, sorted so the model does not depend on
    // reflection order.
    for (const JClass& nested : r.declaredClasses(type).read()) {
        if ((r.classModifiers(nested) & publicModifier) != 0 && !r.classSynthetic(nested))
            model.nested.push_back(slashed(r.className(nested)));
    }
    std::sort(model.nested.begin(), model.nested.end());
    return model;
}

}  // namespace proxies
