/*
 * Decides whether a service's answer is an address that may be opened. ParseLinkAnswer checks the
 * encoding, looks for the refusal word, trims the text and hands it to IsOpenableWebAddress. A
 * failed check leaves the answer Invalid with an empty url.
 */
#include "Online/LinkAnswer.h"

#include <cstdint>

namespace
{
bool IsValidUtf8(std::string_view s)
{
	size_t i = 0;
	while (i < s.size())
	{
		const auto c = uint8_t(s[i]);
		// The lead byte's top bits give the number of continuation bytes, and 9 marks a byte that
		// cannot lead: 0xC3 >> 5 is 6, so one more byte must follow.
		size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : 9;
		// i + extra is the sequence's last index, so a sequence cut off by the end is refused.
		if (extra == 9 || i + extra >= s.size())
			return false;
		for (size_t k = 1; k <= extra; ++k)
			if ((uint8_t(s[i + k]) >> 6) != 0x2)
				return false;
		i += extra + 1;
	}
	return true;
}

// Only s is folded to lower case, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
	if (s.size() < prefix.size())
		return false;
	for (size_t i = 0; i < prefix.size(); ++i)
	{
		char c = s[i];
		if (c >= 'A' && c <= 'Z')
			c = char(c - 'A' + 'a');
		if (c != prefix[i])
			return false;
	}
	return true;
}

constexpr size_t kMaxUrlLength = 2048;
} // namespace

bool IsOpenableWebAddress(std::string_view url)
{
	if (url.empty() || url.size() > kMaxUrlLength)
		return false;
	for (char c : url)
		if (uint8_t(c) <= 0x20 || uint8_t(c) >= 0x7f)
			return false;
	size_t rest = 0;
	if (StartsWithNoCase(url, "http://"))
		rest = 7;
	else if (StartsWithNoCase(url, "https://"))
		rest = 8;
	else
		return false;
	// A host must follow the scheme.
	return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

LinkAnswer ParseLinkAnswer(std::string_view body)
{
	LinkAnswer answer;
	if (!IsValidUtf8(body))
		return answer;
	// Tested before the address, so a body holding both counts as Sorry.
	if (body.find("Sorry") != std::string_view::npos)
	{
		answer.kind = LinkAnswer::Sorry;
		return answer;
	}
	// The service's text may end in a line break.
	const char* space = " \t\r\n";
	const size_t first = body.find_first_not_of(space);
	if (first == std::string_view::npos)
		return answer;
	// The + 1 counts both ends: in " ab\n" first is 1 and the last is 2, which gives 2 characters.
	const std::string_view text = body.substr(first, body.find_last_not_of(space) - first + 1);
	if (!IsOpenableWebAddress(text))
		return answer;
	answer.kind = LinkAnswer::Open;
	answer.url = std::string(text);
	return answer;
}
