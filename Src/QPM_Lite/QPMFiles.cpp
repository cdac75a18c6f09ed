/*
 * Builds the paths of the bundle and cache folders from the environment and the application path,
 * and reads and writes whole files there. Names go through GetFileName, which Find tries for both
 * folders, while reading and writing take finished paths. Failures come back as false or an empty
 * string.
 */
#include "QPM_Lite/QPMFiles.h"

#include "Common/ShellGlobals.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
std::string s_bundleFolder; // empty: beside the executable

std::string EnvValue(const char* name)
{
	const char* value = std::getenv(name);
	return value ? std::string(value) : std::string();
}

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
	// One write may take fewer bytes than asked, so the rest is offered again until none is left.
	while (size > 0)
	{
		const ssize_t n = ::write(fd, data, size);
		if (n <= 0)
			return false;
		data += n;
		size -= size_t(n);
	}
	return true;
}
} // namespace

std::string QPMFiles::CacheFolder()
{
	std::string root = EnvValue("QUILLMOTH_CACHE_DIR");
	if (root.empty())
	{
		root = EnvValue("XDG_CACHE_HOME");
		// Only an absolute XDG_CACHE_HOME counts; a relative one is passed over like an unset one,
		// and HOME decides.
		if (!root.empty() && root.front() == '/')
			root += "/quillmoth";
		else
		{
			root = EnvValue("HOME");
			if (root.empty())
				return {};
			root += "/.cache/quillmoth";
		}
	}
	return root + "/catalog";
}

std::string QPMFiles::PackFolder()
{
	const std::string cache = CacheFolder();
	// An unknown cache folder stays empty, or the result would be "/packs" at the file system's
	// root.
	return cache.empty() ? cache : cache + "/packs";
}

std::string QPMFiles::BundleFolder()
{
	if (!s_bundleFolder.empty())
		return s_bundleFolder;
	return std::string(appPath) + "data/catalog";
}

void QPMFiles::SetBundleFolder(const std::string& folder)
{
	s_bundleFolder = folder;
}

std::string QPMFiles::GetFileName(const std::string& name, bool documents)
{
	if (!name.empty() && name.front() == '/')
		return name;
	return (documents ? CacheFolder() : BundleFolder()) + "/" + name;
}

std::string QPMFiles::Find(const std::string& name)
{
	std::error_code ec;
	// The bundle is asked first, so its file wins over one of the same name in the cache.
	for (bool documents : {false, true})
	{
		const std::string path = GetFileName(name, documents);
		if (std::filesystem::is_regular_file(path, ec))
			return path;
	}
	return {};
}

bool QPMFiles::IsFile(const std::string& path, std::error_code& error)
{
	return std::filesystem::is_regular_file(path, error);
}

bool QPMFiles::IsFile(const std::string& path)
{
	std::error_code ignored;
	return IsFile(path, ignored);
}

bool QPMFiles::ReadWhole(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes)
{
	std::error_code ec;
	if (!std::filesystem::is_regular_file(path, ec))
		return false;
	const auto size = std::filesystem::file_size(path, ec);
	// The limit is checked before the buffer is allocated; a file of exactly maxBytes is still
	// read.
	if (ec || size > maxBytes)
		return false;
	std::ifstream in(path, std::ios::binary);
	std::vector<uint8_t> bytes(static_cast<size_t>(size));
	if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
		return false;
	// The caller's buffer changes only after a complete read.
	out = std::move(bytes);
	return true;
}

bool QPMFiles::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes)
{
	const std::filesystem::path target(path);
	std::error_code ec;
	// An error here is not checked by itself: without the folder, mkstemp fails below.
	std::filesystem::create_directories(target.parent_path(), ec);
	// The temporary file lies beside its target, because a rename replaces a file in one step only
	// within one file system. mkstemp writes the real name over the X's in temp.
	std::string temp = path + ".tmpXXXXXX";
	const int fd = mkstemp(temp.data());
	if (fd < 0)
		return false;
	const bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
	// close stands first so that the descriptor is closed even after a failed write. The rename is
	// reached only when writing, flushing and closing all succeeded.
	if (::close(fd) != 0 || !ok || std::rename(temp.c_str(), path.c_str()) != 0)
	{
		std::remove(temp.c_str());
		return false;
	}
	return true;
}

bool QPMFiles::WriteAtomic(const std::string& path, const std::string& text)
{
	return WriteAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
