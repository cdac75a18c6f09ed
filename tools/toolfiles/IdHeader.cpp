/*
 * Decides which names may go into a generated header and builds that header's text. IdHeaderText
 * writes names as they are given, so callers need to pass them through IsIdName first, as
 * parseNames does.
 */
#include "IdHeader.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace toolfiles
{
namespace
{
// Words a name may not be: C and C++ keywords that fit the identifier shape.
constexpr std::string_view kKeywords[] = {
    "alignas", "alignof",   "and",      "asm",      "auto",      "bool",     "break",    "case",
    "catch",   "char",      "class",    "const",    "constexpr", "continue", "default",  "delete",
    "do",      "double",    "else",     "enum",     "explicit",  "export",   "extern",   "false",
    "float",   "for",       "friend",   "goto",     "if",        "inline",   "int",      "long",
    "mutable", "namespace", "new",      "noexcept", "not",       "nullptr",  "operator", "or",
    "private", "protected", "public",   "register", "return",    "short",    "signed",   "sizeof",
    "static",  "struct",    "switch",   "template", "this",      "throw",    "true",     "try",
    "typedef", "union",     "unsigned", "using",    "virtual",   "void"};

// Compares against ASCII ranges, so the result does not depend on the locale and bytes of
// multi-byte UTF-8 characters are refused.
bool IsLetter(char c)
{
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
} // namespace

bool IsIdName(const std::string& name)
{
	// The empty test must come first. The underscore needs its own test because IsLetter accepts
	// it, as it may appear later in a name.
	if (name.empty() || name[0] == '_' || !IsLetter(name[0]))
		return false;
	if (!std::all_of(name.begin(), name.end(), [](char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }))
		return false;
	// The comparison is case-sensitive: "delete" is refused, "Delete" passes.
	return std::find(std::begin(kKeywords), std::end(kKeywords), name) == std::end(kKeywords);
}

std::string IdHeaderText(const std::string& nameSpace, const std::string& origin,
                         const std::vector<NamedId>& ids)
{
	std::string out =
	    "#pragma once\n// Written by the build from " + origin + "; edit that file, not this one.\n";
	out += "namespace " + nameSpace + "\n{\nenum : int\n{\n";
	// The comma after the last entry is valid in an enum.
	for (const NamedId& id : ids)
		out += "\t" + id.name + " = " + std::to_string(id.id) + ",\n";
	out += "};\n} // namespace " + nameSpace + "\n";
	return out;
}
} // namespace toolfiles
