#pragma once

// The setting of the level benchmarks: a null-driver device in Root, working
// in a temporary folder that holds the level's physics map as "level.bin",
// and the application (its frame clock) in Root; all undone on destruction.
#include "Game/Application.h"
#include "Game/Root.h"
#include "zov.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zov::bench
{
class BenchLevelFolder
{
public:
	BenchLevelFolder(const char* name, const std::vector<std::uint8_t>& map)
	    : m_dir(std::filesystem::temp_directory_path() / name)
	{
		SZovCreationParameters params;
		params.DriverKind = video::EDK_NULL;
		m_device = createDeviceEx(params);
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(m_device);
		std::filesystem::create_directories(m_dir);
		std::ofstream(m_dir / "level.bin", std::ios::binary)
		    .write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
		m_previous = m_device->getFileSystem()->getWorkingDirectory();
		m_device->getFileSystem()->changeWorkingDirectoryTo(m_dir.string().c_str());
		app = new CApplication();
		root->SetApplication(app);
	}
	~BenchLevelFolder()
	{
		Root::GetSingletonPtr()->SetApplication(nullptr);
		delete app;
		m_device->getFileSystem()->changeWorkingDirectoryTo(m_previous.c_str());
		Root::DeleteSingleton();
		m_device->drop();
		std::filesystem::remove_all(m_dir);
	}
	BenchLevelFolder(const BenchLevelFolder&) = delete;
	BenchLevelFolder& operator=(const BenchLevelFolder&) = delete;

	CApplication* app = nullptr;

private:
	std::filesystem::path m_dir;
	ZovDevice* m_device = nullptr;
	std::string m_previous;
};
} // namespace zov::bench
