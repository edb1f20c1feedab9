// Refused: a jobject for the letters JG and a semicolon
// Expect: ArgumentType<1, std::integer_sequence<char, 'J', 'G', '.'>, _jobject., false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStatic(status, "C", "m", BREWGATE_LETTERS("JG;"), jobject{});
}
