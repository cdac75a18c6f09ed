#pragma once
// The device's preferred language code ("en", "de", ...), written as UTF-8
// into out (room for at least 16 bytes).
void GetDeviceLanguage(char* out);
