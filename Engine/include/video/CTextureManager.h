#pragma once

// The driver's textures by name, and their loader: a texture is loaded once
// and the same object is handed out afterwards. Names are lower-cased (and
// absolute in full-path mode); the list stays sorted by name.
#include "core/dimension2d.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "video/EColorFormat.h"
#include "video/ITexture.h"

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::video
{
class CNullDriver;
class IImage;

class CTextureManager
{
public:
	// The driver is not grabbed: it owns the manager.
	explicit CTextureManager(CNullDriver* driver);
	virtual ~CTextureManager();

	CTextureManager(const CTextureManager&) = delete;
	CTextureManager& operator=(const CTextureManager&) = delete;

	// A new unlisted texture (the caller owns it): native for files that begin
	// with "BTEX", else through the driver's image readers. Null `name` means
	// the file's name.
	virtual ITexture* loadTextureFromFile(io::IReadFile* file, const char* name, bool flag);
	// Listed textures are answered; others are loaded and listed. The caller
	// takes no reference.
	virtual ITexture* getTexture(const char* name);
	virtual ITexture* getTexture(const core::stringc& name);
	virtual ITexture* getTexture(io::IReadFile* file, bool flag);
	// In name order; null at or above the count.
	virtual ITexture* getTextureByIndex(u32 index);
	virtual u32 getTextureCount() const;
	// The name is taken as given (no lower-casing).
	virtual void renameTexture(ITexture* texture, const char* name);
	virtual ITexture* addTexture(const core::dimension2d<s32>& size, const char* name, ECOLOR_FORMAT format);

	// Lists a texture made elsewhere (grabbed).
	void addTexture(ITexture* texture);
	ITexture* addTexture(const char* name, IImage* image);
	// Never loads; the name is lower-cased for the search.
	ITexture* findTexture(const char* name);
	void removeTexture(ITexture* texture);
	void removeAllTextures();
	void deleteAllTextures();

	bool getFullPathMode() const { return FullPathMode; }
	void setFullPathMode(bool value) { FullPathMode = value; }

private:
	// List entry ordered by the texture's name.
	struct SEntry
	{
		ITexture* Texture;
		bool operator<(const SEntry& other) const { return Texture->getName() < other.Texture->getName(); }
		bool operator==(const SEntry& other) const { return Texture == other.Texture; }
	};

	core::array<SEntry> Textures;
	CNullDriver* Driver;
	bool FullPathMode = true;
};
} // namespace zov::video
