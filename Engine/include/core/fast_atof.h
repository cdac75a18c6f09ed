#pragma once

// The engine's float reader for numbers in text (XML values, attributes, mesh
// files). Deliberately simpler than strtof: no locale, no white space, no '+',
// no hexadecimal; integer and fraction digits wrap as unsigned 32-bit values,
// and an exponent is only recognised after a '.'.
#include "core/zovTypes.h"

namespace zov::core
{
// fast_atof_table[n] is 10 to the power -n (entry 0 is 0: a '.' without digits adds nothing).
extern const f32 fast_atof_table[16];

// Reads one number from the start of `in` into `out`; returns the first
// character not consumed (`in` itself when nothing fits; null stays null).
const char* fast_atof_move(const char* in, f32& out);

// The number at the start of `in`; 0 when none is there.
f32 fast_atof(const char* in);
} // namespace zov::core
