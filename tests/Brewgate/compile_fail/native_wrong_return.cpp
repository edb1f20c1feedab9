// Refused: a jint returned for L
// Expect: ReturnType<std::integer_sequence<char, 'L'>, int, long int, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("L"), static_cast<jint (*)(JNIEnv*, jclass, jint)>(nullptr));
}
