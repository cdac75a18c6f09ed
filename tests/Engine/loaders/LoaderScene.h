#pragma once

// A scene manager over a null driver that hands out fake textures for the
// names it is told exist and records every texture name it is asked for.
#include "FakeTexture.h"
#include "MemoryFiles.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zov::test
{
class NamedTextureDriver : public video::CNullDriver
{
public:
	explicit NamedTextureDriver(io::IFileSystem* fs) : CNullDriver(fs, core::dimension2d<s32>(64, 64)) {}
	~NamedTextureDriver() override
	{
		for (auto& entry : Made)
			entry.second->drop();
	}

	video::ITexture* getTexture(const c8* filename) override
	{
		requested.push_back(filename ? filename : "");
		if (!filename || !available.count(filename))
			return nullptr;
		video::ITexture*& texture = Made[filename];
		if (!texture)
			texture = new FakeTexture(filename);
		return texture;
	}
	video::ITexture* getTexture(const core::stringc& filename) override
	{
		return getTexture(filename.c_str());
	}
	void makeNormalMapTexture(video::ITexture* texture, f32 amplitude) override
	{
		normalMapped.push_back({texture ? texture->getName().c_str() : "", amplitude});
	}

	std::set<std::string> available;
	std::vector<std::string> requested;
	std::vector<std::pair<std::string, f32>> normalMapped;

private:
	std::map<std::string, video::ITexture*> Made;
};

struct LoaderScene
{
	LoaderScene()
	{
		fs = new io::CFileSystem();
		driver = new NamedTextureDriver(fs);
		smgr = new scene::CSceneManager(driver, fs, nullptr);
	}
	~LoaderScene()
	{
		smgr->drop();
		driver->drop();
		fs->drop();
	}
	LoaderScene(const LoaderScene&) = delete;
	LoaderScene& operator=(const LoaderScene&) = delete;

	// Asks the scene manager for a mesh made of these bytes under that name.
	scene::IAnimatedMesh* load(const std::string& name, const std::string& bytes)
	{
		MemoryReadFile* file = new MemoryReadFile(name, bytes);
		scene::IAnimatedMesh* mesh = smgr->getMesh(file);
		file->drop();
		return mesh;
	}

	io::CFileSystem* fs;
	NamedTextureDriver* driver;
	scene::ISceneManager* smgr;
};
} // namespace zov::test
