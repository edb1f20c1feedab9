/*
 * Sets TZ and calls tzset so this process's C runtime rereads it, while started programs inherit
 * the environment. makeScratchDirectory draws random names in the temporary directory, up to 100
 * tries.
 */
#include "TestEnvironment.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace testing_support {

void useTimeZone(const std::string& zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone.c_str());
    _tzset();
#else
    setenv("TZ", zone.c_str(), 1);
    tzset();
#endif
}

std::string makeScratchDirectory(const std::string& stem) {
    namespace fs = std::filesystem;
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path temporary = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path directory = temporary / (stem + "-" + std::to_string(random() % 1000000000));
        // False means the name already exists, so another is drawn.
        if (fs::create_directory(directory))
            return directory.string();
    }
    throw std::runtime_error("cannot make a scratch directory in " + temporary.string());
}

}  // namespace testing_support
