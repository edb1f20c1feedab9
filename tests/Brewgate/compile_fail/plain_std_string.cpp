// Refused: a std::string through a plain call
// Expect: PlainArgument<2, std::__cxx11::basic_string<char>, false>.*c_str
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", "INg", 1, std::string("x"));
}
