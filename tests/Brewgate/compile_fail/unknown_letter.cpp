// Refused: the letter X
// Expect: LettersRefused<std::integer_sequence<char, 'X'>, 2, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("IX"), 1, 2);
}
