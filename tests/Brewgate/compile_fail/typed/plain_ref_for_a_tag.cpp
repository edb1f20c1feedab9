// Refused: a plain Ref where a parameter of a declared class is wanted (cast<Tag> asks the VM first)
// Expect: cannot +convert +.+const brewgate::Ref.+to +.+const List&
#include <brewgate/Typed.h>

BREWGATE_JAVA_CLASS(List, "java/util/List");

void snippet(const brewgate::Ref& object) { brewgate::Method<int(List)> m("C", "m"); m(object, object); }
