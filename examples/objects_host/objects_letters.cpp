// Objects Java hands back, through the letters: a Path built from native texts,
// walked through its Iterator, and an exception Java threw, taken as text.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include <cstdio>

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);
    Brewgate::debugLines = Brewgate::NO;  // no "VENK::" lines
    auto* bridge = new Brewgate();
    int status = 0;

    // A Path of three names, from a native text and a String[] of native texts (Nag).
    const char* more[] = {"zwei", "drei"};
    brewgate::LocalRef<jobject> path = brewgate::localRef(*bridge,
        bridge->callStaticAs(status, "java/nio/file/Paths", "get", BREWGATE_LETTERS("Jjava/nio/file/Path;"),
                             BREWGATE_LETTERS("NgNag"), "eins", 2, more));

    {   // Walk its names: the Path and its Iterator are objects Java handed back.
        Brewgate names(path.get());
        Brewgate iterator(brewgate::localRef(*bridge,
            names.callObjectAs(status, "iterator", BREWGATE_LETTERS("Jjava/util/Iterator;"), BREWGATE_LETTERS(""))).get());
        std::printf("walked:");
        while (iterator.callObjectZ(status, "hasNext", BREWGATE_LETTERS(""))) {
            brewgate::LocalRef<jobject> next = brewgate::localRef(*bridge, iterator.callObjectJ(status, "next", BREWGATE_LETTERS("")));
            brewgate::NativeString name(bridge->callStaticNg(status, "java/lang/String", "valueOf",
                                                             BREWGATE_LETTERS("Jjava/lang/Object;"), next.get()));
            std::printf(" %s", name.get());
        }
        std::printf("\n");
    }

    // Java throws: the exception is pending until taken.
    bridge->callStaticI(status, "java/lang/Integer", "parseInt", BREWGATE_LETTERS("Ng"), "x");
    brewgate::NativeString thrown(bridge->takeException(status));
    std::printf("taken: %s\n", thrown ? thrown.get() : "nothing");

    path.reset(nullptr);
    delete bridge;
    return status;
}
