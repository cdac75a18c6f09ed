// Loads the input as a scene file into a scene manager on the null driver,
// then saves the scene it built and animates and draws it.
#include "FuzzInput.h"
#include "FuzzNullScene.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::io::CFileSystem* fs = shared.fs;
	zov::video::IVideoDriver* driver = shared.driver;

	zov::scene::ISceneManager* smgr = new zov::scene::CSceneManager(driver, fs, nullptr);
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.scene");
	if (smgr->loadScene(file))
	{
		zov::fuzz::CountingWriteFile out;
		smgr->saveScene(&out);
		// The animators it read run at a few times, extremes included.
		for (zov::u32 time : {0u, 1000u, 0xffffffffu})
		{
			smgr->getRootSceneNode()->OnAnimate(time);
			smgr->drawAll();
		}
	}
	file->drop();
	smgr->drop();
	// Textures a scene names stay cached in the driver: let none pile up.
	driver->removeAllTextures();
	return 0;
}
