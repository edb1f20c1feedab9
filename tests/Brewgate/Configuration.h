/*
 * Lists each JVMHandler configuration call as a name and a lambda with fixed arguments, snapshots
 * the configuration fields JVMHandler keeps, and checks that every call is refused.
 * expectEveryConfigurationRefused must run once the VM has started: for each operation it takes a
 * snapshot, runs the call under a stdout capture, expects result 0 and exactly two trace lines
 * from JVMHandler.cpp under the operation's own function name, then compares a fresh snapshot with
 * the first.
 */
#ifndef TESTS_BREWGATE_CONFIGURATION_H
#define TESTS_BREWGATE_CONFIGURATION_H

// JVMHandler's configuration operations as a table, and the check that one
// of them is refused once the VM is starting.

#include <brewgate/JVMHandler.h>

#include "JavaSideSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace java_side {

struct ConfigurationOperation {
    const char* name;
    // A captureless lambda converts to this plain function pointer, so each row bakes in its
    // arguments.
    int (*call)();
};

inline const std::vector<ConfigurationOperation>& configurationOperations() {
    // Built once on first use and shared by every caller.
    static const std::vector<ConfigurationOperation> operations = {
        {"resetClasspath", [] { return JVMHandler::resetClasspath(); }},
        {"setClasspath", [] { return JVMHandler::setClasspath("neu"); }},
        {"addToClasspath", [] { return JVMHandler::addToClasspath("dazu"); }},
        {"setNativeLibraryPath", [] { return JVMHandler::setNativeLibraryPath("/lib/neu"); }},
        {"addToNativeLibraryPath", [] { return JVMHandler::addToNativeLibraryPath("/lib/dazu"); }},
        {"setVerboseAll", [] { return JVMHandler::setVerboseAll(); }},
        {"setVerboseNone", [] { return JVMHandler::setVerboseNone(); }},
        {"setVerboseGC", [] { return JVMHandler::setVerboseGC(); }},
        {"setVerboseClass", [] { return JVMHandler::setVerboseClass(); }},
        {"setVerboseJNI", [] { return JVMHandler::setVerboseJNI(); }},
        {"addVerboseGC", [] { return JVMHandler::addVerboseGC(); }},
        {"addVerboseClass", [] { return JVMHandler::addVerboseClass(); }},
        {"addVerboseJNI", [] { return JVMHandler::addVerboseJNI(); }},
        {"addVMOption", [] { return JVMHandler::addVMOption("-Dneu=1"); }},
        {"useJIT", [] { return JVMHandler::useJIT(); }},
    };
    return operations;
}

// The default member initializers read JVMHandler's static fields, so each default-constructed
// object is a snapshot taken at that moment.
struct ConfigurationValues {
    std::string javaClassPath = JVMHandler::javaClassPath;
    std::string nativeLibraryPath = JVMHandler::nativeLibraryPath;
    int verbose = JVMHandler::verbose;
    int interpretedOnly = JVMHandler::interpretedOnly;
    std::vector<std::string> hostVMOptions = JVMHandler::hostVMOptions;
    bool operator==(const ConfigurationValues& other) const {
        return javaClassPath == other.javaClassPath && nativeLibraryPath == other.nativeLibraryPath &&
               verbose == other.verbose && interpretedOnly == other.interpretedOnly &&
               hostVMOptions == other.hostVMOptions;
    }
};

// Every operation: result 0, exactly the two refusal lines under its own
// function name, nothing changed.
inline void expectEveryConfigurationRefused() {
    for (const ConfigurationOperation& operation : configurationOperations()) {
        SCOPED_TRACE(operation.name);
        ConfigurationValues before;
        StdoutCapture capture;
        EXPECT_EQ(operation.call(), 0);
        std::string output = capture.text();
        // resetClasspath's first refusal line has no trailing space; every other operation's has
        // one.
        std::string first = std::string(operation.name) == "resetClasspath"
                                ? "Es koennen keine Startvariablen geaendert werden,"
                                : "Es koennen keine Startvariablen geaendert werden, ";
        std::vector<TraceLine> lines = traceLines(output);
        // ASSERT ends this iteration before lines[0] and lines[1] are read if the count is wrong;
        // linesOf then checks that no line outside the trace format was written.
        ASSERT_EQ(lines.size(), 2u) << output;
        EXPECT_EQ(linesOf(output).size(), 2u) << output;
        for (const TraceLine& line : lines) {
            EXPECT_EQ(line.file, "Handler/Brewgate/JVMHandler.cpp");
            EXPECT_EQ(line.function, std::string("JVMHandler::") + operation.name);
        }
        EXPECT_EQ(lines[0].message, first);
        EXPECT_EQ(lines[1].message, "da die Java VM schon gestartet wurde!");
        // before was taken ahead of the call, so equality means the refused call changed none of
        // the fields.
        EXPECT_TRUE(ConfigurationValues() == before);
    }
}

}  // namespace java_side

#endif
