// Refused: a bool for Z
// Expect: ParameterType<4, std::integer_sequence<char, 'Z'>, bool, unsigned char, false>
// A parameter's position counts JNIEnv* as 1, as in the function's type.
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("IZ"), BREWGATE_LETTERS("V"), static_cast<void (*)(JNIEnv*, jclass, jint, bool)>(nullptr));
}
