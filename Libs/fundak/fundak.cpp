/*
 * Reads an INI-style settings file into a map of sections and answers lookups from it. fundakSetup
 * feeds each line to parseLine, which keeps the current section between calls, and the getters go
 * through lookUp. Returned strings point into the map, so they hold only until the next
 * fundakSetup or fundakCleanup.
 */
#include "fundak.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

using Section = std::map<std::string, std::string>;
std::map<std::string, Section> settings;

std::string trimmed(const std::string& text) {
    // '\r' counts as a blank, so a file with CRLF line ends trims like one with LF.
    const char* blanks = " \t\r";
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Parses one line into the current section; false when it is malformed.
// A NUL byte makes a line malformed: the getters hand out C strings, which
// would end at it, showing a value that is neither whole nor trimmed.
bool parseLine(const std::string& raw, std::string& section,
               std::map<std::string, Section>& into) {
    if (raw.find('\0') != std::string::npos)
        return false;
    std::string line = trimmed(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#')
        return true;
    // "[name" without "]" is malformed and keeps the current section; "[ ]" sets the section to ""
    // and reports the line malformed.
    if (line[0] == '[') {
        if (line.back() != ']')
            return false;
        section = trimmed(line.substr(1, line.size() - 2));
        return !section.empty();
    }
    // Only the first '=' splits, so "a = b = c" sets a to "b = c". A key set twice keeps its last
    // value, and an empty value is kept.
    std::string::size_type equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    std::string key = trimmed(line.substr(0, equals));
    if (key.empty())
        return false;
    into[section][key] = trimmed(line.substr(equals + 1));
    return true;
}

const std::string* lookUp(const char* section, const char* key) {
    // A null section looks in "", and a null key finds nothing.
    auto found = settings.find(section ? section : "");
    if (found == settings.end() || key == nullptr)
        return nullptr;
    auto value = found->second.find(key);
    return value == found->second.end() ? nullptr : &value->second;
}

}  // namespace

char* adjustOptionText(char* text) {
    if (text == nullptr)
        return text;
    for (char* c = text; *c != '\0'; ++c) {
        if (*c == ';')
            *c = ':';
        else if (*c == '\\')
            *c = '/';
    }
    return text;
}

int fundakSetup(const char* iniFile) {
    // The map is cleared before the file is opened, so a file that cannot be opened leaves nothing
    // loaded.
    settings.clear();
    if (iniFile == nullptr)
        return 0;
    std::ifstream file(iniFile);
    if (!file)
        return 0;
    std::string line;
    std::string section;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!parseLine(line, section, settings))
            std::cerr << "fundak: " << iniFile << ":" << number
                      << ": malformed line skipped" << std::endl;
    }
    return 1;
}

void fundakCleanup() { settings.clear(); }

const char* fundakString(const char* section, const char* key, const char* fallback) {
    const std::string* value = lookUp(section, key);
    return value ? value->c_str() : fallback;
}

int fundakInt(const char* section, const char* key, int fallback) {
    const std::string* value = lookUp(section, key);
    if (value == nullptr || value->empty())
        return fallback;
    char* end = nullptr;
    errno = 0;
    long number = std::strtol(value->c_str(), &end, 10);
    // strtol must use the whole value: "0x10" stops at 'x' and "12abc" at 'a', and both give
    // fallback. So does a number beyond long (errno) or beyond int.
    if (*end != '\0' || errno != 0 || number < INT_MIN || number > INT_MAX)
        return fallback;
    return static_cast<int>(number);
}

double fundakDouble(const char* section, const char* key, double fallback) {
    const std::string* value = lookUp(section, key);
    if (value == nullptr || value->empty())
        return fallback;
    char* end = nullptr;
    errno = 0;
    double number = std::strtod(value->c_str(), &end);
    // strtod sets errno when the value is out of range, so such a value gives fallback.
    if (*end != '\0' || errno != 0)
        return fallback;
    return number;
}
