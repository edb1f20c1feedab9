// Refused: the letters Nx
// Expect: LettersRefused<std::integer_sequence<char, 'N', 'x'>, 1, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("Nx"), 1);
}
