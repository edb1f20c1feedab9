// Refused: a jint for L, Java's long
// Expect: ParameterType<3, std::integer_sequence<char, 'L'>, int, long int, false>
// A parameter's position counts JNIEnv* as 1, as in the function's type.
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("LI"), BREWGATE_LETTERS("I"), static_cast<jint (*)(JNIEnv*, jclass, jint, jint)>(nullptr));
}
