// Refused: native letters in a typed call's letters (C++ text is converted already)
// Expect: native letters \(N\.\.\.\) and unknown letters have no place here
#include <brewgate/Typed.h>

void snippet() { brewgate::callStatic<int>("C", "m", BREWGATE_LETTERS("Ng"), "text"); }
