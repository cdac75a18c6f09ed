#pragma once

// One file system, null driver and scene manager shared by every input of a
// fuzz target: made once, never released (the process ends after the run).
#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

namespace zov::fuzz
{
struct NullScene
{
	io::CFileSystem* fs;
	video::IVideoDriver* driver;
	scene::CSceneManager* smgr;
};

inline NullScene& nullScene()
{
	static NullScene scene = []
	{
		NullScene s;
		s.fs = new io::CFileSystem();
		s.driver = video::createNullDriver(s.fs, core::dimension2d<s32>(64, 64));
		s.smgr = new scene::CSceneManager(s.driver, s.fs, nullptr);
		return s;
	}();
	return scene;
}
} // namespace zov::fuzz
