// A program that neither reads its input nor prints nor ends: the session
// runners must stop it at their time limit.
#include <chrono>
#include <thread>

int main() {
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
