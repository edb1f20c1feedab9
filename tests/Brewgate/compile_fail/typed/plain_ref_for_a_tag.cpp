// Refused: a plain Ref where a parameter of a declared class is wanted (cast<Tag> asks the VM first)
// Expect: no matching function for call to .*argument
#include <brewgate/Typed.h>

BREWGATE_JAVA_CLASS(List, "java/util/List");

void snippet(const brewgate::Ref& object) { brewgate::Method<int(List)> m("C", "m"); m(object, object); }
