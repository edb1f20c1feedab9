// Refused: two letters, one parameter for them
// Expect: ParameterCount<4, 3>
// A parameter's position counts JNIEnv* as 1, as in the function's type.
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), static_cast<jint (*)(JNIEnv*, jclass, jint)>(nullptr));
}
