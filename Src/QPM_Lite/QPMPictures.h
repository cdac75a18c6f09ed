#pragma once
// The pages' pictures: encoded images (the window file's records, a game's
// icon or screenshot) made into video-driver textures at the size a widget
// shows them, made once per picture and size and removed with this object.
// Pictures over QPMTexture::kMaxImageSide on a side or undecodable give null.
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace zov::video
{
class ITexture;
class IVideoDriver;
} // namespace zov::video

class QPMPictures
{
public:
	// The window file's records, in order.
	enum Window
	{
		ArrowUp = 0,
		BuyButton,
		BackButton,
		VideoButton,
		SendButton,
		Background,
		BSTab,
		WNTab,
		CatalogTab,
		FeedbackTab,
		ScreenshotFrame,
		BackgroundTexture,
		SelectedCheck,
		UnselectedCheck,
		Line,
		RankStar,
		Header,
		OkButton,
		BigBox,
		FYTab,
		RatingStarFull,
		RatingStarHalf,
		RatingStarEmpty,
		IconHolder,
		Selection,
		ScreenshotFramePortrait,
		NewIcon
	};

	QPMPictures(zov::video::IVideoDriver* driver, const std::vector<std::vector<uint8_t>>* window);
	~QPMPictures();
	QPMPictures(const QPMPictures&) = delete;
	QPMPictures& operator=(const QPMPictures&) = delete;

	// A window record scaled to w x h; null when it is missing or unreadable.
	zov::video::ITexture* Window(int record, int w, int h);
	// Encoded bytes scaled to w x h (the same bytes and size give the same texture).
	zov::video::ITexture* Picture(std::span<const uint8_t> bytes, int w, int h);
	// The fading mirror image of the bytes scaled to w x h (QPMReflection).
	zov::video::ITexture* Reflection(std::span<const uint8_t> bytes, int w, int h);
	// The picture's own size, {0, 0} when it cannot be read.
	static std::pair<int, int> SizeOf(std::span<const uint8_t> bytes);

private:
	// Hash and size of the bytes, the size made, and whether it is a reflection.
	using Key = std::tuple<size_t, size_t, int, int, bool>;

	zov::video::ITexture* Make(std::span<const uint8_t> bytes, int w, int h, bool reflection);

	zov::video::IVideoDriver* m_driver;
	const std::vector<std::vector<uint8_t>>* m_window;
	std::map<Key, zov::video::ITexture*> m_made;
	int m_serial = 0;
};
