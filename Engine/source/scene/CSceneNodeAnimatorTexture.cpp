/*
 * Plays a list of textures on a node by choosing one from the elapsed time and setting it as
 * texture 0. A looping list starts over, while any other stays on its last texture from EndTime
 * on. The animator holds a reference to each texture in its list, taken when the texture is added
 * and given back by clearTextures.
 */
#include "scene/CSceneNodeAnimatorTexture.h"

#include "io/IAttributes.h"
#include "scene/ISceneNode.h"
#include "video/ITexture.h"

#include <string>

namespace zov::scene
{
CSceneNodeAnimatorTexture::CSceneNodeAnimatorTexture(const core::array<video::ITexture*>& textures,
                                                     s32 timePerFrame, bool loop, u32 startTime)
    : TimePerFrame(timePerFrame), StartTime(startTime), Loop(loop)
{
	for (u32 i = 0; i < textures.size(); ++i)
	{
		// Null entries keep their place in the list and take up their share of the time.
		if (textures[i])
			textures[i]->grab();
		Textures.push_back(textures[i]);
	}
	// The end of one pass: four textures of 100 ms starting at 0 end at 400.
	EndTime = StartTime + static_cast<u32>(TimePerFrame) * Textures.size();
}

CSceneNodeAnimatorTexture::~CSceneNodeAnimatorTexture()
{
	clearTextures();
}

void CSceneNodeAnimatorTexture::clearTextures()
{
	for (u32 i = 0; i < Textures.size(); ++i)
		if (Textures[i])
			Textures[i]->drop();
	Textures.clear();
}

void CSceneNodeAnimatorTexture::animateNode(ISceneNode* node, u32 timeMs)
{
	if (!node || Textures.empty())
		return;
	u32 index;
	// At 250 ms with 100 ms per frame the quotient is 2, the third texture; the remainder brings a
	// looping list back to its beginning.
	if (Loop || timeMs < EndTime)
		// Without a positive time per frame the list never advances.
		index =
		    TimePerFrame > 0 ? ((timeMs - StartTime) / static_cast<u32>(TimePerFrame)) % Textures.size() : 0;
	else
		index = Textures.size() - 1;
	node->setMaterialTexture(0, Textures[index]);
}

void CSceneNodeAnimatorTexture::serializeAttributes(io::IAttributes* out,
                                                    io::SAttributeReadWriteOptions* options) const
{
	out->addInt("TimePerFrame", TimePerFrame);
	out->addBool("Loop", Loop);
	u32 count = Textures.size();
	// Adds an empty entry that an editor can fill with a further texture.
	if (options && (options->Flags & io::EARWF_FOR_EDITOR))
		++count;
	for (u32 i = 0; i < count; ++i)
	{
		const std::string name = "Texture" + std::to_string(i + 1);
		out->addTexture(name.c_str(), i < Textures.size() ? Textures[i] : nullptr);
	}
}

void CSceneNodeAnimatorTexture::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions*)
{
	TimePerFrame = in->getAttributeAsInt("TimePerFrame");
	Loop = in->getAttributeAsBool("Loop");
	// Gives back the references to the old textures before the list is refilled.
	clearTextures();
	for (u32 n = 1;; ++n)
	{
		const std::string name = "Texture" + std::to_string(n);
		if (!in->existsAttribute(name.c_str()))
			break;
		video::ITexture* texture = in->getAttributeAsTexture(name.c_str());
		// An attribute that exists but yields no texture is passed over, and reading goes on; only
		// an absent name ends it.
		if (texture)
		{
			texture->grab();
			Textures.push_back(texture);
		}
	}
}

ISceneNodeAnimator* CSceneNodeAnimatorTexture::createClone()
{
	// The constructor takes references of its own, so clone and original can be destroyed in
	// either order.
	return new (EMH_DEFAULT) CSceneNodeAnimatorTexture(Textures, TimePerFrame, Loop, StartTime);
}
} // namespace zov::scene
