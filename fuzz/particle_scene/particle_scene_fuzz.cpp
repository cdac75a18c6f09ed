// Loads the input as a scene file on the null driver, then runs every particle
// system node it made for a few steps, builds its billboards, clones it and
// saves the scene again.
#include "FuzzInput.h"
#include "FuzzNullScene.h"

#include "scene/CParticleSystemSceneNode.h"

#include <cstdint>

namespace
{
void visit(zov::scene::ISceneNode* node)
{
	using namespace zov;
	for (scene::ISceneNode* child : node->getChildren())
	{
		if (child->getType() == scene::ESNT_PARTICLE_SYSTEM)
		{
			auto* ps = static_cast<scene::CParticleSystemSceneNode*>(child);
			for (u32 t = 1000; t <= 5000; t += 700)
				ps->doParticleSystem(t);
			ps->render(nullptr);
			if (scene::ISceneNode* copy = ps->clone())
				copy->drop();
		}
		visit(child);
	}
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::io::CFileSystem* fs = shared.fs;
	zov::video::IVideoDriver* driver = shared.driver;

	zov::scene::ISceneManager* smgr = new zov::scene::CSceneManager(driver, fs, nullptr);
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.scene");
	if (smgr->loadScene(file))
	{
		smgr->addCameraSceneNode(nullptr, zov::core::vector3df(0, 0, -50), zov::core::vector3df(0, 0, 0));
		visit(smgr->getRootSceneNode());
		zov::fuzz::CountingWriteFile out;
		smgr->saveScene(&out);
	}
	file->drop();
	smgr->drop();
	driver->removeAllTextures();
	return 0;
}
