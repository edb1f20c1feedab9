// Refused: a plain char argument (char names no Java type; char16_t is Java's char)
// Expect: JavaTypeOf<char, void>.*names no Java type
#include <brewgate/Typed.h>

void snippet() { brewgate::callStatic<int>("C", "m", 'x'); }
