/*
 * Keeps the loaded textures in an array sorted by name, so that each one is found by binary search
 * and need not be loaded twice. A lookup that misses opens the file, has the driver build a
 * texture from it and registers the result under its name. The array holds one reference for each
 * entry, and pointers handed to callers carry no reference of their own. Code that changes a name
 * or adds an entry must leave the array sorted again, or later searches miss.
 */
#include "video/CTextureManager.h"

#include "SDummyTexture.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "video/CNullDriver.h"
#include "video/IImage.h"

#include <cstring>

namespace zov::video
{
CTextureManager::CTextureManager(CNullDriver* driver) : Driver(driver)
{
	Textures.setAllocStrategyGranularity(1);
}

CTextureManager::~CTextureManager()
{
	deleteAllTextures();
}

// Takes its own look at the first four bytes to choose the loader, and `flag` reaches only the
// native one. The result comes with the creation reference, which the caller has to drop.
ITexture* CTextureManager::loadTextureFromFile(io::IReadFile* file, const char* name, bool flag)
{
	if (!file || !Driver)
		return nullptr;
	if (!name)
		name = file->getFileName();

	const long start = file->getPos();
	char magic[4] = {};
	// A file shorter than four bytes counts as not native and goes to the image readers.
	const bool isNative = file->read(magic, 4) == 4 && std::memcmp(magic, "BTEX", 4) == 0;
	if (isNative && file->seek(start))
		return Driver->createDeviceDependentNativeTextureFromFile(file, name, flag);

	// The peek moved the read position, so it goes back to where the caller had it, which need not
	// be 0.
	if (!file->seek(start))
		return nullptr;
	IImage* image = Driver->createImageFromFile(file);
	if (!image)
		return nullptr;
	ITexture* texture = Driver->createDeviceDependentTexture(image, name);
	image->drop();
	return texture;
}

ITexture* CTextureManager::getTexture(const char* name)
{
	core::stringc path(name);
	io::IFileSystem* fileSystem = Driver ? Driver->getFileSystem() : nullptr;
	// With absolute paths as keys, two spellings of one file's path lead to the same entry.
	if (FullPathMode && fileSystem)
		path = fileSystem->getAbsolutePath(path);

	if (ITexture* found = findTexture(path.c_str()))
		return found;

	io::IReadFile* file = fileSystem ? fileSystem->createAndOpenFile(path.c_str()) : nullptr;
	if (!file)
	{
		os::Printer::log("Could not open file of texture", path.c_str(), ELL_WARNING);
		return nullptr;
	}
	ITexture* texture = loadTextureFromFile(file, path.c_str(), false);
	file->drop();
	if (!texture)
	{
		os::Printer::log("Could not load texture", path.c_str(), ELL_ERROR);
		return nullptr;
	}
	addTexture(texture);
	// addTexture() took a reference for the array, so the one from creation can go; the pointer
	// stays valid while the entry exists.
	texture->drop();
	return texture;
}

ITexture* CTextureManager::getTexture(const core::stringc& name)
{
	return getTexture(name.c_str());
}

ITexture* CTextureManager::getTexture(io::IReadFile* file, bool flag)
{
	if (!file)
		return nullptr;
	// The file's own name is the key here; it is not made absolute, even in FullPathMode.
	if (ITexture* found = findTexture(file->getFileName()))
		return found;

	ITexture* texture = loadTextureFromFile(file, nullptr, flag);
	if (!texture)
	{
		os::Printer::log("Could not load texture", file->getFileName(), ELL_WARNING);
		return nullptr;
	}
	addTexture(texture);
	texture->drop();
	return texture;
}

ITexture* CTextureManager::getTextureByIndex(u32 index)
{
	if (index >= Textures.size())
		return nullptr;
	// Indices follow the sorted order, so adding, removing or renaming a texture can shift them.
	Textures.sort();
	return Textures[index].Texture;
}

u32 CTextureManager::getTextureCount() const
{
	return Textures.size();
}

void CTextureManager::renameTexture(ITexture* texture, const char* name)
{
	if (!texture)
		return;
	texture->setName(name);
	// The new name may belong elsewhere in the order, and the array cannot notice that by itself.
	Textures.set_sorted(false);
	Textures.sort();
}

ITexture* CTextureManager::addTexture(const core::dimension2d<s32>& size, const char* name,
                                      ECOLOR_FORMAT format)
{
	if (!name || !Driver)
		return nullptr;
	IImage* image = Driver->createImage(format, size);
	if (!image)
		return nullptr;
	ITexture* texture = Driver->createDeviceDependentTexture(image, name);
	image->drop();
	if (texture)
	{
		addTexture(texture);
		texture->drop();
	}
	return texture;
}

void CTextureManager::addTexture(ITexture* texture)
{
	if (!texture)
		return;
	// This reference is paired with the drop in removeTexture() or deleteAllTextures(). Duplicates
	// are not checked: a texture added twice has two entries and two references.
	texture->grab();
	Textures.push_back(SEntry{texture});
	Textures.sort();
}

ITexture* CTextureManager::addTexture(const char* name, IImage* image)
{
	if (!name || !image || !Driver)
		return nullptr;
	ITexture* texture = Driver->createDeviceDependentTexture(image, name);
	if (texture)
	{
		addTexture(texture);
		texture->drop();
	}
	return texture;
}

ITexture* CTextureManager::findTexture(const char* name)
{
	// The key lives on the stack and is needed only while the search compares names.
	SDummyTexture key(name);
	const s32 index = Textures.binary_search(SEntry{&key});
	return index >= 0 ? Textures[static_cast<u32>(index)].Texture : nullptr;
}

void CTextureManager::removeTexture(ITexture* texture)
{
	if (!texture)
		return;
	for (u32 i = 0; i < Textures.size(); ++i)
	{
		// Matches by pointer, so another texture of the same name is left alone.
		if (Textures[i].Texture == texture)
		{
			Textures.erase(i);
			texture->drop();
			return;
		}
	}
}

void CTextureManager::removeAllTextures()
{
	deleteAllTextures();
}

void CTextureManager::deleteAllTextures()
{
	// A texture someone else has grabbed outlives this; the others are destroyed here.
	for (u32 i = 0; i < Textures.size(); ++i)
		Textures[i].Texture->drop();
	Textures.clear();
}
} // namespace zov::video
