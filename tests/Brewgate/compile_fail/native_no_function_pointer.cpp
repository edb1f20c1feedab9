// Refused: nullptr for the function
// Expect: NativeFunction<std::nullptr_t, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("I"), nullptr);
}
