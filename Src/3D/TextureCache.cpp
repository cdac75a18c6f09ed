/*
 * Fetches textures by name from the driver that Root holds, looking both up on each request, so a
 * call made before either exists gives null.
 */
#include "3D/TextureCache.h"

#include "Game/Root.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

using namespace zov;

TextureCache::TextureCache() : m_Textures(64) {}

TextureCache::~TextureCache()
{
	for (u32 i = 0; i < m_Textures.size(); ++i)
		if (m_Textures[i])
			m_Textures[i]->drop();
	m_Textures.clear();
}

video::ITexture* TextureCache::getTexture(const char* fileName)
{
	Root* root = Root::msSingleton;
	video::IVideoDriver* driver = root ? root->GetVideoDriver() : nullptr;
	if (!driver || !fileName)
		return nullptr;
	return driver->getTexture(fileName);
}
