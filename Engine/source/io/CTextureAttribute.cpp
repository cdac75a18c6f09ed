/*
 * Holds a texture that can be set directly or by name, and reads back as the texture's name. Names
 * are resolved through the driver, so without one setString() changes nothing. An empty or null
 * name clears the texture.
 */
#include "io/CTextureAttribute.h"

#include "AttributeText.h"
#include "ReplaceHeld.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

namespace zov::io
{
CTextureAttribute::CTextureAttribute(const char* name, video::ITexture* texture, video::IVideoDriver* driver,
                                     bool creationFlag)
    : Driver(driver)
{
	Name = name;
	CreationFlag = creationFlag;
	// This reference keeps the driver alive for later name look-ups; the destructor gives it back.
	if (Driver)
		Driver->grab();
	setTexture(texture);
}

CTextureAttribute::~CTextureAttribute()
{
	if (Texture)
		Texture->drop();
	if (Driver)
		Driver->drop();
}

core::stringc CTextureAttribute::getString() const
{
	return Texture ? Texture->getName() : core::stringc();
}

core::stringw CTextureAttribute::getStringW() const
{
	return attributes::widen(getString());
}

bool CTextureAttribute::getBool() const
{
	return Texture != nullptr;
}

video::ITexture* CTextureAttribute::getTexture() const
{
	return Texture;
}

void CTextureAttribute::setString(const char* text)
{
	if (!Driver)
		return;
	if (!text || !*text)
		setTexture(nullptr);
	else
		setTexture(Driver->getTexture(text));
}

void CTextureAttribute::setTexture(video::ITexture* texture)
{
	replaceHeld(Texture, texture);
}

void CTextureAttribute::getString(char* target, u32 size) const
{
	// The inner call picks the overload without arguments, which yields an empty text when no
	// texture is set.
	attributes::copyBounded(getString(), target, size);
}
} // namespace zov::io
