#pragma once
// A catalog picture (PNG or JPEG bytes in memory) as a square power-of-two
// texture of the video driver, painted as a game cover turned in the
// catalog's 3D space with an optional mirror image below it; after each
// painting it projects a fixed box around the cover to screen points so that
// touches can be tested against what is shown.
#include "QPM_Lite/QPMMatrix.h"

#include <array>
#include <cstdint>
#include <span>

namespace zov::video
{
class IImage;
class IVideoDriver;
class ITexture;
} // namespace zov::video

class QPMTexture
{
public:
	// Larger pictures are refused; textures are scaled down to at most kMaxSide.
	static constexpr int kMaxImageSide = 4096, kMaxSide = 1024;

	// Decodes the bytes; uploads them when a driver is given.
	QPMTexture(std::span<const uint8_t> data, zov::video::IVideoDriver* driver);
	~QPMTexture();
	QPMTexture(const QPMTexture&) = delete;
	QPMTexture& operator=(const QPMTexture&) = delete;

	// Decodes PNG or JPEG bytes (one reference for the caller); null when
	// neither reader takes them.
	static zov::video::IImage* Decode(std::span<const uint8_t> data);

	// The texture's side for a picture: 64 doubled until it holds both sides.
	static int SideFor(float width, float height);

	// Draws the cover under the projection (nothing is drawn without a
	// driver) and recomputes the hit box.
	void paint(zov::video::IVideoDriver* driver, const QPMMatrix& projection, float x, float y, float z,
	           float scale, float angle, float alpha, float brightness, bool reflection, float morph = 0);
	void calcCollisionBox(const QPMMatrix& modelView, const QPMMatrix& projection);
	// Whether the screen point lies in the last projected hit box.
	bool pointInRect(float x, float y) const;

	// Pixel conversions of side x side RGBA 8888 pixels, in place.
	static void RGBA8888toRGBA5551(uint8_t* data, int side);
	static void RGBA8888toRGB888(uint8_t* data, int side);

	float Width() const { return m_width; }
	float Height() const { return m_height; }
	int Side() const { return m_side; }
	bool HasImage() const { return m_hasImage; }
	// Window x and y (from the top) of hit-box corner i.
	std::array<float, 2> Corner(int i) const { return m_corner[size_t(i)]; }

	static int totalUsedMemory;

private:
	float m_width = 0, m_height = 0;
	int m_side = 64;
	bool m_hasImage = false;
	int m_byteSize = 0;
	int m_id = 0; // the texture's number in the traces, 0 when none was made
	zov::video::IVideoDriver* m_driver = nullptr;
	zov::video::ITexture* m_texture = nullptr;
	std::array<std::array<float, 2>, 4> m_corner{};
};
