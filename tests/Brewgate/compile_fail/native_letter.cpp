// Refused: the native letters Ni
// Expect: NativeLetterRefused<std::integer_sequence<char, 'N', 'i'>, 2, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("INi"), BREWGATE_LETTERS("I"), static_cast<jint (*)(JNIEnv*, jclass, jint, jint)>(nullptr));
}
