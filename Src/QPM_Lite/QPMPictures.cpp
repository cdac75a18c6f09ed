/*
 * Turns encoded images into driver textures of an exact size and keeps them in one map, so a
 * repeated request costs only a lookup. Window, Picture and Reflection all end in Make, which
 * decodes, scales, mirrors if asked, uploads and stores the result. The driver and the window
 * records are borrowed: the driver must still exist when the destructor removes the textures
 * through it.
 */
#include "QPM_Lite/QPMPictures.h"

#include "QPM_Lite/QPMReflection.h"
#include "QPM_Lite/QPMTexture.h"

#include "video/CImage.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

using namespace zov;

QPMPictures::QPMPictures(video::IVideoDriver* driver, const std::vector<std::vector<uint8_t>>* window)
    : m_driver(driver), m_window(window)
{
}

QPMPictures::~QPMPictures()
{
	// Pictures that failed sit in the map as null, hence the test.
	for (auto& [key, texture] : m_made)
		if (texture && m_driver)
			m_driver->removeTexture(texture);
}

video::ITexture* QPMPictures::Window(int record, int w, int h)
{
	if (!m_window || record < 0 || size_t(record) >= m_window->size())
		return nullptr;
	return Picture((*m_window)[size_t(record)], w, h);
}

video::ITexture* QPMPictures::Picture(std::span<const uint8_t> bytes, int w, int h)
{
	return Make(bytes, w, h, false);
}

video::ITexture* QPMPictures::Reflection(std::span<const uint8_t> bytes, int w, int h)
{
	return Make(bytes, w, h, true);
}

video::ITexture* QPMPictures::Make(std::span<const uint8_t> bytes, int w, int h, bool reflection)
{
	if (!m_driver || bytes.empty() || w <= 0 || h <= 0 || w > QPMTexture::kMaxSide ||
	    h > QPMTexture::kMaxSide)
		return nullptr;
	const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
	// Keyed by content, not by address: equal bytes in another buffer find the same texture, while
	// another size or the mirrored form gets an entry of its own.
	const Key key{std::hash<std::string_view>{}(view), bytes.size(), w, h, reflection};
	if (auto found = m_made.find(key); found != m_made.end())
		return found->second;
	video::ITexture* texture = nullptr;
	if (video::IImage* image = QPMTexture::Decode(bytes))
	{
		const auto size = image->getDimension();
		if (size.Width > 0 && size.Height > 0 && size.Width <= QPMTexture::kMaxImageSide &&
		    size.Height <= QPMTexture::kMaxImageSide)
		{
			auto* scaled = new video::CImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(w, h));
			image->copyToScaling(scaled->lock(), w, h, video::ECF_A8R8G8B8);
			scaled->unlock();
			if (reflection)
			{
				const auto* argb = static_cast<const uint32_t*>(scaled->lock());
				// The mirror is taken from the scaled pixels, so its height follows h: 63 gives 18
				// rows. With h at 3 or less it has no rows, and the max below keeps the new image
				// one row tall.
				const QPMReflection mirror = QPMReflection::Of(argb, w, h);
				scaled->unlock();
				scaled->drop();
				scaled = new video::CImage(video::ECF_A8R8G8B8,
				                           core::dimension2d<s32>(mirror.width, std::max(1, mirror.height)));
				auto* out = static_cast<uint32_t*>(scaled->lock());
				std::copy(mirror.pixels.begin(), mirror.pixels.end(), out);
				scaled->unlock();
			}
			const std::string name = "qpm-picture-" + std::to_string(++m_serial);
			texture = m_driver->addTexture(name.c_str(), scaled);
			scaled->drop();
		}
		image->drop();
	}
	// A failure is stored as null too, so a bad picture is not decoded again at each request.
	m_made[key] = texture;
	return texture;
}

std::pair<int, int> QPMPictures::SizeOf(std::span<const uint8_t> bytes)
{
	video::IImage* image = QPMTexture::Decode(bytes);
	if (!image)
		return {0, 0};
	const auto size = image->getDimension();
	image->drop();
	if (size.Width > QPMTexture::kMaxImageSide || size.Height > QPMTexture::kMaxImageSide)
		return {0, 0};
	return {size.Width, size.Height};
}
