#ifndef TESTS_SUPPORT_SESSIONSCRIPT_H
#define TESTS_SUPPORT_SESSIONSCRIPT_H

// The one way the console tests write a scripted session: a sequence of
// steps, each what is typed and the console's whole answer to it, gathered
// into a script whose input is run and whose output is expected.

#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

// What is typed, and everything the console writes in answer up to the
// point where it waits for input again.
struct Step {
    std::string typed;
    std::string answer;
};

// A session as typed (input) and as answered (output), in step order.
struct Script {
    std::string input;
    std::string output;

    Script() = default;
    Script(std::initializer_list<Step> steps) { add(steps); }
    explicit Script(const std::vector<Step>& steps) { add(steps); }

    Script& add(const Step& step) {
        input += step.typed;
        output += step.answer;
        return *this;
    }
    template <typename Steps>
    Script& add(const Steps& steps) {
        for (const Step& step : steps)
            add(step);
        return *this;
    }
};

}  // namespace testing_support

#endif
