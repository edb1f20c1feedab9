// Refused: an unsigned result (Java has no unsigned int)
// Expect: JavaTypeOf<unsigned int, void>.*names no Java type
#include <brewgate/Typed.h>

void snippet() { brewgate::callStatic<unsigned>("C", "m"); }
