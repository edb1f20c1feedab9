// Refused: result letters naming an int
// Expect: ResultLetters<std::integer_sequence<char, 'I'>, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticAs(status, "C", "m", BREWGATE_LETTERS("I"), BREWGATE_LETTERS(""));
}
