// Refused: the native return letters Ng
// Expect: ReturnLetters<std::integer_sequence<char, 'N', 'g'>, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("Ng"), static_cast<jstring (*)(JNIEnv*, jclass, jint)>(nullptr));
}
