/*
 * Checks the fundak settings reader through its C functions. adjustOptionText rewrites a path
 * string in place. fundakSetup loads an INI-style file, whose values fundakString, fundakInt and
 * fundakDouble then look up by section and key, returning the caller's fallback when the key is
 * absent or its text does not parse. The SettingsFile fixture writes a file with a per-process
 * name and, after each test, deletes it and calls fundakCleanup, so loaded settings never reach
 * the next test. Standard error is captured around fundakSetup because malformed lines are
 * reported there.
 */
#include "fundak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

TEST(AdjustOptionText, TurnsWindowsPathsIntoLinuxPaths) {
    // Backslashes become slashes and semicolons become colons. A string with neither, the empty
    // one included, comes back unchanged.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {".", "."},
        {"", ""},
        {".;lib\\brewgate.jar", ".:lib/brewgate.jar"},
        {"a;b;c", "a:b:c"},
        {"\\\\server\\share", "//server/share"},
        {"/usr/lib:/opt", "/usr/lib:/opt"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        char* result = adjustOptionText(&text[0]);
        // The conversion works in place: the pointer returned is the buffer passed in, not a copy.
        EXPECT_EQ(result, &text[0]);
        EXPECT_STREQ(result, c.out);
    }
    // A null argument is passed straight back, not dereferenced.
    EXPECT_EQ(adjustOptionText(nullptr), nullptr);
}

class SettingsFile : public ::testing::Test {
protected:
    // The process id in the name gives each running test binary its own file, so parallel runs do
    // not overwrite each other's settings.
    std::string path = "fundak-test-" + std::to_string(getpid()) + ".ini";
    void write(const std::string& text) { std::ofstream(path) << text; }
    void TearDown() override {
        std::remove(path.c_str());
        // Releases whatever fundakSetup loaded, so a later test sees no leftover keys even if it
        // never loads a file.
        fundakCleanup();
    }
};

TEST_F(SettingsFile, ReadsSectionsKeysAndNumbers) {
    write("; comment\n"
          "top = level\n"
          "[Clock]\n"
          "  start = 12   \n"
          "# another comment\n"
          "step=0.25\n"
          "name = Sim Time\n"
          "[Other]\n"
          "start = 99\n");
    // Both kinds of comment are skipped without a word: a comment taken for
    // a malformed line would be named on standard error.
    testing::internal::CaptureStderr();
    // 1 means the file was found and read; a missing file gives 0, as in the next test.
    ASSERT_EQ(fundakSetup(path.c_str()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Keys above the first section header belong to the section named by the empty string.
    EXPECT_STREQ(fundakString("", "top", "-"), "level");
    // Blanks around the value are trimmed, so "  start = 12   " yields 12.
    EXPECT_EQ(fundakInt("Clock", "start", 0), 12);
    EXPECT_DOUBLE_EQ(fundakDouble("Clock", "step", 0), 0.25);
    EXPECT_STREQ(fundakString("Clock", "name", "-"), "Sim Time");
    // The same key under another header is a separate entry, not an overwrite.
    EXPECT_EQ(fundakInt("Other", "start", 0), 99);
    // Not set, or not a number: the fallback.
    EXPECT_EQ(fundakInt("Clock", "missing", 7), 7);
    EXPECT_EQ(fundakInt("Clock", "name", 7), 7);
    EXPECT_DOUBLE_EQ(fundakDouble("Nowhere", "step", 1.5), 1.5);

    fundakCleanup();
    // After fundakCleanup no settings remain, so even a key read successfully above falls back.
    EXPECT_STREQ(fundakString("Clock", "name", "gone"), "gone");
}

TEST_F(SettingsFile, MissingFileMeansDefaultsSilently) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(fundakSetup("no-such-settings-file.ini"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(fundakInt("Clock", "start", 3), 3);
}

TEST_F(SettingsFile, MalformedLinesAreNamedAndSkipped) {
    write("[Clock]\n"
          "no equals sign\n"
          "start = 5\n"
          "[unclosed\n"
          "= value without key\n" +
          // A NUL would cut the value short (found by the settings fuzz target).
          std::string("name = a \0 b\n", 13));
    testing::internal::CaptureStderr();
    ASSERT_EQ(fundakSetup(path.c_str()), 1);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings, "fundak: " + path + ":2: malformed line skipped\n" +
                            "fundak: " + path + ":4: malformed line skipped\n" +
                            "fundak: " + path + ":5: malformed line skipped\n" +
                            "fundak: " + path + ":6: malformed line skipped\n");
    // A malformed line does not end the reading: start = 5, which follows one, is still loaded.
    EXPECT_EQ(fundakInt("Clock", "start", 0), 5);
    // The line with the NUL is dropped whole, so name takes the fallback rather than a truncated
    // "a".
    EXPECT_STREQ(fundakString("Clock", "name", "-"), "-");
}

}  // namespace
