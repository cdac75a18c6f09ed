// stringtable: writes a game string table ("menustr_XX.bin") from a readable
// text source, or the header of named string ids from a names file.
//   stringtable SOURCE.txt OUTPUT.bin [--count N]
//   stringtable --names NAMES.txt HEADER.h [--count N]
#include "IdHeader.h"
#include "StringTable.h"
#include "ToolFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{
int usage(const char* self)
{
	std::fprintf(stderr,
	             "usage: %s SOURCE.txt OUTPUT.bin [--count N]\n"
	             "       %s --names NAMES.txt HEADER.h [--count N]\n",
	             self, self);
	return 2;
}

// Turns "line N: what" into "FILE:N: what".
int reportAt(const char* file, const std::string& error)
{
	std::fprintf(stderr, "%s:%s\n", file, error.c_str() + 5);
	return 1;
}
} // namespace

int main(int argc, char** argv)
{
	const bool names = argc > 1 && std::strcmp(argv[1], "--names") == 0;
	const int first = names ? 2 : 1;
	const int rest = argc - first;
	if (rest != 2 && !(rest == 4 && std::strcmp(argv[first + 2], "--count") == 0))
		return usage(argv[0]);
	const char* source = argv[first];
	const char* output = argv[first + 1];
	long count = -1;
	if (rest == 4)
	{
		char* end = nullptr;
		count = std::strtol(argv[first + 3], &end, 10);
		if (*end != 0 || count < 0 || count > 32768)
		{
			std::fprintf(stderr, "stringtable: bad count \"%s\"\n", argv[first + 3]);
			return 2;
		}
	}
	std::string text;
	if (!toolfiles::ReadWholeFile(source, text))
	{
		std::fprintf(stderr, "stringtable: cannot read %s\n", source);
		return 1;
	}
	std::string bytes;
	if (names)
	{
		const stringtable::NamesResult parsed = stringtable::parseNames(text, count);
		if (!parsed.ok)
			return reportAt(source, parsed.error);
		bytes = toolfiles::IdHeaderText("MenuText", std::filesystem::path(source).filename().string(),
		                                parsed.names);
	}
	else
	{
		const stringtable::ParseResult parsed = stringtable::parseSource(text, count);
		if (!parsed.ok)
			return reportAt(source, parsed.error);
		bytes = stringtable::encodeTable(parsed.strings);
	}
	if (!toolfiles::ReplaceFile(output, bytes))
	{
		std::fprintf(stderr, "stringtable: cannot write %s\n", output);
		return 1;
	}
	return 0;
}
