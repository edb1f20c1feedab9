// Refused: a double for I
// Expect: ArgumentType<1, std::integer_sequence<char, 'I'>, double, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("II"), 3.5, 7);
}
