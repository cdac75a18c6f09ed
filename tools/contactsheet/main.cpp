// contactsheet -I IMAGE_DIR MANIFEST OUTPUT.png
#include "CelpackManifest.h"
#include "ContactSheet.h"
#include "ToolFiles.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
	// The order is fixed: -I first, then its folder, the manifest and the output.
	if (argc != 5 || std::string(argv[1]) != "-I")
	{
		std::fprintf(stderr, "usage: contactsheet -I IMAGE_DIR MANIFEST OUTPUT.png\n");
		return 2;
	}
	const std::string manifest = argv[3];
	std::string text, error;
	if (!toolfiles::ReadWholeFile(manifest, text))
	{
		std::fprintf(stderr, "%s: cannot read\n", manifest.c_str());
		return 1;
	}
	celpack::Bank bank;
	std::vector<contactsheet::Rgba> images;
	// Parse has to succeed first, since LoadImages walks the image list it fills; whichever fails
	// leaves its message in error.
	if (!celpack::CelpackManifest::Parse(text, manifest, bank, error) ||
	    !contactsheet::ContactSheet::LoadImages(bank, argv[2], images, error))
	{
		std::fprintf(stderr, "%s\n", error.c_str());
		return 1;
	}
	// Ten is an upper limit: Compose uses fewer columns when there are fewer animations.
	const contactsheet::Rgba sheet = contactsheet::ContactSheet::Compose(bank, images, 10);
	if (!contactsheet::ContactSheet::WritePng(sheet, argv[4], error))
	{
		std::fprintf(stderr, "%s\n", error.c_str());
		return 1;
	}
	return 0;
}
