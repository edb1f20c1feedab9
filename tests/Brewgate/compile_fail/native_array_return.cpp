// Refused: an int array as return letters
// Expect: ReturnLetters<std::integer_sequence<char, '.', 'I'>, false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("[I"), static_cast<jintArray (*)(JNIEnv*, jclass, jint)>(nullptr));
}
