#include "QPM_Lite/QPMTextWrap.h"

#include <string_view>

namespace
{
// Characters set without spaces, so a line may break beside each of them.
bool BreaksPerCharacter(wchar_t c)
{
	return (c >= 0x2E80 && c <= 0x9FFF)     // CJK radicals, punctuation, kana, ideographs
	       || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
	       || (c >= 0xFF00 && c <= 0xFFEF); // full- and half-width forms
}

// Marks that never start a line: they stay with the character before them.
bool ClosesLine(wchar_t c)
{
	static constexpr std::wstring_view kClosing =
	    L"、。，．！？）」』】〉》〕ー…・：；ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
	return kClosing.find(c) != std::wstring_view::npos;
}

bool IsSpace(wchar_t c)
{
	return c == L' ' || c == L'\t' || c == 0x3000;
}

// The pieces of one paragraph a line can break between: words (with their
// closing marks) and single characters of scripts without spaces; runs of
// spaces are pieces of their own.
std::vector<std::wstring> Pieces(const std::wstring& paragraph)
{
	std::vector<std::wstring> pieces;
	for (size_t i = 0; i < paragraph.size();)
	{
		const wchar_t c = paragraph[i];
		size_t end = i + 1;
		if (IsSpace(c))
			while (end < paragraph.size() && IsSpace(paragraph[end]))
				++end;
		else if (!BreaksPerCharacter(c))
			while (end < paragraph.size() && !IsSpace(paragraph[end]) && !BreaksPerCharacter(paragraph[end]))
				++end;
		while (end < paragraph.size() && ClosesLine(paragraph[end]))
			++end;
		pieces.push_back(paragraph.substr(i, end - i));
		i = end;
	}
	return pieces;
}

void WrapParagraph(const std::wstring& paragraph, int width, const QPMTextMeasure& measure,
                   std::vector<std::wstring>& lines)
{
	std::wstring line;
	const auto flush = [&]
	{
		while (!line.empty() && IsSpace(line.back()))
			line.pop_back();
		lines.push_back(line);
		line.clear();
	};
	for (const std::wstring& piece : Pieces(paragraph))
	{
		if (IsSpace(piece[0]))
		{
			// Spaces never start a wrapped line.
			if (!line.empty())
				line += piece;
			continue;
		}
		if (measure(line + piece) <= width)
		{
			line += piece;
			continue;
		}
		if (measure(piece) <= width)
		{
			if (!line.empty())
				flush();
			line = piece;
			continue;
		}
		// A word wider than a line goes on from where the line is and is cut
		// between its characters.
		for (wchar_t c : piece)
		{
			if (!line.empty() && measure(line + c) > width)
				flush();
			line += c;
		}
	}
	flush();
}
} // namespace

std::vector<std::wstring> QPMWrapText(const std::wstring& text, int width, const QPMTextMeasure& measure)
{
	std::vector<std::wstring> lines;
	if (text.empty())
		return lines;
	size_t start = 0;
	while (true)
	{
		const size_t end = text.find(L'\n', start);
		std::wstring paragraph =
		    text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
		if (!paragraph.empty() && paragraph.back() == L'\r')
			paragraph.pop_back();
		WrapParagraph(paragraph, width, measure, lines);
		if (end == std::wstring::npos)
			break;
		start = end + 1;
	}
	while (!lines.empty() && lines.back().empty())
		lines.pop_back();
	return lines;
}
