// The console frame the three consoles share: its readers with their notes,
// the end of input, the held note, the sub-menu loop, and the menu's
// discarding of what an action left of its line.
#include "ConsoleFrame.h"
#include "StandardStreams.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>
#include <string>

namespace {

using probekit_testing::inputFrom;
using probekit_testing::OutputCapture;

const std::string notANumber = "not a number: input ignored\n";
const std::string notAnUnsigned = "not an unsigned number: input ignored\n";
const std::string notAnIndex = "not a valid index: input ignored\n";

// A reader's outcome as text: the value read, or "refused".
template <typename Value>
std::string outcome(const std::function<bool(Value&)>& read) {
    Value value{};
    if (!read(value))
        return "refused";
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string readInt() {
    return outcome<int>([](int& v) { return probekit::readNumber(v); });
}
std::string readDouble() {
    return outcome<double>([](double& v) { return probekit::readNumber(v); });
}
std::string readUnsigned() {
    return outcome<unsigned>([](unsigned& v) { return probekit::readUnsigned(v); });
}
std::string readNearest() {
    return outcome<int>([](int& v) { return probekit::readNearestInt(v); });
}
std::string readIndex() {
    return outcome<unsigned>([](unsigned& v) { return probekit::readIndex(v); });
}

// Each case reads the first value of its own line: what it read, the note
// it wrote, and what it left of the line (a refused line is gone whole).
TEST(ConsoleFrame, ReadersTakeOneValueOrRefuseTheLineWithTheirNote) {
    struct Case {
        const char* line;
        std::string (*read)();
        std::string result;
        std::string note;
        const char* rest;
    } cases[] = {
        {"42 7", readInt, "42", "", " 7"},
        {"-5", readInt, "-5", "", ""},
        {"abc 1", readInt, "refused", notANumber, ""},
        {"99999999999", readInt, "refused", notANumber, ""},
        {"-99999999999", readInt, "refused", notANumber, ""},
        {"2.5", readDouble, "2.5", "", ""},
        {"x", readDouble, "refused", notANumber, ""},
        {"12", readUnsigned, "12", "", ""},
        {"  -1", readUnsigned, "refused", notAnUnsigned, ""},
        {"x", readUnsigned, "refused", notAnUnsigned, ""},
        {"99999999999", readUnsigned, "refused", notAnUnsigned, ""},
        {"5", readNearest, "5", "", ""},
        {"99999999999 x", readNearest, std::to_string(INT_MAX), "", " x"},
        {"-99999999999", readNearest, std::to_string(INT_MIN), "", ""},
        {"ten", readNearest, "refused", notANumber, ""},
        {"3", readIndex, "3", "", ""},
        {"+7", readIndex, "7", "", ""},
        {"-0", readIndex, "0", "", ""},
        {"4294967295", readIndex, "4294967295", "", ""},
        {"-1", readIndex, "refused", notAnIndex, ""},
        {"4294967296", readIndex, "refused", notAnIndex, ""},
        // The largest index with one digit more: every digit counts.
        {"42949672950", readIndex, "refused", notAnIndex, ""},
        {"99999999999999999999999", readIndex, "refused", notAnIndex, ""},
        {"x", readIndex, "refused", notANumber, ""},
        {"-", readIndex, "refused", notANumber, ""},
    };
    std::string input;
    for (const Case& c : cases)
        input += std::string(c.line) + "\n";
    inputFrom(input);
    OutputCapture output;
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(), c.result) << c.line;
        EXPECT_EQ(output.take(), c.note) << c.line;
        std::string rest;
        if (inputPending())
            std::getline(std::cin, rest);
        EXPECT_EQ(rest, c.rest) << c.line;
    }
}

// At the end of input every reader returns false and writes nothing. The
// nearest-int reader must not take what the variable held before for a
// number beyond int's range (>> leaves it alone there).
TEST(ConsoleFrame, AtTheEndOfInputReadersRefuseSilently) {
    inputFrom("");
    OutputCapture output;
    for (int before : {INT_MAX, INT_MIN}) {
        int value = before;
        EXPECT_FALSE(probekit::readNearestInt(value)) << before;
    }
    int number = 0;
    double real = 0;
    unsigned count = 0;
    EXPECT_FALSE(probekit::readNumber(number));
    EXPECT_FALSE(probekit::readNumber(real));
    EXPECT_FALSE(probekit::readUnsigned(count));
    EXPECT_FALSE(probekit::readIndex(count));
    EXPECT_TRUE(probekit::inputEnded());
    EXPECT_EQ(output.take(), "");
}

