// stringtable: writes a game string table ("menustr_XX.bin") from a readable
// text source. Usage: stringtable SOURCE.txt OUTPUT.bin [--count N]
#include "StringTable.h"
#include "ToolFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
	if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--count") == 0))
	{
		std::fprintf(stderr, "usage: %s SOURCE.txt OUTPUT.bin [--count N]\n", argv[0]);
		return 2;
	}
	long count = -1;
	if (argc == 5)
	{
		char* end = nullptr;
		count = std::strtol(argv[4], &end, 10);
		if (*end != 0 || count < 0 || count > 32768)
		{
			std::fprintf(stderr, "stringtable: bad count \"%s\"\n", argv[4]);
			return 2;
		}
	}
	std::string text;
	if (!toolfiles::ReadWholeFile(argv[1], text))
	{
		std::fprintf(stderr, "stringtable: cannot read %s\n", argv[1]);
		return 1;
	}
	const stringtable::ParseResult parsed = stringtable::parseSource(text, count);
	if (!parsed.ok)
	{
		std::fprintf(stderr, "%s:%s\n", argv[1], parsed.error.c_str() + 5);
		return 1;
	}
	// Written beside the target and renamed, so a failed run never leaves a
	// half-written table in place of a good one.
	const std::string output = argv[2];
	const std::string temporary = output + ".tmp";
	{
		std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
		const std::string bytes = stringtable::encodeTable(parsed.strings);
		out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
		if (!out.flush())
		{
			std::fprintf(stderr, "stringtable: cannot write %s\n", temporary.c_str());
			std::remove(temporary.c_str());
			return 1;
		}
	}
	if (std::rename(temporary.c_str(), output.c_str()) != 0)
	{
		std::fprintf(stderr, "stringtable: cannot replace %s\n", output.c_str());
		std::remove(temporary.c_str());
		return 1;
	}
	return 0;
}
