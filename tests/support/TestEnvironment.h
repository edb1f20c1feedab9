#ifndef TESTS_SUPPORT_TESTENVIRONMENT_H
#define TESTS_SUPPORT_TESTENVIRONMENT_H

// What a test sets up around itself, the same on Linux and Windows.

#include <string>

namespace testing_support {

// Sets the time zone (TZ) of this process and of the programs it starts.
// zone is a POSIX TZ value; the Windows runtime reads only its name and
// offset ("UTC", "CET-1CEST") and puts summer time by the US rules.
void useTimeZone(const std::string& zone);

// A new empty directory in the system's temporary directory, its name
// starting with stem.
std::string makeScratchDirectory(const std::string& stem);

}  // namespace testing_support

#endif
