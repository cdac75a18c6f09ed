// Reads the input as each of the catalog's bundle resources: the container
// and its string pack, the identity, the demo data and a demo size list.
#include "QPM_Lite/QPMDemoData.h"
#include "QPM_Lite/QPMIdentity.h"
#include "QPM_Lite/QPMResLib.h"
#include "QPM_Lite/QPMcStr.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::span<const uint8_t> bytes(data, size);
	if (const auto lib = QPMResLib::Open(bytes))
		for (int i = -1; i <= lib->BlobCount(); ++i)
			if (lib->ReadFile(i).size() != lib->GetSize(i))
				std::abort();
	for (int language = 0; language < 6; ++language)
		if (QPMcStr::LoadTexts(bytes, language))
			for (int n = -1; n <= 51; ++n)
				QPMcStr::GetNSString(n);
	QPMcStr::Free();
	QPMIdentity::Parse(bytes, 1);
	QPMDemoData::Parse(bytes, 2);
	QPMDemoData::SizeListMatches(std::string_view(reinterpret_cast<const char*>(data), size), "EN", 12345);
	return 0;
}
