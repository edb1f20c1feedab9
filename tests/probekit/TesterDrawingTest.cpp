// The menu's drawing, written into a recording buffer instead of a console.
#include "StandardStreams.h"
#include "Tester.h"

#include <gtest/gtest.h>

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using probekit_testing::inputFrom;

// Keeps what reaches it as one piece per flush. A flush with nothing before
// it (reading std::cin flushes the tied std::cout) adds no piece.
class FlushRecorder : public std::streambuf {
public:
    std::vector<std::string> pieces;
    std::string unflushed;

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            unflushed.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        unflushed.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override {
        if (!unflushed.empty())
            pieces.push_back(unflushed);
        unflushed.clear();
        return 0;
    }
};

void nothing() {}

// Every line end of the drawing, those inside the title included, is a
// newline and a flush; the prompt is flushed without one.
TEST(TesterDrawing, EveryLineIsFlushedAsItIsDrawn) {
    inputFrom("7\n");
    FlushRecorder recorder;
    std::streambuf* console = std::cout.rdbuf(&recorder);
    {
        Tester menu("\n\nTitle", 0, 1, 0);
        menu.addItem(nothing, "First");
        menu.addItem(nothing, "Second");
        menu.run();
    }
    std::cout.rdbuf(console);
    const std::vector<std::string> drawing = {"\n", "\n", "Title\n", "  1  First\n",
                                              "  2  Second\n", "  0  Quit\n", "Choice: "};
    std::vector<std::string> expected = drawing;
    expected.push_back("Please choose a number from 0 to 2.\n");
    expected.insert(expected.end(), drawing.begin(), drawing.end());
    expected.push_back("\n");  // the input's end
    EXPECT_EQ(recorder.pieces, expected);
    EXPECT_EQ(recorder.unflushed, "");
}

}  // namespace
