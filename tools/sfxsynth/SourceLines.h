#pragma once
// Splits a readable source into numbered lines of blank-separated words,
// dropping comments (from a word that begins with '#') and empty lines, and formats errors as
// FILE:LINE: message.
#include <string>
#include <vector>

namespace sfxsynth
{

struct SourceLine
{
	int number = 0;                 // from 1
	bool indented = false;          // began with a blank
	std::vector<std::string> words; // at least one
};

std::vector<SourceLine> splitSource(const std::string& text);

// A parse failure: the line it refers to (0 for the whole file) and what is wrong.
struct SourceError
{
	int line = 0;
	std::string message;

	std::string format(const std::string& file) const;
};

// Reads a decimal number (no trailing characters); false when the word is not one.
bool parseNumber(const std::string& word, double& out);

} // namespace sfxsynth
