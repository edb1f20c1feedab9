// Refused: two letters, one argument
// Expect: ArgumentCount<2, 1>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("II"), 3);
}
