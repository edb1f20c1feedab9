// Refused: a jdoubleArray for an int array
// Expect: ArgumentType<1, std::integer_sequence<char, '.', 'I'>, _jdoubleArray., false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStatic(status, "C", "m", BREWGATE_LETTERS("[I"), jdoubleArray{});
}
