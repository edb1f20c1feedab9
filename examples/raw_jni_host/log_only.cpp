// The message log without a Java VM: one framed line into a named log.

#include <brewgate/Brewlog.h>

int main() {
    int status = 0;
    Brewlog::openTmpFile(status, "log_only.log");
    if (status != 0)
        return 1;
    Brewlog::printLn("nur das Log");
    Brewlog::closeTmpFile(status);
    return status;
}
