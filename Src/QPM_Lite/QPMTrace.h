#pragma once
// The catalog's levelled diagnostics: a level shares a bit with 0x1F1 to be
// shown, as "[Debug n]" and the message on standard output.
#include <string>

void trace(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The line trace would write, or empty when the level is not shown.
std::string traceLine(int level, const std::string& message);
