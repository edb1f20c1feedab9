// Objects Java hands back, as the C++ classes brewgate-proxies generates
// (built by the tests, which generate them: tests/Proxies/CMakeLists.txt):
// a Path built from native texts, walked with a range-based for, and an
// exception Java threw, caught.

#include <brewgate_proxies.hpp>

#include <brewgate/JVMHandler.h>

#include <cstdio>

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler vm("objects_generated");  // the first handler starts the VM; its end ends it
    {
        // A Path of three names: Paths.get(String, String...).
        auto path = java::nio::file::Paths::get("eins", {"zwei", "drei"});

        // Walk its names: a Path is Iterable.
        std::printf("walked:");
        for (const brewgate::Ref& name : path)
            std::printf(" %s", brewgate::call<std::string>(name, "toString").c_str());
        std::printf("\n");

        // Java throws: a C++ exception that holds the throwable.
        try {
            java::lang::Integer::parseInt("x");
        } catch (const brewgate::JavaException& thrown) {
            std::printf("taken: %s\n", thrown.what());
        }
    }  // the references go before the VM does
    return 0;
}
