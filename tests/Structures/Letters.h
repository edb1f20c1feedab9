#ifndef TESTS_STRUCTURES_LETTERS_H
#define TESTS_STRUCTURES_LETTERS_H

// The objects a container test stores, named by letters. The containers hold
// the addresses of objects that their caller owns, so a test names those
// objects 'a' to 'z' and reads a container as the string of their names
// ("abc"); '-' stands for NULL. Each object holds its letter's place in the
// alphabet ('a' 0, 'b' 1, ...) unless a test sets another value.

#include <string>
#include <vector>

class Letters {
public:
    Letters() {
        for (int i = 0; i < count; ++i)
            objects[i] = i;
    }
    Letters(const Letters&) = delete;
    Letters& operator=(const Letters&) = delete;

    int& operator[](char name) { return objects[name - 'a']; }
    // The object's address; '-' gives NULL.
    int* at(char name) { return name == '-' ? nullptr : &objects[name - 'a']; }
    char nameOf(const int* object) const {
        return object ? static_cast<char>('a' + (object - objects)) : '-';
    }

    std::vector<int*> addresses(const std::string& names) {
        std::vector<int*> result;
        for (char name : names)
            result.push_back(at(name));
        return result;
    }
    std::string namesOf(const std::vector<int*>& addresses) const {
        std::string names;
        for (const int* address : addresses)
            names += nameOf(address);
        return names;
    }

private:
    static constexpr int count = 26;
    int objects[count];
};

#endif
