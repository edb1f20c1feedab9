// Refused: a jobject for the letters JG and a semicolon in a table row
// Expect: ParameterType<3, std::integer_sequence<char, 'J', 'G', '.'>, _jobject., _jstring., false>
// A parameter's position counts JNIEnv* as 1, as in the function's type.
#include <brewgate/Brewgate.h>

#include <string>

void snippet(Brewgate* bridge, int& status) {
    (void)bridge;
    (void)status;
    brewgate::nativeFunction("m", BREWGATE_LETTERS("JG;"), BREWGATE_LETTERS("V"), static_cast<void (*)(JNIEnv*, jclass, jobject)>(nullptr));
}
