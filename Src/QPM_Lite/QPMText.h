#pragma once
// Text of files from outside: UTF-16 after a byte-order mark, else UTF-8
// (a byte that is not UTF-8 stands for itself).
#include <cstdint>
#include <span>
#include <string>

std::wstring QPMDecodeText(std::span<const uint8_t> bytes);
// UTF-8 of a text; what has no UTF-8 form (a lone surrogate) becomes "?".
std::string QPMEncodeText(const std::wstring& text);
