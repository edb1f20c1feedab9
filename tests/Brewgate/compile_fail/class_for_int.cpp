// Refused: a std::string for I
// Expect: ArgumentType<1, std::integer_sequence<char, 'I'>, std::__cxx11::basic_string<char>, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("I"), std::string("1"));
}
