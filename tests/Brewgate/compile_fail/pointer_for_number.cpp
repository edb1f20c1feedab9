// Refused: a text for D
// Expect: ArgumentType<2, std::integer_sequence<char, 'D'>, const char ....2., false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticD(status, "C", "m", BREWGATE_LETTERS("ID"), 1, "x");
}
