// Refused: a LocalRef through a plain call
// Expect: PlainArgument<1, brewgate::LocalRef<_jstring.>, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callObject(status, "m", "JG;", brewgate::LocalRef<jstring>(nullptr, nullptr));
}
