#pragma once
// Breaks a text into lines no wider than a width, measured by the caller (a
// font's real widths): at spaces between words, between any two Japanese or
// Chinese characters (closing marks stay with the character before them), at
// line feeds, and inside a word only when the word alone is too wide.
#include <functional>
#include <string>
#include <vector>

// The width in pixels a line is drawn at.
using QPMTextMeasure = std::function<int(const std::wstring&)>;

std::vector<std::wstring> QPMWrapText(const std::wstring& text, int width, const QPMTextMeasure& measure);
