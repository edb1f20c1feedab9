// Pairs of functions that must compile to the same instructions: a checked
// call or registration and the plain one it wraps, with the arguments
// already of the types the letters read (the function cast to void*). The
// checked form costs nothing at run time.
#include <brewgate/Brewgate.h>

#include <string>

jint checkedCall(Brewgate* bridge, int& status) {
    return bridge->callStaticI(status, "java/lang/Math", "max", BREWGATE_LETTERS("IL"), 3, 7);
}

jint plainCall(Brewgate* bridge, int& status) {
    return bridge->callStaticI(status, "java/lang/Math", "max", "IL", 3, jlong{7});
}

char* checkedText(Brewgate* bridge, int& status, const std::string& text) {
    return bridge->callStaticNg(status, "java/lang/String", "valueOf", BREWGATE_LETTERS("NgD"), text, 2);
}

char* plainText(Brewgate* bridge, int& status, const std::string& text) {
    return bridge->callStaticNg(status, "java/lang/String", "valueOf", "NgD", text.c_str(), 2.0);
}

jint JNICALL hostSum(JNIEnv*, jclass, jint a, jint b);

int checkedRegistration(Brewgate* bridge) {
    return bridge->registerFunction("pkg/Target", "sum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &hostSum);
}

int plainRegistration(Brewgate* bridge) {
    return bridge->registerFunction("pkg/Target", "sum", "II", "I", reinterpret_cast<void*>(&hostSum));
}
