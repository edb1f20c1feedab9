#ifndef FUNDAK_H
#define FUNDAK_H

// fundak: basic services of the code base.

// Turns a class or library path written the Windows way into this
// platform's form, in place: the list separator ';' becomes ':' and every
// '\' becomes '/'. Returns text. This is the one place where option texts
// are adjusted to the platform.
char* adjustOptionText(char* text);

// Loads the settings file iniFile: "[section]" headers, "key = value" lines,
// blank lines, and comments starting with ';' or '#'. Keys before the first
// header belong to the section "". A missing file means defaults: nothing is
// loaded and nothing is written. A malformed line writes one warning naming
// the file and line number on standard error and is skipped.
// Returns 1 when the file was read, 0 when it could not be opened.
// Loading again replaces the settings loaded before.
int fundakSetup(const char* iniFile);

// Drops every loaded setting.
void fundakCleanup();

// Read access to the loaded settings; each returns fallback when the key is
// not set (or, for the numbers, when its value is not a number).
const char* fundakString(const char* section, const char* key, const char* fallback);
int fundakInt(const char* section, const char* key, int fallback);
double fundakDouble(const char* section, const char* key, double fallback);

#endif
