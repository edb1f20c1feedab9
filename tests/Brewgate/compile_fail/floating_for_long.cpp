// Refused: a double for L
// Expect: ArgumentType<1, std::integer_sequence<char, 'L'>, double, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticL(status, "C", "m", BREWGATE_LETTERS("L"), 2.5);
}
