#ifndef BREWGATE_PROXIES_REFLECT_H
#define BREWGATE_PROXIES_REFLECT_H

// What brewgate-proxies asks the Java VM, all through the typed layer
// (brewgate/Typed.h): the classes of a package, a jar or a module, and a
// class's public members by reflection.

#include "Model.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace proxies {

// A failure the user must mend (an unknown class, a jar that cannot be
// read): one line on standard error, exit status 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Class names (JNI form) of a jar's .class entries, META-INF and
// module-info/package-info left out.
std::vector<std::string> classesOfJar(const std::string& jar);
// Of a package: from the runtime image (jrt:/) when a module of it holds
// the package, else from the class path's jars and folders.
std::vector<std::string> classesOfPackage(const std::string& package, const std::vector<std::string>& classpath);
// Every package a module of the boot layer exports to all ("java.base").
std::vector<std::string> exportedPackages(const std::string& module);

// The class's model; the class is loaded without being initialised. Throws
// UsageError when it is not on the class path.
struct Loaded {
    bool found = false;
    bool accessible = false;  // public, as are its enclosing classes; neither local nor anonymous
    std::string why;          // why not, when not
};
Loaded probe(const std::string& className);
ClassModel reflect(const std::string& className);

// What reflect left out so far, for the run's summary: synthetic and bridge
// methods, constructors and fields; methods of one signature inherited
// along several paths beyond the one kept.
struct LeftOut {
    std::size_t synthetic = 0;
    std::size_t bridges = 0;
    std::size_t sameSignature = 0;
};
const LeftOut& leftOut();

}  // namespace proxies

#endif
