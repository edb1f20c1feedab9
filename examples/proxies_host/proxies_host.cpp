// proxies_host: Java's ArrayList and Integer as the C++ classes that
// brewgate-proxies generates. Writes "proxies_host: [7, 8] 15" and exits
// with 0.

#include <brewgate_proxies.hpp>

#include <brewgate/JVMHandler.h>

#include <cstdio>

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler vm("proxies_host");
    try {
        java::util::ArrayList list = java::util::ArrayList::make();
        list.add(java::lang::Integer::valueOf(7));
        list.add(java::lang::Integer::valueOf(8));
        int sum = 0;
        for (const brewgate::Ref& item : list)
            sum += brewgate::cast<java::lang::Integer>(item).intValue();
        std::fprintf(stderr, "proxies_host: %s %d\n", list.toString().c_str(), sum);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "proxies_host: %s\n", failure.what());
        return 1;
    }
    return 0;
}
