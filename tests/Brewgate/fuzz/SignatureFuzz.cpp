// libFuzzer target: the bridge's signature language on arbitrary bytes.
// The input is split at its first NUL into parameter letters and return
// letters; both builders must return without a memory fault, with a
// well-formed result and a status from their table.

#include <brewgate/Brewgate.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

bool isSignatureStatus(int status) {
    return status == 0 || status == 5 || status == 7 || status == 9;
}

bool isReturnStatus(int status) { return isSignatureStatus(status) || status == 501; }

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The builders write trace lines for every letter; keep them off the run's output.
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0)
        dup2(devNull, STDOUT_FILENO);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string letters = input.substr(0, split);
    const std::string returnLetters = split == std::string::npos ? "" : input.substr(split + 1);
    const std::string returnText = returnLetters.substr(0, returnLetters.find('\0'));

    int status = 0;
    int arrayForm = -1;
    int count = -1;
    std::unique_ptr<char[]> descriptor(Brewgate::createSignature(
        status, letters.c_str(), returnText.c_str(), arrayForm, count, "fuzz/Target", "run"));
    check(descriptor != nullptr);
    check(isSignatureStatus(status));
    check(arrayForm == Brewgate::NO || arrayForm == Brewgate::YES);
    check(count >= 0 && static_cast<std::size_t>(count) <= letters.size());
    const std::size_t length = std::strlen(descriptor.get());
    check(descriptor[0] == '(' && length >= 2);

    status = 0;
    std::unique_ptr<char[]> returnType(
        Brewgate::createReturnType(status, returnText.c_str(), "fuzz/Target", "run"));
    check(isReturnStatus(status));
    check((returnType != nullptr) == (status == 0));
    return 0;
}
