#pragma once
// Error lines the player or developer must see (start-up failures, script
// errors): to the engine's logger when one is installed, else to stderr.
void LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
