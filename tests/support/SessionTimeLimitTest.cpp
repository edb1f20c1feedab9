// The runners' time limit holds on the wall clock, whether the program
// prints, reads or does nothing, and a program that prints forever costs no
// more memory than the cap on what is kept of its output.
#include "Session.h"
#include "SessionProcess.h"
#include "TerminalSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::SessionResult;
using testing_support::detail::OutputRecord;

const std::string killedNote = "\n[session killed after timeout]\n";
const std::size_t outputCap = 16 << 20;
const std::string cutNote = "\n[output cut here: more than 16777216 bytes]\n";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct Runner {
    const char* name;
    SessionResult (*run)(const std::string& program, const std::string& input, int timeoutSeconds);
};

// Every runner of this platform.
std::vector<Runner> runners() {
    std::vector<Runner> all = {{"pipe", testing_support::runSession},
                               {"file", testing_support::runSessionFromFile}};
    if constexpr (testing_support::terminalSessionsAvailable)
        all.push_back({"terminal", testing_support::runTerminalSession});
    return all;
}

// Each keeps what came first, up to the cap, says where it cut, and stops
// the program at the limit although output never stopped coming.
TEST(SessionTimeLimit, AProgramThatPrintsForeverIsStopped) {
    for (const Runner& runner : runners()) {
        const SessionResult result = runner.run(PRINT_FOREVER, "", 2);
        EXPECT_EQ(result.exitCode, -1) << runner.name;
        ASSERT_TRUE(endsWith(result.output, killedNote)) << runner.name;
        const std::string kept = result.output.substr(0, result.output.size() - killedNote.size());
        const std::size_t cutAt = kept.find(cutNote);
        if (cutAt == std::string::npos) {
            EXPECT_LE(kept.size(), outputCap) << runner.name;
        } else {
            EXPECT_EQ(cutAt, outputCap) << runner.name;
            EXPECT_EQ(cutAt + cutNote.size(), kept.size()) << runner.name << ": kept after the cut";
        }
        EXPECT_EQ(kept.substr(0, cutAt).find_first_not_of('y'), std::string::npos) << runner.name;
    }
}

// The input stays unwritten (more than a pipe holds) or unread (typed
// ahead at a terminal), and nothing comes back.
TEST(SessionTimeLimit, AProgramThatNeverReadsIsStopped) {
    for (const Runner& runner : runners()) {
        const bool terminal = std::string(runner.name) == "terminal";
        const std::string input = terminal ? std::string("1\n2\n") : std::string(1 << 20, 'x');
        const SessionResult result = runner.run(NEVER_READ, input, 1);
        EXPECT_EQ(result.exitCode, -1) << runner.name;
        EXPECT_EQ(result.output, killedNote) << runner.name;
    }
}

TEST(SessionTimeLimit, OutputIsKeptUpToTheCapWithANoteWhereItWasCut) {
    const std::string cut = "\n[output cut here: more than 8 bytes]\n";
    struct Case {
        std::vector<std::string> pieces;
        bool killed;
        std::string text;
    } cases[] = {
        {{"1234", "5678"}, false, "12345678"},
        {{"1234", "5678"}, true, "12345678" + killedNote},
        {{"12345", "6789", "0"}, false, "12345678" + cut},
        {{"123456789012"}, true, "12345678" + cut + killedNote},
        {{"12345678", "", "9"}, false, "12345678" + cut},
    };
    for (const Case& c : cases) {
        OutputRecord record(8);
        for (const std::string& piece : c.pieces)
            record.add(piece.data(), piece.size());
        EXPECT_EQ(record.text(c.killed), c.text) << c.pieces.size() << " pieces";
    }
}

}  // namespace
