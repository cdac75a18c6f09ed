#pragma once

// A reference to a texture, written as the texture's name and found again by
// that name through the video driver. Holds a reference on both.
#include "io/IAttribute.h"

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::io
{
class CTextureAttribute : public IAttribute
{
public:
	// driver: where names are looked up; may be null (then texts are ignored).
	CTextureAttribute(const char* name, video::ITexture* texture, video::IVideoDriver* driver,
	                  bool creationFlag = false);
	~CTextureAttribute() override;

	core::stringc getString() const override;
	core::stringw getStringW() const override;
	bool getBool() const override;
	video::ITexture* getTexture() const override;

	using IAttribute::setString;
	// The driver's texture of that file name; an empty name clears the texture.
	void setString(const char* text) override;
	void setTexture(video::ITexture* texture) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_TEXTURE; }
	const wchar_t* getTypeString() const override { return L"texture"; }

	// Copies the texture's name, cut to fit `size` characters with the terminator.
	virtual void getString(char* target, u32 size) const;

	video::ITexture* Texture = nullptr;
	video::IVideoDriver* Driver = nullptr;
};
} // namespace zov::io
