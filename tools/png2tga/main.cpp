// png2tga INPUT.png OUTPUT.tga
#include "PngToTga.h"
#include "ToolFiles.h"

#include <cstdio>

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: png2tga INPUT.png OUTPUT.tga\n");
		return 2;
	}
	std::string png, tga, error;
	if (!toolfiles::ReadWholeFile(argv[1], png))
	{
		std::fprintf(stderr, "%s: cannot read\n", argv[1]);
		return 1;
	}
	if (!png2tga::Convert(png, tga, error))
	{
		std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
		return 1;
	}
	// The output is written only after the conversion has succeeded in memory, so an unreadable or
	// refused input leaves an existing OUTPUT.tga as it was.
	if (!toolfiles::ReplaceFile(argv[2], tga))
	{
		std::fprintf(stderr, "%s: cannot write\n", argv[2]);
		return 1;
	}
	return 0;
}
