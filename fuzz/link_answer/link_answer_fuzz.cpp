// Reads the input as the redirect service's answer to a link request; an
// address it accepts must be one the desktop opener accepts too.
#include "Online/LinkAnswer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const LinkAnswer a = ParseLinkAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
	if (a.kind == LinkAnswer::Open && !IsOpenableWebAddress(a.url))
		std::abort();
	return 0;
}
