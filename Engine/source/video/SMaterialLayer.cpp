/*
 * Holds a layer's texture reference, given back with drop(), and its optional heap matrix, which
 * the destructor deletes. Because of that delete, assignment and setTextureMatrix() copy matrix
 * values and not the pointer.
 */
#include "video/SMaterialLayer.h"
#include "ReplaceHeld.h"

namespace zov::video
{
SMaterialLayer::~SMaterialLayer()
{
	delete TextureMatrix;
	TextureMatrix = nullptr;
	if (Texture)
		Texture->drop();
	Texture = nullptr;
}

SMaterialLayer& SMaterialLayer::operator=(const SMaterialLayer& other)
{
	setTexture(other.Texture);
	if (other.TextureMatrix)
	{
		// An existing allocation is reused; a new matrix is made only when this layer had none.
		if (TextureMatrix)
			*TextureMatrix = *other.TextureMatrix;
		else
			TextureMatrix = new (EMH_DEFAULT) core::matrix4(*other.TextureMatrix);
	}
	else
	{
		delete TextureMatrix;
		TextureMatrix = nullptr;
	}
	return *this;
}

bool SMaterialLayer::operator!=(const SMaterialLayer& other) const
{
	// Textures compare by address, not by content.
	if (Texture != other.Texture)
		return true;
	if (!TextureMatrix || !other.TextureMatrix || TextureMatrix == other.TextureMatrix)
		return false;
	// Two matrices both flagged as identity skip the sixteen element compares.
	if (TextureMatrix->getDefinitelyIdentityMatrix() && other.TextureMatrix->getDefinitelyIdentityMatrix())
		return false;
	for (u32 i = 0; i < 16; ++i)
		if ((*TextureMatrix)[i] != (*other.TextureMatrix)[i])
			return true;
	return false;
}

void SMaterialLayer::setTexture(ITexture* texture)
{
	replaceHeld(Texture, texture);
}

void SMaterialLayer::setTextureMatrix(const core::matrix4& matrix)
{
	if (TextureMatrix)
		*TextureMatrix = matrix;
	else
		TextureMatrix = new (EMH_DEFAULT) core::matrix4(matrix);
}
} // namespace zov::video
