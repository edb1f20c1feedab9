// A program that prints forever and reads nothing: the session runners must
// stop it at their time limit and keep no more of its output than they cap.
#include <cstdio>
#include <cstring>

int main() {
    char block[65536];
    std::memset(block, 'y', sizeof block);
    for (;;)
        std::fwrite(block, 1, sizeof block, stdout);
}
