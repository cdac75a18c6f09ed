/*
 * Mirrors the folders of a tree as real ones and links each other entry to its original.
 */
#include "LinkedCopy.h"

namespace zov::test
{
void LinkedCopy(const std::filesystem::path& from, const std::filesystem::path& to)
{
	namespace fs = std::filesystem;
	// Made absolute because a relative link would resolve from its own folder.
	const fs::path source = fs::absolute(from);
	fs::create_directories(to);
	for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source))
	{
		const fs::path target = to / fs::relative(entry.path(), source);
		if (entry.is_directory())
			fs::create_directories(target);
		else
			fs::create_symlink(entry.path(), target);
	}
}
} // namespace zov::test
