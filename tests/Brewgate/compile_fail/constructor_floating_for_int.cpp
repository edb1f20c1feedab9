// Refused: a double for the constructor's I
// Expect: ArgumentType<1, std::integer_sequence<char, 'I'>, double, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    Brewgate object("C", BREWGATE_LETTERS("I"), 1.5);
}
