// Refused: one letter, two arguments
// Expect: ArgumentCount<1, 2>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->callStaticI(status, "C", "m", BREWGATE_LETTERS("I"), 1, 2);
}
