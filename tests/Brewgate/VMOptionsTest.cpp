// The VM options a host gives (addVMOption, useJIT) against a real Java VM.
// One VM per TEST.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using java_side::contains;
using java_side::nativeText;
using java_side::StdoutCapture;

// The host's own VM options reach the VM, and useJIT lets it compile.
TEST(VMOptions, HostOptionsAndTheJITReachTheVM) {
    java_side::ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    EXPECT_EQ(JVMHandler::addVMOption("-Dbrewgate.probe=zwei"), 1);
    EXPECT_EQ(JVMHandler::useJIT(), 1);
    StdoutCapture capture;
    {
        Brewgate bridge;
        int status = -1;
        EXPECT_EQ(nativeText(bridge.callStaticNg(status, "java/lang/System", "getProperty", "Ng", "brewgate.probe")),
                  "zwei");
        const std::string info = nativeText(bridge.callStaticNg(status, "java/lang/System", "getProperty", "Ng", "java.vm.info"));
        EXPECT_TRUE(contains(info, "mixed mode")) << info;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(JVMHandler::addVMOption("-Dspaet=1"), 0);
        EXPECT_EQ(JVMHandler::useJIT(), 0);
    }
    const std::string output = capture.text();
    java_side::expectNoJniWarnings(output);
    EXPECT_FALSE(contains(output, "-Djava.compiler=NONE")) << output;
    EXPECT_TRUE(contains(output, "OptionString[1]:<-Dbrewgate.probe=zwei>")) << output;
}

// Without useJIT the VM runs interpreted, as it always has.
TEST(VMOptions, TheVMRunsInterpretedByDefault) {
    java_side::ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    StdoutCapture capture;
    Brewgate bridge;
    int status = -1;
    const std::string info = nativeText(bridge.callStaticNg(status, "java/lang/System", "getProperty", "Ng", "java.vm.info"));
    EXPECT_TRUE(contains(info, "interpreted mode")) << info;
    capture.text();
}

}  // namespace
