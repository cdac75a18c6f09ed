#pragma once

// Small helpers shared by the file and archive tests.
#include "zov.h"

#include <filesystem>
#include <string>

namespace zov::test
{
// Every byte of the file from its current position on.
inline std::string readAll(io::IReadFile* file)
{
	std::string out;
	char chunk[4096];
	int n = 0;
	while ((n = file->read(chunk, sizeof(chunk))) > 0)
		out.append(chunk, static_cast<std::size_t>(n));
	return out;
}

// Opens the name through the file system and reads it whole; "<null>" when it does not open.
inline std::string openAndRead(io::IFileSystem& fs, const char* name)
{
	io::IReadFile* file = fs.createAndOpenFile(name);
	if (!file)
		return "<null>";
	std::string out = readAll(file);
	file->drop();
	return out;
}

// Changes the process's working folder for one scope.
class ScopedWorkingDir
{
public:
	explicit ScopedWorkingDir(const std::filesystem::path& path) : Previous(std::filesystem::current_path())
	{
		std::filesystem::current_path(path);
	}
	~ScopedWorkingDir() { std::filesystem::current_path(Previous); }

private:
	std::filesystem::path Previous;
};

// Engine objects are dropped, not deleted: release on scope exit.
template <class T>
struct Dropper
{
	T* p;
	explicit Dropper(T* object) : p(object) {}
	~Dropper()
	{
		if (p)
			p->drop();
	}
	Dropper(const Dropper&) = delete;
	Dropper& operator=(const Dropper&) = delete;
	T* operator->() const { return p; }
	T* get() const { return p; }
};
} // namespace zov::test
