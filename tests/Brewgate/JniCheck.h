#ifndef TESTS_BREWGATE_JNI_CHECK_H
#define TESTS_BREWGATE_JNI_CHECK_H

// The VM's own check of JNI use (-Xcheck:jni). A test program registered
// with brewgate_gtest(... CHECK_JNI) runs a second time as "<test>.checkjni"
// with JAVA_TOOL_OPTIONS=-Xcheck:jni, and CTest fails such a run on any
// report in its output. The VM writes its reports where it writes all its
// output: on standard output, or through a "vfprintf" hook into the log. So a
// test that captures standard output or reads the log hides them from CTest
// and looks for them in those texts itself:
//
//   EXPECT_EQ(java_side::jniCheckReports(output), std::vector<std::string>{}) << output;
//
// In the plain run the check is off and the list is always empty; a test
// that needs the check asks jniCheckRequested().

#include <cstdlib>
#include <string>
#include <vector>

#include "JavaSideSupport.h"

namespace java_side {

// Whether the VM this process starts runs the check (the JVM reads
// JAVA_TOOL_OPTIONS when it is created).
inline bool jniCheckRequested() {
    const char* options = std::getenv("JAVA_TOOL_OPTIONS");
    return options != nullptr && contains(options, "-Xcheck:jni");
}

// The check's report lines in text: "WARNING in native method: ..." (the VM
// goes on), "FATAL ERROR in native method: ..." (the VM aborts) and
// "WARNING: JNI local refs: <n>, exceeds capacity: <m>" (a native frame made
// more local references than it reserved).
inline std::vector<std::string> jniCheckReports(const std::string& text) {
    std::vector<std::string> reports;
    for (const std::string& line : linesOf(text))
        if (contains(line, "WARNING in native method:") || contains(line, "FATAL ERROR in native method:") ||
            contains(line, "exceeds capacity"))
            reports.push_back(line);
    return reports;
}

}  // namespace java_side

#endif
