// Refused: a jstring second
// Expect: SecondParameter<_jstring., false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("I"), static_cast<jint (*)(JNIEnv*, jstring, jint)>(nullptr));
}
