#pragma once
// Reads and writes a save file in the save folder. A write goes to a
// temporary file beside it which is synced and renamed over the old one, so a
// failed write leaves the previous file as it was.
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

class SaveFile
{
public:
	// The system calls a write goes through; tests put failing stand-ins here.
	struct Calls
	{
		ssize_t (*write)(int fd, const void* bytes, std::size_t length) = ::write;
		int (*fsync)(int fd) = ::fsync;
		int (*rename)(const char* from, const char* to) = std::rename;
	};
	static Calls& SystemCalls();

	// Reads at most maxBytes of the file; false when it cannot be opened or read.
	static bool Read(const char* path, std::vector<unsigned char>& out, std::size_t maxBytes);
	// False on any failed step (open, short write, sync, close, rename); then
	// reason holds the system's account, error (when given) the failed step's
	// errno (0 for a short write) and the temporary file is removed.
	static bool Write(const char* path, const unsigned char* bytes, std::size_t length, std::string& reason,
	                  int* error = nullptr);
};
