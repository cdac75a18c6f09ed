// Reads the input as the redirect service's answer to a link request and
// to a catalog link; an address either accepts must be one the desktop
// opener accepts too.
#include "Online/LinkAnswer.h"
#include "QPM_Lite/QPMLinkGrabber.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const LinkAnswer a = ParseLinkAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
	if (a.kind == LinkAnswer::Open && !IsOpenableWebAddress(a.url))
		std::abort();
	const std::string link =
	    QPMLinkGrabber::LinkOfAnswer(std::string(reinterpret_cast<const char*>(data), size));
	if (!link.empty() && (!IsOpenableWebAddress(link) || link.size() > QPMLinkGrabber::kMaxLink))
		std::abort();
	return 0;
}
