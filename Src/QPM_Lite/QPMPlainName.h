#pragma once
// Names and codes that come from outside become file names and URL values:
// they must be plain (A-Z a-z 0-9 . _ -, no leading dot) to be used at all.
#include <string_view>

inline bool IsPlainName(std::string_view name)
{
	if (name.empty() || name.front() == '.')
		return false;
	for (char c : name)
	{
		const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
		                c == '.' || c == '_' || c == '-';
		if (!ok)
			return false;
	}
	return true;
}
