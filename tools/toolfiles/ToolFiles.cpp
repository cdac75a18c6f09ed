/*
 * Reads and writes whole files in binary mode, so line endings and zero bytes pass through
 * unchanged.
 */
#include "ToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace toolfiles
{

bool ReadWholeFile(const std::string& path, std::string& out)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return false;
	std::ostringstream s;
	s << in.rdbuf();
	out = s.str();
	return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes)
{
	const std::string tmp = path + ".tmp";
	{
		std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
		if (!out)
			return false;
		out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
		// Closing flushes buffered bytes, so a write error that appears only now is still caught
		// before the rename replaces the target.
		out.close();
		if (!out)
		{
			std::remove(tmp.c_str());
			return false;
		}
	}
	std::error_code ec;
	std::filesystem::rename(tmp, path, ec);
	if (ec)
		std::remove(tmp.c_str());
	return !ec;
}

} // namespace toolfiles
