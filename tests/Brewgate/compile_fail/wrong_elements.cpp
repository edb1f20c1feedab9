// Refused: double elements for Nai
// Expect: ArgumentType<2, std::integer_sequence<char, 'N', 'a', 'i'>, const double., false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStatic(status, "C", "m", BREWGATE_LETTERS("Nai"), 1, static_cast<const double*>(nullptr));
}
