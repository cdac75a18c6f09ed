#pragma once

// The game's own wide-text formatter (printf conversions c s d i u o x X p n %
// with flags, width and precision). Output is cut to the buffer's capacity.
#include <cstdarg>

// Answers the characters written; a 0 always follows them when capacity > 0.
int MQ_vsprintf(wchar_t* buffer, int capacity, const wchar_t* format, va_list args);
int MQ_sprintf(wchar_t* buffer, int capacity, const wchar_t* format, ...);
