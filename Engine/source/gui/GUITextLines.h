#pragma once

// Line endings in the texts the GUI breaks into lines.
#include <string>

namespace zov::gui
{
// True where text[i] ends a line ("\r\n", "\r" or "\n"); the "\n" of a "\r\n"
// pair is taken out of the text so that the pair ends one line.
inline bool consumeLineBreak(std::wstring& text, size_t i)
{
	if (text[i] == L'\r')
	{
		if (i + 1 < text.size() && text[i + 1] == L'\n')
			text.erase(i + 1, 1);
		return true;
	}
	return text[i] == L'\n';
}
} // namespace zov::gui
