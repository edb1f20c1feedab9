// Refused: a class name without its semicolon
// Expect: LettersRefused<std::integer_sequence<char, 'J', 'j', 'a', 'v', 'a'.*, 2, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("IJjava/lang/Integer"), 1, nullptr);
}
