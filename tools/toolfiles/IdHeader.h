#pragma once

// The generated headers of named ids the build tools write for the game's
// code: one enumeration of name = number pairs inside a namespace.
#include <string>
#include <vector>

namespace toolfiles
{
struct NamedId
{
	std::string name;
	long id = 0;
};

// A name the header can declare: a C identifier that is no keyword and
// does not begin with an underscore (those are the compiler's).
bool IsIdName(const std::string& name);

// The header's text. origin names the source in the header's comment.
std::string IdHeaderText(const std::string& nameSpace, const std::string& origin,
                         const std::vector<NamedId>& ids);
} // namespace toolfiles
