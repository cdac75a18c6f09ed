#pragma once
// The four difficulty flags that triggers and actors keep in bits 4-7 of
// their system flags, by property name.
#include <string>

// The flag's bit (0x10 "Easy" .. 0x80 "Original"), or 0 for another name.
int SysFlagBit(const std::wstring& name);
