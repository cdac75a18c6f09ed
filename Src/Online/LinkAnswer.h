#pragma once
// Reads the redirect service's answer to a link request: "Sorry" anywhere
// means the link is not known; otherwise the text is the address to open,
// accepted only as a plain http or https URL.
#include <string>
#include <string_view>

struct LinkAnswer
{
	enum Kind
	{
		Open,   // url holds the address to open
		Sorry,  // the service knows no link
		Invalid // not text, or not an http(s) address
	};
	Kind kind = Invalid;
	std::string url;
};

LinkAnswer ParseLinkAnswer(std::string_view body);
// True for an http:// or https:// address of printable ASCII with a host.
bool IsOpenableWebAddress(std::string_view url);
