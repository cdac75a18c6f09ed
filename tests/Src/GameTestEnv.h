#pragma once
// A null-driver engine device stored in Root, with a fresh temporary folder as
// the file system's working folder, so game services read the small files a
// test writes ("data/...").
#include "Game/Root.h"
#include "GameProcessState.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm_test
{
class GameTestEnv
{
public:
	GameTestEnv()
	{
		zov::SZovCreationParameters p;
		p.DriverKind = zov::video::EDK_NULL;
		p.WindowSize = zov::core::dimension2d<zov::s32>(320, 480);
		device = zov::createDeviceEx(p);
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(device);
		root->SetVideoDriver(device->getVideoDriver());
		fs = device->getFileSystem();
		previousDir = fs->getWorkingDirectory();
		fs->changeWorkingDirectoryTo(dir.path().c_str());
	}
	~GameTestEnv()
	{
		fs->changeWorkingDirectoryTo(previousDir.c_str());
		Root::DeleteSingleton();
		device->drop();
		ResetGameProcessState();
	}
	GameTestEnv(const GameTestEnv&) = delete;
	GameTestEnv& operator=(const GameTestEnv&) = delete;

	void write(const std::string& relative, const std::string& bytes) const { dir.write(relative, bytes); }
	std::string path(const std::string& relative) const { return (dir.path() / relative).string(); }

	zov::test::ScopedTempDir dir;
	zov::ZovDevice* device = nullptr;
	zov::io::IFileSystem* fs = nullptr;
	std::string previousDir;
};

// The bytes of a string table file holding `strings` (count word included).
inline std::string stringTableBytes(const std::vector<std::string>& strings, int32_t count = -1)
{
	if (count < 0)
		count = static_cast<int32_t>(strings.size());
	std::string out;
	for (int i = 0; i < 4; ++i)
		out.push_back(static_cast<char>((uint32_t(count) >> (8 * i)) & 0xFF));
	for (const std::string& s : strings)
	{
		out.push_back(static_cast<char>(s.size() & 0xFF));
		out.push_back(static_cast<char>((s.size() >> 8) & 0xFF));
		out += s;
	}
	return out;
}
} // namespace qm_test
