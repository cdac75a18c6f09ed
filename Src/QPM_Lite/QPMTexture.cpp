/*
 * Turns PNG or JPEG bytes into a square driver texture, paints it as a turned and scaled quad with
 * an optional reflection, and answers whether a point hits it. The constructor decodes and
 * uploads, and the destructor gives the texture and its share of the common memory count back.
 * Each paint also projects the hit box to the screen, and pointInRect tests against those corners,
 * so its answer belongs to the last paint.
 */
#include "QPM_Lite/QPMTexture.h"

#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMTrace.h"
#include "QPM_Lite/QPMUtils.h"

#include "io/CMemoryReadFile.h"
#include "video/CImage.h"
#include "video/CImageLoaderJPG.h"
#include "video/CImageLoaderPng.h"
#include "video/IVideoDriver.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

#include <cstring>
#include <string>

using namespace zov;

int QPMTexture::totalUsedMemory = 0;

namespace
{
constexpr int kViewport[4] = {0, 0, 320, 480};

video::SColor ColorOf(float r, float g, float b, float a)
{
	// Clamped and rounded to a byte, so 0.5 becomes 128. The engine's colour takes alpha first.
	const auto c = [](float v) { return u32(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
	return video::SColor(c(a), c(r), c(g), c(b));
}
} // namespace

// Returns null for empty or unreadable data; otherwise the caller owns the image and must drop it.
video::IImage* QPMTexture::Decode(std::span<const uint8_t> data)
{
	if (data.empty())
		return nullptr;
	// The last argument leaves the bytes with the caller, so they must stay valid until the file
	// is dropped.
	io::IReadFile* file =
	    io::createMemoryReadFile(const_cast<uint8_t*>(data.data()), long(data.size()), "qpm-texture", false);
	video::IImage* image = nullptr;
	// Both loaders exist before the loop starts, so it runs to the end and drops each even when
	// the first has found the image.
	for (video::IImageLoader* loader : {video::createImageLoaderPNG(), video::createImageLoaderJPG()})
	{
		file->seek(0);
		if (!image && loader->isALoadableFileFormat(file))
		{
			// The format check has moved the read position, so loading starts again from the
			// beginning.
			file->seek(0);
			image = loader->loadImage(file);
		}
		loader->drop();
	}
	file->drop();
	return image;
}

QPMTexture::QPMTexture(std::span<const uint8_t> data, video::IVideoDriver* driver) : m_driver(driver)
{
	video::IImage* image = Decode(data);
	if (image)
	{
		const auto size = image->getDimension();
		// A picture with an empty or oversized side is treated as no picture: the size members
		// keep their initial values and nothing is uploaded.
		if (size.Width > 0 && size.Height > 0 && size.Width <= kMaxImageSide && size.Height <= kMaxImageSide)
		{
			m_width = float(size.Width);
			m_height = float(size.Height);
			m_hasImage = true;
		}
	}
	m_side = SideFor(m_width, m_height);
	if (m_hasImage && driver)
	{
		// Stretched over the whole square; the painting scales it back to the picture's shape.
		auto* square = new video::CImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(m_side, m_side));
		image->copyToScaling(square->lock(), m_side, m_side, video::ECF_A8R8G8B8);
		square->unlock();
		// The number only grows, so two textures alive together never share a name in the driver.
		static int s_serial = 0;
		m_id = ++s_serial;
		const std::string name = "qpm-texture-" + std::to_string(m_id);
		m_texture = driver->addTexture(name.c_str(), square);
		square->drop();
		if (m_texture)
		{
			// Four bytes a pixel: a side of 256 counts 262144 bytes. It is stored so that the
			// destructor takes off exactly what was added here.
			m_byteSize = m_side * m_side * 4;
			totalUsedMemory += m_byteSize;
		}
	}
	if (image)
		image->drop();
	// Id 0 marks a texture that was not uploaded, whether for want of a picture, a driver or room.
	if (!m_texture)
		m_id = 0;
	trace(2, "Loaded tex:%d\n", m_id);
	trace(2, "Total tex memory:%d\n", totalUsedMemory / 1024);
}

QPMTexture::~QPMTexture()
{
	// The driver is used here through a plain pointer, so it must outlive the texture.
	if (m_texture && m_driver)
		m_driver->removeTexture(m_texture);
	totalUsedMemory -= m_byteSize;
	trace(2, "Released tex:%d\n", m_id);
	trace(2, "Total tex memory:%d\n", totalUsedMemory / 1024);
}

int QPMTexture::SideFor(float width, float height)
{
	// Doubles from 64 until both sides fit or kMaxSide is reached, so the result is a power of
	// two; a picture beyond the limit is scaled down to it.
	int side = 64;
	while (side < kMaxSide && (float(side) < width || float(side) < height))
		side *= 2;
	return side;
}

void QPMTexture::paint(video::IVideoDriver* driver, const QPMMatrix& projection, float x, float y, float z,
                       float scale, float angle, float alpha, float brightness, bool reflection, float morph)
{
	const float k1 = float(255.0 / 161.0), k2 = float(161.0 / 255.0);
	const float w = m_width, h = m_height;
	// For a 161 by 255 cover the second ends passed are 255 wide and 161 high, its two sides
	// exchanged.
	const float W = lineal(morph, 1, w, w * k1);
	const float H = lineal(morph, 1, h, h * k2);
	// E + D / 2 is h / 2 whatever H is, so the picture's v = 1 edge stays put while it morphs.
	// With h and H at 255, D is 225, E is 15 and the quad runs from -97.5 to 127.5.
	const float D = H - 30, E = (h - D) / 2;
	const QPMMatrix modelView =
	    QPMMatrix::Translate(x, y, z - 510) * QPMMatrix::Scale(scale) * QPMMatrix::RotateY(angle);
	if (driver)
	{
		const video::SColor lit = ColorOf(brightness, brightness, brightness, alpha);
		const video::SColor clear = ColorOf(0, 0, 0, 0), half = ColorOf(0.5f, 0.5f, 0.5f, 1);
		const auto vertex = [](float vx, float vy, video::SColor c, float u, float v)
		{ return video::S3DVertex(vx, vy, 0, 0, 0, 1, c, u, v); };
		// The first four vertices are the picture. The last four are its mirror image, starting 2
		// units inside the fixed edge at half brightness and fading to clear at D + E; for the 255
		// case that is 125.5 to 240.
		const video::S3DVertex quads[8] = {
		    vertex(-W / 2, E - D / 2, lit, 0, 0),      vertex(W / 2, E - D / 2, lit, 1, 0),
		    vertex(-W / 2, E + D / 2, lit, 0, 1),      vertex(W / 2, E + D / 2, lit, 1, 1),
		    vertex(-W / 2, D + E, clear, 0, 0),        vertex(W / 2, D + E, clear, 1, 0),
		    vertex(-W / 2, D / 2 - 2 + E, half, 0, 1), vertex(W / 2, D / 2 - 2 + E, half, 1, 1)};
		static const u16 kIndices[4] = {0, 1, 2, 3};

		video::SMaterial material;
		material.setMaterialType(video::EMT_TRANSPARENT_VERTEX_ALPHA);
		material.setFlag(video::EMF_LIGHTING, false);
		// With no depth test, pictures cover each other in the order they are painted, so callers
		// must paint from back to front. Culling is off so that a quad is drawn whichever way it
		// faces.
		material.setFlag(video::EMF_ZBUFFER, false);
		material.setFlag(video::EMF_ZWRITE_ENABLE, false);
		material.setFlag(video::EMF_BACK_FACE_CULLING, false);
		material.setTexture(0, m_texture);
		driver->setMaterial(material);
		driver->setTransform(video::ETS_PROJECTION, projection.ToEngine());
		driver->setTransform(video::ETS_VIEW, core::matrix4());
		driver->setTransform(video::ETS_WORLD, modelView.ToEngine());
		for (int q = 0; q < (reflection ? 2 : 1); ++q)
			driver->drawVertexPrimitiveList(quads + 4 * q, kIndices, 0, 4, 2, video::EVT_STANDARD,
			                                scene::EPT_TRIANGLE_STRIP, video::EIT_16BIT, nullptr);
		// The world matrix goes back to identity so later drawing is not moved; the view and
		// projection stay as set here.
		driver->setTransform(video::ETS_WORLD, core::matrix4());
	}
	// Done without a driver too, so hit tests do not depend on drawing.
	calcCollisionBox(modelView, projection);
}

void QPMTexture::calcCollisionBox(const QPMMatrix& modelView, const QPMMatrix& projection)
{
	// The box stays the cover's usual size whatever the picture's shape or morph.
	const int A = 161, B = 255;
	const int m = int((m_width - float(B)) / 2);
	// Integer halves make the box 160 by 254 units, with x from -80 to 80.
	const float corners[4][2] = {{float(-A / 2), float(m - B / 2)},
	                             {float(A / 2), float(m - B / 2)},
	                             {float(-A / 2), float(m + B / 2)},
	                             {float(A / 2), float(m + B / 2)}};
	for (int i = 0; i < 4; ++i)
	{
		float wx = 0, wy = 0, wz = 0;
		// gluProject counts y from the bottom and touches count from the top, so a wy of 100 is
		// kept as 380. A corner that cannot be projected keeps its previous place.
		if (gluProject(corners[i][0], corners[i][1], 0, modelView, projection, kViewport, wx, wy, wz))
			m_corner[size_t(i)] = {wx, 480 - wy};
	}
}

bool QPMTexture::pointInRect(float x, float y) const
{
	if (!m_hasImage || (QPM::s_qpmInstance && QPM::s_qpmInstance->GetState() == QPM_STATE_QUIT))
		return false;
	const auto& c = m_corner;
	// The corners lie in strip order, so triangles 0-1-2 and 1-2-3 share a diagonal and cover the
	// turned box.
	return pointInTriangle(x, y, c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1]) ||
	       pointInTriangle(x, y, c[1][0], c[1][1], c[2][0], c[2][1], c[3][0], c[3][1]);
}

void QPMTexture::RGBA8888toRGBA5551(uint8_t* data, int side)
{
	const size_t n = size_t(side) * size_t(side);
	// Works in place: pixel i is read at 4 * i and written at 2 * i, so going forward never
	// overwrites an unread pixel. The bytes 255, 128, 0, 255 become 0xFC01; any alpha above 0 sets
	// the last bit.
	for (size_t i = 0; i < n; ++i)
	{
		const uint8_t* p = data + 4 * i;
		const uint16_t v = uint16_t((p[0] >> 3) << 11 | (p[1] >> 3) << 6 | (p[2] >> 3) << 1 | (p[3] ? 1 : 0));
		std::memcpy(data + 2 * i, &v, 2);
	}
}

void QPMTexture::RGBA8888toRGB888(uint8_t* data, int side)
{
	const size_t n = size_t(side) * size_t(side);
	// Source and target overlap for the early pixels (bytes 4 to 6 go to 3 to 5), which memcpy
	// does not allow. The buffer's last quarter is left over.
	for (size_t i = 0; i < n; ++i)
		std::memmove(data + 3 * i, data + 4 * i, 3);
}
