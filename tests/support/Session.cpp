/*
 * Wraps runProcess in pipe and file variants, keeps OutputRecord's capped byte count, and splits
 * output into lines for whole-line matching in tests.
 */
#include "Session.h"

#include "SessionProcess.h"

#include <algorithm>
#include <cstddef>

namespace testing_support {

SessionResult runSession(const std::string& program, const std::string& input, int timeoutSeconds) {
    return detail::runProcess(program, input, false, timeoutSeconds);
}

SessionResult runSessionFromFile(const std::string& program, const std::string& input,
                                 int timeoutSeconds) {
    return detail::runProcess(program, input, true, timeoutSeconds);
}

namespace detail {

const char* const OutputRecord::killedNote = "\n[session killed after timeout]\n";

// Keeps at most limit bytes but counts every byte offered, so withNotes can tell that a cut
// happened: with limit 10, added 8 and count 5, two bytes are appended and added becomes 13.
void OutputRecord::add(const char* data, std::size_t count) {
    if (added < limit)
        bytes.append(data, std::min(count, limit - added));
    added += count;
}

std::string OutputRecord::withNotes(std::string text, bool killed) const {
    // Strictly greater, so output of exactly limit bytes gets no cut note.
    if (added > limit)
        text += cutNote(limit);
    if (killed)
        text += killedNote;
    return text;
}

std::string OutputRecord::cutNote(std::size_t limit) {
    return "\n[output cut here: more than " + std::to_string(limit) + " bytes]\n";
}

}  // namespace detail

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // The loop stops once start reaches the size, so a final '\n' adds no empty line and "" gives
    // no lines; "a\n\nb" gives "a", "", "b".
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool containsLines(const std::string& text, const std::string& needle) {
    std::vector<std::string> haystack = linesOf(text);
    std::vector<std::string> wanted = linesOf(needle);
    // An empty needle has no lines and is found in any text, even empty text.
    if (wanted.empty())
        return true;
    // Tries each start where the needle still fits; when wanted has more lines than haystack the
    // loop never runs.
    for (std::size_t i = 0; i + wanted.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < wanted.size() && haystack[i + k] == wanted[k])
            ++k;
        if (k == wanted.size())
            return true;
    }
    return false;
}

}  // namespace testing_support
