// Objects Java hands back, held as C++ values: a Path built from native
// texts, walked through its Iterator, and an exception Java threw, caught.

#include <brewgate/JVMHandler.h>
#include <brewgate/Typed.h>

#include <cstdio>
#include <string>
#include <vector>

BREWGATE_JAVA_CLASS(Path, "java/nio/file/Path");
BREWGATE_JAVA_CLASS(Iterator, "java/util/Iterator");

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler vm("objects_host");  // the first handler starts the VM; its end ends it
    {
        // A Path of three names: Paths.get(String, String...).
        auto path = brewgate::callStatic<Path>("java/nio/file/Paths", "get", "eins",
                                               std::vector<std::string>{"zwei", "drei"});

        // Walk its names: the Path and its Iterator are objects Java handed back.
        std::printf("walked:");
        auto names = brewgate::call<Iterator>(path, "iterator");
        while (brewgate::call<bool>(names, "hasNext")) {
            auto name = brewgate::call<brewgate::Ref>(names, "next");
            std::printf(" %s", brewgate::call<std::string>(name, "toString").c_str());
        }
        std::printf("\n");

        // Java throws: a C++ exception that holds the throwable.
        try {
            brewgate::callStatic<int>("java/lang/Integer", "parseInt", "x");
        } catch (const brewgate::JavaException& thrown) {
            std::printf("taken: %s\n", thrown.what());
        }
    }  // the references go before the VM does
    return 0;
}
