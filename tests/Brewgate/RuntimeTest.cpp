// What the guide promises about the VM a host starts: its Java version, the
// class path's "dir/*" entries, a native library loaded the Java way from
// the configured library path, and which letters share a call with native
// letters. One VM per TEST. Nothing captures standard output here: CTest
// scans it for the JNI check's reports.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using java_side::nativeText;

std::string property(Brewgate& bridge, const char* name) {
    int status = -1;
    std::string value = nativeText(
        bridge.callStaticNg(status, "java/lang/System", "getProperty", BREWGATE_LETTERS("Ng"), name));
    EXPECT_EQ(status, 0) << name;
    return value;
}

// A Java version's feature number: "17" of "17.0.15" or "17.0.15+6-Debian".
std::string majorOf(const std::string& version) { return version.substr(0, version.find_first_of(".+-")); }

// The tests run Java 17: the JDK the project is built against, not another
// one that LD_LIBRARY_PATH or the run path could slip in.
TEST(JavaRuntime, TheTestsRunJava17) {
    java_side::ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    Brewgate bridge;
    EXPECT_EQ(majorOf(property(bridge, "java.version")), "17");
    EXPECT_EQ(majorOf(property(bridge, "java.vm.version")), "17");
}

// "dir/*" stands for the jars in dir, in name order, as the java launcher
// reads it; other files and folders named like jars are left out.
TEST(ClassPath, AFolderWildcardStandsForItsJars) {
    java_side::ScratchDir dir;
    fs::create_directories("jars/old.jar");  // a folder, not a jar
    fs::copy_file(BRIDGE_TEST_JAR, "jars/bridge_target.jar");
    fs::copy_file(BRIDGE_TEST_JAR, "jars/second.JAR");
    fs::copy_file(BRIDGE_TEST_JAR, "jars/notes.txt");
    fs::create_directories("empty");
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::addToClasspath("jars/*");
    JVMHandler::addToClasspath("empty/*");  // no jars: no entry
    Brewgate bridge;
    EXPECT_EQ(property(bridge, "java.class.path"),
              std::string(BREWGATE_JAR) + ":jars/bridge_target.jar:jars/second.JAR");
    int status = -1;
    EXPECT_EQ(bridge.callStaticD(status, java_side::bridgeTarget, "twice", BREWGATE_LETTERS("D"), 1.5), 3.0);
    EXPECT_EQ(status, 0);
}

// A Java class loads its native library with System.loadLibrary from the
// library path the host configured, and calls its native method.
TEST(NativeLibrary, LoadedByJavaFromTheConfiguredLibraryPath) {
    java_side::ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::addToClasspath(LIBRARY_USER_JAR);
    JVMHandler::setNativeLibraryPath(TEST_LIBRARY_DIR);
    Brewgate bridge;
    EXPECT_EQ(property(bridge, "java.library.path"), TEST_LIBRARY_DIR);
    int status = -1;
    EXPECT_EQ(bridge.callStaticI(status, "de/ormelo/brewgate/test/LibraryUser", "loadAndTriple",
                                 BREWGATE_LETTERS("I"), 14),
              42);
    EXPECT_EQ(status, 0);
    brewgate::NativeString thrown(bridge.takeException(status));
    EXPECT_FALSE(thrown) << thrown.get();
}

// A native letter sends every argument through the bridge's conversion:
// objects (a String, any class) share the call, object arrays and nested
// arrays do not (status 5, nothing pending).
TEST(NativeLetters, ShareACallWithObjectsButNotWithObjectArrays) {
    java_side::ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    Brewgate bridge;
    int status = -1;
    EXPECT_EQ(nativeText(bridge.callStaticNg(status, "java/util/Objects", "toString", "Jjava/lang/Object;Ng",
                                             nullptr, "leer")),
              "leer");
    EXPECT_EQ(status, 0);
    const int values[] = {1, 2};
    EXPECT_EQ(nativeText(bridge.callStaticNg(status, "java/util/Arrays", "toString", "Nai", 2, values)), "[1, 2]");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bridge.callStaticNg(status, "java/util/Arrays", "toString", "[Jjava/lang/Object;Ng", nullptr, "x"),
              nullptr);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(bridge.callStaticNg(status, "java/util/Arrays", "deepToString", "[[INg", nullptr, "x"), nullptr);
    EXPECT_EQ(status, 5);
    brewgate::NativeString thrown(bridge.takeException(status));
    EXPECT_FALSE(thrown) << thrown.get();
}

}  // namespace
