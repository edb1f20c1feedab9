// The JDBC host (examples/jdbc_host) against H2, run as a program of its
// own: its report, line for line, and no report of the VM's JNI check.

#include "JniCheck.h"
#include "JavaSideSupport.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines reportOf(const std::string& output) { return java_side::linesStartingWith(output, "jdbc:"); }

TEST(JdbcHost, FillsAndReadsATableAndCatchesTheSQLException) {
    java_side::ScratchDir dir;
    testing_support::SessionResult session = testing_support::runSession(JDBC_HOST, "", 100);
    EXPECT_EQ(session.exitCode, 0) << session.output;
    EXPECT_EQ(java_side::jniCheckReports(session.output), Lines{}) << session.output;
    EXPECT_EQ(reportOf(session.output), (Lines{
                                            "jdbc: inserted 1 row",
                                            "jdbc: inserted 1 row",
                                            "jdbc: inserted 1 row",
                                            "jdbc: Carla in Essen, 0 cups",
                                            "jdbc: Anna in K\xC3\xB6ln, 3 cups",
                                            "jdbc: Bernd in Bonn, 5 cups",
                                            "jdbc: SQL state 42001: Syntax error in SQL statement \"[*]SELEKT * FROM cups\"",
                                            "jdbc: 0 failed",
                                        }))
        << session.output;
}

}  // namespace
