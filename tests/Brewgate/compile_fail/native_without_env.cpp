// Refused: no JNIEnv* first
// Expect: FirstParameter<_jclass., false>
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    bridge->registerFunction("C", "m", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("I"), static_cast<jint (*)(jclass, jint)>(nullptr));
}
