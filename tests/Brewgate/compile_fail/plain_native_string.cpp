// Refused: a NativeString through a plain call
// Expect: PlainArgument<1, std::unique_ptr<char ..>, false>.*get
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticNg(status, "C", "m", "Ng", brewgate::NativeString());
}
