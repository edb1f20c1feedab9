// Refused: a jstring parameter of a Method value (a text type or a class tag names a String)
// Expect: JavaTypeOf<_jstring., void>.*names no Java type
#include <brewgate/Typed.h>

void snippet() { brewgate::Method<void(jstring)>("C", "m"); }
