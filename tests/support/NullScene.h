#pragma once

// A scene manager over the null driver and a fresh file system: scene tests
// that need no pixels build their nodes in one.
#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

namespace zov::test
{
struct NullScene
{
	NullScene()
	{
		fs = new io::CFileSystem();
		driver = video::createNullDriver(fs, core::dimension2d<s32>(320, 480));
		smgr = new scene::CSceneManager(driver, fs, nullptr);
	}
	~NullScene()
	{
		smgr->drop();
		driver->drop();
		fs->drop();
	}
	NullScene(const NullScene&) = delete;
	NullScene& operator=(const NullScene&) = delete;

	io::CFileSystem* fs;
	video::IVideoDriver* driver;
	scene::ISceneManager* smgr;
};
} // namespace zov::test
