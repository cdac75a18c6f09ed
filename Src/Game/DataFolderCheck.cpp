/*
 * Reads the produced-files list into memory and walks it a line at a time, stopping at the first
 * required file that is absent or the first .celpack bank that does not load.
 */
#include "Game/DataFolderCheck.h"

#include "Common/CFileStream.h"
#include "Common/ResourceFailure.h"
#include "Game/Root.h"
#include "Utility/Celbank.h"
#include "ZovDevice.h"
#include "io/IFileSystem.h"

#include <string>
#include <string_view>

namespace
{
bool EndsWith(std::string_view s, std::string_view tail)
{
	return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Build stamps lie outside the folder; sounds are looked up as they load.
bool IsRequired(const std::string& path)
{
	// rfind from position 0 can match only at the start, so these are prefix tests: "sounds/a" is
	// skipped, while "gui/sounds/a" is still required.
	return !path.empty() && path.rfind("..", 0) != 0 && path.rfind("sounds/", 0) != 0;
}
} // namespace

bool DataFolderCheck::Run()
{
	Root* root = Root::GetSingletonPtr();
	zov::ZovDevice* device = root ? root->GetDevice() : nullptr;
	zov::io::IFileSystem* fs = device ? device->getFileSystem() : nullptr;
	if (!fs)
	{
		ResourceFailure::Note("data", "no file system to read it");
		return false;
	}
	CFileStream list;
	if (!list.RequestRead(kListFile))
	{
		ResourceFailure::Note(kListFile, "the data folder's list of files is missing");
		return false;
	}
	const std::string_view text(reinterpret_cast<const char*>(list.GetBuffer()), list.GetLength());
	for (std::size_t start = 0; start < text.size();)
	{
		std::size_t end = text.find('\n', start);
		if (end == std::string_view::npos)
			end = text.size();
		const std::string_view line = text.substr(start, end - start);
		// When the last line has no newline, end is the text's size, so this puts start one past
		// it and ends the loop.
		start = end + 1;
		// Without a tab, find gives npos and the whole line is the path.
		const std::string path(line.substr(0, line.find('\t')));
		if (!IsRequired(path))
			continue;
		const std::string file = "data/" + path;
		if (!fs->existFile(file.c_str()))
		{
			ResourceFailure::Note(file, "missing from the data folder");
			return false;
		}
		// Menus and fonts read their banks only when first shown.
		if (EndsWith(path, ".celpack"))
		{
			Celbank bank;
			if (!bank.Load(file.c_str()))
				return false; // the bank noted why
		}
	}
	return true;
}
