/*
 * Turns the animations of a bank into name and index pairs for a header; an entry named "-" is
 * skipped but still uses up its index, so the ids can have gaps.
 */
#include "CelpackAnimNames.h"

namespace celpack
{

bool CelpackAnimNames::Collect(const Bank& bank, const std::string& manifestPath,
                               std::vector<toolfiles::NamedId>& out, std::string& error)
{
	out.clear();
	for (std::size_t i = 0; i < bank.anims.size(); ++i)
	{
		const AnimEntry& a = bank.anims[i];
		if (a.name == "-")
			continue;
		if (!toolfiles::IsIdName(a.name))
		{
			error = manifestPath + ":" + std::to_string(a.line) + ": anim name '" + a.name +
			        "' is not a usable C name for the header";
			out.clear();
			return false;
		}
		out.push_back({a.name, static_cast<long>(i)});
	}
	return true;
}

} // namespace celpack
