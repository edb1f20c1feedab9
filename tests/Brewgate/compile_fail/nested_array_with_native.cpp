// Refused: a two-dimensional array beside a native letter
// Expect: LettersRefused<std::integer_sequence<char, '.', '.', 'I'>, 1, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("[[INi"), jobjectArray{}, 1);
}
