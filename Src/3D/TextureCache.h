#pragma once

// The single place through which sprite banks fetch textures by file name;
// the textures themselves live in the video driver's texture manager.
#include "Common/Singleton.h"
#include "core/zovArray.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

class TextureCache : public Singleton<TextureCache>
{
public:
	TextureCache();
	// Drops every texture it holds.
	~TextureCache() override;

	// The driver's texture of that name (loaded and kept by the driver on
	// first request), or null when there is no driver or no such image.
	zov::video::ITexture* getTexture(const char* fileName);

	zov::u32 getHeldTextureCount() const { return m_Textures.size(); }

private:
	zov::core::array<zov::video::ITexture*> m_Textures;
};
