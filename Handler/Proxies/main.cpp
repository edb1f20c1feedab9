// brewgate-proxies: typed C++ classes generated from Java classes.
//
//   brewgate-proxies --out <folder> [--classpath <path>] [--jar <file>]...
//                    [--package <name>]... [--module <name>]...
//                    [--all-header <name>] [--brewgate-jar <file>] [--digest <file>] [--verbose]
//                    [<class>...]
//
// A host of the bridge: it starts the Java VM (JVMHandler) with the class
// path given, reads the classes by reflection through the typed layer and
// writes one header per class into the output folder, plus one header that
// includes them all. docs/PROXIES.md holds the rules of what is written.

#include "Model.h"
#include "Reflect.h"

#include <brewgate/JVMHandler.h>
#include <brewgate/Typed.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Printed by --help on standard output; an unknown option's error only points to it.
const char* const usage =
    "usage: brewgate-proxies --out <folder> [--classpath <path>] [--jar <file>]... [--package <name>]...\n"
    "                        [--module <name>]... [--all-header <name>] [--brewgate-jar <file>] [--digest <file>]\n"
    "                        [--verbose]\n"
    "                        [<class>...]\n"
    "  <class>             a class (java.util.ArrayList or java/util/ArrayList; nested: java.util.Map$Entry),\n"
    "                      with its public nested classes\n"
    "  --classpath <path>  the Java class path of the classes (entries separated by ':'); may repeat\n"
    "  --jar <file>        every public class of the jar (which joins the class path); may repeat\n"
    "  --package <name>    every public class of the package (runtime image or class path); may repeat\n"
    "  --module <name>     every public class of every package the module exports (java.base); may repeat\n"
    "  --out <folder>      where the headers go (<folder>/java/util/ArrayList.hpp)\n"
    "  --all-header <name> the header including all the others (default brewgate_proxies.hpp)\n"
    "  --brewgate-jar <f>  the bridge's brewgate.jar (default: the installed one beside this program)\n"
    "  --digest <file>     a digest of every file written, rewritten only when it changes (for build tools)\n"
    "  --verbose           keep the bridge's trace lines on standard output\n";

// Discards what the bridge writes to std::cout (its trace lines).
class NullBuffer : public std::streambuf {
protected:
    // overflow returns c rather than EOF and xsputn claims every character written, so std::cout
    // never enters a failed state while its output is thrown away.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

std::string slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

// Splits on ':' and drops empty entries: "a::b:" gives {"a", "b"} and "" gives none. The loop
// condition lets the entry after the last colon be read, and the break on npos ends it.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = path.find(':', start);
        const std::string entry = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!entry.empty())
            entries.push_back(entry);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return entries;
}

// brewgate.jar: the installed one beside this program, else the build tree's.
std::string defaultBrewgateJar() {
    // /proc/self/exe is Linux's link to the running program; when it cannot be resolved, or no jar
    // lies at BREWGATE_JAR_FROM_BIN from the program's folder, BREWGATE_BUILD_JAR is returned as
    // it is.
    std::error_code failed;
    const auto self = std::filesystem::canonical("/proc/self/exe", failed);
    if (!failed) {
        const auto installed = self.parent_path() / BREWGATE_JAR_FROM_BIN;
        if (std::filesystem::is_regular_file(installed, failed))
            return installed.lexically_normal().string();
    }
    return BREWGATE_BUILD_JAR;
}

struct Options {
    std::vector<std::string> classpath;
    std::vector<std::string> jars;
    std::vector<std::string> packages;
    std::vector<std::string> modules;
    std::vector<std::string> classes;
    std::string out;
    std::string allHeader = "brewgate_proxies.hpp";
    std::string brewgateJar;
    std::string digest;
    bool verbose = false;
};

// value() reads and consumes the next argument by advancing i, so an option needing a value throws
// when it comes last. Options may come in any order; a repeated --out, --all-header, --digest or
// --brewgate-jar keeps the last value, which is why the required-option checks wait until after
// the loop.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw proxies::UsageError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--classpath" || arg == "-cp") {
            // Each value is split on ':' and appended, so repeated --classpath options add up
            // instead of replacing each other.
            for (std::string& entry : splitPath(value()))
                options.classpath.push_back(std::move(entry));
        } else if (arg == "--jar") {
            options.jars.push_back(value());
        } else if (arg == "--package") {
            options.packages.push_back(value());
        } else if (arg == "--module") {
            options.modules.push_back(value());
        } else if (arg == "--out") {
            options.out = value();
        } else if (arg == "--all-header") {
            options.allHeader = value();
        } else if (arg == "--digest") {
            options.digest = value();
        } else if (arg == "--brewgate-jar") {
            options.brewgateJar = value();
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            // Exits at once with status 0, before the required options are checked, so --help
            // works alone.
            std::fputs(usage, stdout);
            std::exit(0);
        } else if (!arg.empty() && arg[0] == '-') {
            throw proxies::UsageError("unknown option " + arg + " (--help lists them)");
        } else {
            options.classes.push_back(arg);
        }
    }
    if (options.out.empty())
        throw proxies::UsageError("no output folder: give --out <folder>");
    if (options.classes.empty() && options.jars.empty() && options.packages.empty() && options.modules.empty())
        throw proxies::UsageError("no classes: name classes, or give --package, --jar or --module");
    if (options.brewgateJar.empty())
        options.brewgateJar = defaultBrewgateJar();
    return options;
}

