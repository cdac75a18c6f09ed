/*
 * Reads a save file up to a size limit, and replaces one by way of a temporary file. In a write
 * the order is write, sync, close, rename: the data must be on disk before the new name points to
 * it, and the old file stays in place until the rename.
 */
#include "Game/Save/SaveFile.h"

#include "io/FileReadLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace
{
std::string SystemReason(const char* step)
{
	return std::string(step) + ": " + std::strerror(errno);
}

// Makes the rename itself durable; a folder that cannot be synced is no failure of the save.
void SyncFolderOf(const std::string& path)
{
	const std::size_t slash = path.rfind('/');
	const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
	const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd >= 0)
	{
		::fsync(fd);
		::close(fd);
	}
}
} // namespace

// Returns a reference to one shared table, so a function replaced in it serves every later write.
SaveFile::Calls& SaveFile::SystemCalls()
{
	static Calls calls;
	return calls;
}

// A file longer than maxBytes still succeeds with its first maxBytes bytes, while a read error
// clears what was gathered.
bool SaveFile::Read(const char* path, std::vector<unsigned char>& out, std::size_t maxBytes)
{
	out.clear();
	if (!path || !*path)
		return false;
	const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return false;
	zov::io::noteFileRead(path);
	bool ok = true;
	unsigned char chunk[4096];
	while (out.size() < maxBytes)
	{
		const std::size_t want = std::min(sizeof(chunk), maxBytes - out.size());
		const ssize_t got = ::read(fd, chunk, want);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
		{
			ok = false;
			break;
		}
		if (got == 0)
			break;
		out.insert(out.end(), chunk, chunk + got);
	}
	::close(fd);
	if (!ok)
		out.clear();
	return ok;
}

bool SaveFile::Write(const char* path, const unsigned char* bytes, std::size_t length, std::string& reason,
                     int* error)
{
	reason.clear();
	if (error)
		*error = 0;
	int failed = 0;
	// Notes the failed step's errno before anything else can change it.
	auto fail = [&](const char* step)
	{
		failed = errno;
		reason = SystemReason(step);
	};
	if (!path || !*path)
	{
		reason = "no save folder";
		return false;
	}
	const std::string temp = std::string(path) + ".tmp";
	const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	if (fd < 0)
	{
		fail("open");
		if (error)
			*error = failed;
		return false;
	}
	std::size_t done = 0;
	// A write may take fewer bytes than asked, so the loop goes on from done; an interrupted call
	// is simply repeated.
	while (done < length)
	{
		const ssize_t put = SystemCalls().write(fd, bytes + done, length - done);
		if (put < 0 && errno == EINTR)
			continue;
		if (put <= 0)
		{
			if (put < 0)
				fail("write");
			else
				reason = "write: short write";
			break;
		}
		done += static_cast<std::size_t>(put);
	}
	if (reason.empty() && SystemCalls().fsync(fd) != 0)
		fail("sync");
	// Closes even after a failure so the descriptor is not leaked, but an earlier reason is kept.
	if (::close(fd) != 0 && reason.empty())
		fail("close");
	if (reason.empty() && SystemCalls().rename(temp.c_str(), path) != 0)
		fail("rename");
	if (!reason.empty())
	{
		if (error)
			*error = failed;
		::unlink(temp.c_str());
		return false;
	}
	// The new file is already in place, so the result no longer depends on this step.
	SyncFolderOf(path);
	return true;
}
