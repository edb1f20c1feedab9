// Refused: a std::string through the plain constructor
// Expect: PlainArgument<1, std::__cxx11::basic_string<char>, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    Brewgate object("C", "Ng", std::string("x"));
}