int run(const Options& options) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    // The --jar files join both the VM's class path and the folders and jars searched for
    // packages.
    std::vector<std::string> classpath = options.classpath;
    classpath.insert(classpath.end(), options.jars.begin(), options.jars.end());
    // The class path must be complete before vm is constructed: brewgate.jar first, then the
    // user's entries.
    JVMHandler::setClasspath(options.brewgateJar.c_str());
    for (const std::string& entry : classpath)
        JVMHandler::addToClasspath(entry.c_str());
    JVMHandler vm("brewgate-proxies");
    if (JVMHandler::isRunning != JVMHandler::YES)
        throw proxies::UsageError("the Java VM did not start");

    // What to generate: the classes named (each must be public), and the
    // public classes of the jars, packages and modules.
    std::set<std::string> wanted;
    std::vector<std::string> named;
    for (const std::string& name : options.classes)
        named.push_back(slashed(name));
    // A named class must load and be accessible, or the run stops; named[i] pairs with
    // options.classes[i] so the message shows the name as the user wrote it.
    for (std::size_t i = 0; i < named.size(); ++i) {
        const proxies::Loaded loaded = proxies::probe(named[i]);
        if (!loaded.found)
            throw proxies::UsageError("unknown class " + options.classes[i] + " (not on the class path: " + loaded.why +
                                      ")");
        if (!loaded.accessible)
            throw proxies::UsageError("class " + options.classes[i] + " is not generated: " + loaded.why);
        wanted.insert(named[i]);
    }
    std::vector<std::string> listed;
    for (const std::string& jar : options.jars)
        for (std::string& name : proxies::classesOfJar(jar))
            listed.push_back(std::move(name));
    std::vector<std::string> packages = options.packages;
    for (const std::string& module : options.modules)
        for (std::string& package : proxies::exportedPackages(module))
            packages.push_back(std::move(package));
    for (const std::string& package : packages)
        for (std::string& name : proxies::classesOfPackage(package, classpath))
            listed.push_back(std::move(name));
    // Listed classes are treated more loosely: one that does not load is reported and counted in
    // skipped, one that loads but is not accessible is dropped silently, and one already named is
    // not probed again.
    std::size_t skipped = 0;
    for (const std::string& name : listed) {
        if (wanted.count(name) != 0)
            continue;
        const proxies::Loaded loaded = proxies::probe(name);
        if (!loaded.found) {
            std::cerr << "brewgate-proxies: skipped " << name << ": " << loaded.why << "\n";
            ++skipped;
        }
        if (loaded.accessible)
            wanted.insert(name);
    }

    // Reflection; a named class brings its public nested classes.
    proxies::ClassSet classes;
    // A work list rather than recursion: each class is reflected, its accessible nested classes
    // are queued, and a name already in classes is skipped, so a class reached twice is reflected
    // once. Example: naming java/util/Map also brings java/util/Map$Entry.
    std::vector<std::string> queue(wanted.begin(), wanted.end());
    while (!queue.empty()) {
        const std::string name = queue.back();
        queue.pop_back();
        if (classes.count(name) != 0)
            continue;
        proxies::ClassModel model = proxies::reflect(name);
        for (const std::string& nested : model.nested)
            if (classes.count(nested) == 0 && proxies::probe(nested).accessible)
                queue.push_back(nested);
        classes.emplace(name, std::move(model));
    }
    // The reflection time counts from started, so it includes starting the VM and listing the
    // classes.
    const auto reflected = Clock::now();
    const proxies::Written written = proxies::emitAll(classes, options.out, options.allHeader);
    // writeIfChanged leaves the digest file untouched when its content is the same, so build tools
    // watching it see a new time only when some generated file changed.
    if (!options.digest.empty())
        proxies::writeIfChanged(options.digest, written.digest + "\n");
    const auto done = Clock::now();
    auto ms = [](Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    std::cerr << "brewgate-proxies: " << written.classes << " classes, " << written.methods
              << " methods and constructors, " << written.fields << " fields, " << written.constants
              << " constants into " << options.out << " (reflection " << ms(reflected - started) << " ms, writing "
              << ms(done - reflected) << " ms";
    // These counts cover every reflect call of this run, named, listed and nested classes alike.
    const proxies::LeftOut& left = proxies::leftOut();
    std::cerr << "; left out: " << left.bridges << " bridge and " << left.synthetic << " synthetic members, "
              << left.sameSignature << " inherited twice";
    if (skipped != 0)
        std::cerr << ", " << skipped << " classes that do not load";
    std::cerr << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // status starts at 1 and only run's return changes it, so each error caught below ends the
    // program with status 1 after one line on standard error.
    NullBuffer discard;
    std::streambuf* const standardOutput = std::cout.rdbuf();
    int status = 1;
    try {
        const Options options = parse(argc, argv);
        // Standard output is diverted only after parsing, so --help still prints, and the bridge's
        // trace lines are discarded unless --verbose.
        if (!options.verbose)
            std::cout.rdbuf(&discard);
        status = run(options);
    } catch (const proxies::UsageError& failure) {
        std::cerr << "brewgate-proxies: " << failure.what() << "\n";
    } catch (const brewgate::JavaException& failure) {
        std::cerr << "brewgate-proxies: a Java call failed: " << failure.what() << "\n";
    } catch (const std::exception& failure) {
        std::cerr << "brewgate-proxies: " << failure.what() << "\n";
    }
    // The original buffer is put back before discard, a local, is destroyed, so later output to
    // std::cout never reaches a destroyed buffer.
    std::cout.rdbuf(standardOutput);
    return status;
}
