#pragma once
// The game's diagnostic print. It discards its text: the shipped game writes
// its diagnostics nowhere.
void debug_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
