#pragma once

// One texture layer of a material: a texture (held by one reference) and an
// optional texture matrix that the layer owns (null means none).
#include "core/CMatrix4.h"
#include "video/ITexture.h"

namespace zov::video
{
class SMaterialLayer
{
public:
	SMaterialLayer() = default;
	SMaterialLayer(const SMaterialLayer& other) { *this = other; }
	~SMaterialLayer();

	// Takes the other texture (grabbed) and a copy of the other matrix or none.
	SMaterialLayer& operator=(const SMaterialLayer& other);

	// Different textures differ; matrices count only when both layers have
	// one, they are distinct objects and not both flagged identity.
	bool operator!=(const SMaterialLayer& other) const;
	bool operator==(const SMaterialLayer& other) const { return !(*this != other); }

	ITexture* getTexture() const { return Texture; }
	// Grabs the new texture before dropping the old one, so setting the held
	// texture again is safe.
	void setTexture(ITexture* texture);

	// Null when the layer has no matrix.
	const core::matrix4* getTextureMatrix() const { return TextureMatrix; }
	// Copies the 16 values and the identity flag, allocating the matrix when
	// the layer has none yet.
	void setTextureMatrix(const core::matrix4& matrix);

private:
	ITexture* Texture = nullptr;
	core::matrix4* TextureMatrix = nullptr;
};
} // namespace zov::video
