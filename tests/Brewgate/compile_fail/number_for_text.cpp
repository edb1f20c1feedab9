// Refused: an int for Ng
// Expect: ArgumentType<1, std::integer_sequence<char, 'N', 'g'>, int, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("Ng"), 3);
}
