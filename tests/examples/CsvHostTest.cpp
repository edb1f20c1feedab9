// The hosts of Apache Commons CSV (examples/csv_host), each run as a program
// of its own: its report, line for line, and no report of the VM's JNI check
// (which the ".checkjni" twin turns on for the host too).

#include "JniCheck.h"
#include "JavaSideSupport.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The host's report: its lines start with "csv:"; the bridge's trace lines
// between them are left out.
Lines reportOf(const std::string& output) { return java_side::linesStartingWith(output, "csv:"); }

// The host written with the letters and its twin written with the typed
// layer give the same report.
void expectTheReport(const char* host) {
    java_side::ScratchDir dir;
    testing_support::SessionResult session = testing_support::runSession(host, "", 100);
    EXPECT_EQ(session.exitCode, 0) << session.output;
    EXPECT_EQ(java_side::jniCheckReports(session.output), Lines{}) << session.output;
    EXPECT_EQ(reportOf(session.output),
              (Lines{
                  "csv: a well-formed text",
                  "csv:   columns [name, city, cups]",
                  "csv:   record 1, 3 values: name <Anna> city <K\xC3\xB6ln> cups <3>",
                  "csv:   record 2, 3 values: name <Bernd> city <Bonn, Beuel> cups <5>",
                  "csv:   record 3, 3 values: name <Carla> city <Essen> cups <>",
                  "csv: a quote left open",
                  "csv:   columns [name, city, cups]",
                  "csv:   record 1, 3 values: name <Dora> city <Trier> cups <2>",
                  "csv:   Java threw java.lang.IllegalStateException: IOException reading next record: "
                  "java.io.IOException: (startline 3) EOF reached before encapsulated token finished",
                  "csv: 0 failed calls",
              }))
        << session.output;
}

TEST(CsvHost, ReportsTheRecordsAndWhatJavaThrewForAQuoteLeftOpen) { expectTheReport(CSV_HOST); }

TEST(CsvHost, TheTypedTwinGivesTheSameReport) { expectTheReport(CSV_HOST_TYPED); }

#ifdef CSV_HOST_GENERATED
TEST(CsvHost, TheGeneratedTwinGivesTheSameReport) { expectTheReport(CSV_HOST_GENERATED); }
#endif

}  // namespace