// A line ending at the end of input without its line end is still read.
TEST(ConsoleFrame, TheLastLineNeedsNoLineEnd) {
    inputFrom("8");
    OutputCapture output;
    int value = 0;
    EXPECT_TRUE(probekit::readNearestInt(value));
    EXPECT_EQ(value, 8);
    EXPECT_TRUE(probekit::inputEnded());
    EXPECT_EQ(output.take(), "");
}

// A held note is written by nobody until taken, and taken once.
TEST(ConsoleFrame, AHeldNoteWaitsForTheReport) {
    inputFrom("x 1\n5\n");
    OutputCapture output;
    int value = 0;
    EXPECT_FALSE(probekit::readNumber(value, probekit::Note::held));
    EXPECT_EQ(output.take(), "");
    EXPECT_EQ(std::string(probekit::takeHeldNote()), "not a number: input ignored");
    EXPECT_EQ(probekit::takeHeldNote(), nullptr);
    EXPECT_TRUE(probekit::readNumber(value));
    EXPECT_EQ(value, 5);
}

// Nothing is refused, or held, at the end of input.
TEST(ConsoleFrame, RefusingAtTheEndOfInputWritesAndHoldsNothing) {
    inputFrom("");
    OutputCapture output;
    int value = 0;
    EXPECT_FALSE(probekit::readNumber(value));
    probekit::refuseLine("a note", probekit::Note::atOnce);
    probekit::refuseLine("a held note", probekit::Note::held);
    EXPECT_EQ(output.take(), "");
    EXPECT_EQ(probekit::takeHeldNote(), nullptr);
}

// Piped, the fresh screen writes nothing; the pause takes one line.
TEST(ConsoleFrame, AListingBeginsAfterTwoLineEndsAndTheOptionalPause) {
    inputFrom("typed on\n7\n");
    OutputCapture output;
    probekit::beginListing(std::cout, false);
    EXPECT_EQ(output.take(), "\n\n");
    probekit::beginListing(std::cout, true);
    EXPECT_EQ(output.take(), "\n\n-- press Enter to continue --\n");
    int value = 0;
    EXPECT_TRUE(probekit::readNumber(value));
    EXPECT_EQ(value, 7);
}

TEST(ConsoleFrame, PromptsFollowTwoLineEnds) {
    OutputCapture output;
    probekit::writePrompt("Enter: ");
    EXPECT_EQ(output.take(), "\n\nEnter: ");
}

TEST(ConsoleFrame, ClampIntoHoldsBothEnds) {
    struct Case {
        int value, low, high, clamped;
    } cases[] = {
        {INT_MIN, 0, 4, 0}, {-1, 0, 4, 0}, {0, 0, 4, 0}, {3, 0, 4, 3},
        {4, 0, 4, 4},       {5, 0, 4, 4},  {INT_MAX, 1, 4, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(probekit::clampInto(c.value, c.low, c.high), c.clamped) << c.value;
}

void sayOne() { std::cout << "one" << std::endl; }
void sayTwo() { std::cout << "two" << std::endl; }

// The rows run their own actions in the order given; show() stands before
// and after the menu.
TEST(ConsoleFrame, ASubMenuIsShownAroundItsTable) {
    inputFrom("2\n1\n0\n");
    OutputCapture output;
    probekit::runSubMenu("Title", [] { std::cout << "[shown]" << std::endl; },
                         {{sayOne, "One"}, {sayTwo, "Two"}});
    const std::string menu = "Title\n  1  One\n  2  Two\n  0  Back\nChoice: ";
    EXPECT_EQ(output.take(), "[shown]\n" + menu + "two\n" + menu + "one\n" + menu + "[shown]\n");
}

// An action that reads a number leaves the rest of its line unread; the
// menu drops it before it reads the next choice, so " 5 junk" is never
// taken for one.
void readOneNumber() {
    int value = 0;
    if (probekit::readNumber(value))
        std::cout << "read " << value << std::endl;
}

TEST(ConsoleFrame, TheMenuDiscardsWhatAnActionLeftOfItsLine) {
    inputFrom("1\n4 5 junk\n0\n");
    OutputCapture output;
    probekit::runSubMenu("Title", [] {}, {{readOneNumber, "Read"}});
    const std::string menu = "Title\n  1  Read\n  0  Back\nChoice: ";
    EXPECT_EQ(output.take(), menu + "read 4\n" + menu);
}

// The end of input leaves the menu as 0 would, after a line end.
TEST(ConsoleFrame, TheEndOfInputLeavesTheMenu) {
    inputFrom("1\n");
    OutputCapture output;
    probekit::runSubMenu("Title", [] { std::cout << "[shown]" << std::endl; },
                         {{sayOne, "One"}});
    const std::string menu = "Title\n  1  One\n  0  Back\nChoice: ";
    EXPECT_EQ(output.take(), "[shown]\n" + menu + "one\n" + menu + "\n[shown]\n");
}

}  // namespace
