// Parses the input as a Quake 3 shader script and builds a shader node over a
// small level buffer for every shader in it, then animates and draws each on
// the null driver at a few times, camera-facing sprites and environment
// coordinates included.
#include "FuzzScratchFolder.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/CMeshBuffer.h"
#include "scene/CQ3LevelMesh.h"
#include "scene/CQuake3ShaderSceneNode.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <cstdint>

namespace
{
// Two quads and a loose pair of vertices, so sprite groups have a tail.
zov::scene::CMeshBuffer<zov::video::S3DVertex2TCoords>* levelBuffer()
{
	using zov::video::S3DVertex2TCoords;
	auto* b = new zov::scene::CMeshBuffer<S3DVertex2TCoords>();
	for (int i = 0; i < 10; ++i)
	{
		const float x = static_cast<float>(i % 4 < 2 ? 0 : 2) + 4.f * static_cast<float>(i / 4);
		const float y = static_cast<float>(i % 2 * 2);
		b->Vertices.push_back(
		    S3DVertex2TCoords(x, y, 0.f, 0.f, 0.f, -1.f, zov::video::SColor(200, 10, 20, 30), x, y, y, x));
	}
	for (zov::u16 i : {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 0})
		b->Indices.push_back(i);
	b->recalculateBoundingBox();
	return b;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const zov::fuzz::ScratchFolder scratch = zov::fuzz::makeScratchFolder("zov-q3shader-node-fuzz");
	zov::io::CFileSystem* fs = scratch.fs;
	scratch.write("scripts/fuzz.shader", data, size);

	zov::video::IVideoDriver* driver =
	    zov::video::createNullDriver(fs, zov::core::dimension2d<zov::s32>(64, 64));
	zov::scene::ISceneManager* smgr = new zov::scene::CSceneManager(driver, fs, nullptr);
	smgr->addCameraSceneNode(nullptr, zov::core::vector3df(-10, 3, -10), zov::core::vector3df(0, 0, 0));
	auto* buffer = levelBuffer();

	zov::scene::CQ3LevelMesh* level = new zov::scene::CQ3LevelMesh(fs, smgr);
	level->getShader("scripts/fuzz.shader", true);
	for (zov::u32 i = 0; const zov::scene::quake3::SShader* shader = level->getShader(i); ++i)
	{
		auto* node =
		    static_cast<zov::scene::CQuake3ShaderSceneNode*>(smgr->addQuake3SceneNode(buffer, shader));
		if (!node)
			continue;
		node->setDebugDataVisible(1);
		node->isTransparent();
		for (zov::u32 m = 0; m <= node->getMaterialCount(); ++m)
			node->getMaterial(m);
	}
	for (zov::u32 time : {0u, 1500u, 0x7fffffffu, 0xffffffffu})
	{
		smgr->getRootSceneNode()->OnAnimate(time);
		smgr->drawAll();
	}

	smgr->drop();
	level->drop();
	buffer->drop();
	driver->drop();
	return 0;
}
