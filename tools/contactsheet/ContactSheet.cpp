/*
 * Decodes a bank's images to RGBA, composes one picture with a cell for each animation, and
 * encodes that as PNG. Compose first measures the middle frames with FrameBox to find one cell
 * size and origin for the whole sheet, then paints each cell with DrawFrame and lays rectangles
 * and an origin cross on top. Everything painted goes through Blend, which guards the sheet's
 * borders, while a clip box keeps frames and rectangles inside their cell. The image list must be
 * in bank order, because modules refer to images by index.
 */
#include "ContactSheet.h"

#include "ToolFiles.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace contactsheet
{
namespace
{
constexpr int kMargin = 8;
// Strip at the top of each cell kept free for the animation number.
constexpr int kLabelHeight = 16;
constexpr int kMaxCell = 480; // a frame reaching further out is cut at the cell's edge
// With this flag a piece's index names another frame; without it, a module.
constexpr int kNestedFrame = 0x10;
constexpr int kFlipX = 0x01;
constexpr int kFlipY = 0x02;

// 3x5 digits, one row a nibble, for the animation numbers.
constexpr uint8_t kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// Starts inside out, so the first Add sets all four edges and a box nothing was added to reports
// Empty. Right and bottom lie one past the last pixel.
struct Box
{
	Box() = default;
	Box(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
	int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

	void Add(int l, int t, int r, int b)
	{
		left = std::min(left, l);
		top = std::min(top, t);
		right = std::max(right, r);
		bottom = std::max(bottom, b);
	}
	bool Empty() const { return left > right; }
};

// Paints one RGBA pixel over an opaque one: 200 at alpha 128 over 100 gives (200 * 128 + 100 *
// 127) / 255 = 150. Points off the sheet are dropped, so callers need no border checks.
void Blend(Rgba& dst, int x, int y, const uint8_t* src)
{
	if (x < 0 || y < 0 || x >= dst.width || y >= dst.height || src[3] == 0)
		return;
	uint8_t* d = &dst.pixels[(static_cast<size_t>(y) * dst.width + x) * 4];
	const int a = src[3];
	for (int c = 0; c < 3; ++c)
		d[c] = static_cast<uint8_t>((src[c] * a + d[c] * (255 - a)) / 255);
	d[3] = 255;
}

// Takes the colour as 0xRRGGBB and paints it opaque.
void Plot(Rgba& dst, int x, int y, uint32_t rgb)
{
	const uint8_t c[4] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
	                      static_cast<uint8_t>(rgb), 255};
	Blend(dst, x, y, c);
}

// Rects reaching out of their cell are cut at its edge.
void Outline(Rgba& dst, int l, int t, int r, int b, uint32_t rgb, const Box& clip)
{
	// The outline includes column r and row b, while the clip's right and bottom are exclusive,
	// hence the - 1. A rect wholly outside the cell ends up with crossed edges and is skipped.
	l = std::max(l, clip.left);
	t = std::max(t, clip.top);
	r = std::min(r, clip.right - 1);
	b = std::min(b, clip.bottom - 1);
	if (l > r || t > b)
		return;
	for (int x = l; x <= r; ++x)
	{
		Plot(dst, x, t, rgb);
		Plot(dst, x, b, rgb);
	}
	for (int y = t; y <= b; ++y)
	{
		Plot(dst, l, y, rgb);
		Plot(dst, r, y, rgb);
	}
}

// Draws n at double size: each digit is 6 by 10 pixels and the next one starts 8 further right. n
// must not be negative, as a minus sign has no entry in kDigits.
void Number(Rgba& dst, int x, int y, int n, uint32_t rgb)
{
	const std::string text = std::to_string(n);
	for (char ch : text)
	{
		const uint8_t* rows = kDigits[ch - '0'];
		// The highest of a row's three bits is the left column, so a row value of 6 paints the
		// left and middle ones; k walks the 2 by 2 block of each dot.
		for (int row = 0; row < 5; ++row)
			for (int col = 0; col < 3; ++col)
				if (rows[row] & (4 >> col))
					for (int k = 0; k < 4; ++k)
						Plot(dst, x + col * 2 + k % 2, y + row * 2 + k / 2, rgb);
		x += 8;
	}
}

// The frame's pieces in design pixels around its origin, nested frames
// included (depth-limited against a frame that nests itself).
void FrameBox(const celpack::Bank& bank, int frame, int dx, int dy, int depth, Box& box)
{
	// Also catches the -1 that MiddleFrame gives for an animation without steps. Depths 0 to 4 are
	// followed, and DrawFrame must keep the same limit or it would paint pieces that were not
	// measured.
	if (frame < 0 || frame >= static_cast<int>(bank.frames.size()) || depth > 4)
		return;
	for (const celpack::PieceEntry& p : bank.frames[frame].pieces)
	{
		if (p.flags & kNestedFrame)
			FrameBox(bank, p.index, dx + p.x, dy + p.y, depth + 1, box);
		else if (p.index >= 0 && p.index < static_cast<int>(bank.modules.size()))
		{
			const celpack::ModuleEntry& m = bank.modules[p.index];
			// Flips are ignored here because they mirror a piece within its own area and leave the
			// extent unchanged.
			box.Add(dx + p.x, dy + p.y, dx + p.x + m.sizeX, dy + p.y + m.sizeY);
		}
	}
}

// Paints the pieces in list order, later ones over earlier ones, with (ox, oy) as the frame's
// origin on the sheet; nested frames shift that origin by their piece's offset.
void DrawFrame(const celpack::Bank& bank, const std::vector<Rgba>& images, int frame, int ox, int oy,
               int depth, Rgba& dst, const Box& clip)
{
	if (frame < 0 || frame >= static_cast<int>(bank.frames.size()) || depth > 4)
		return;
	for (const celpack::PieceEntry& p : bank.frames[frame].pieces)
	{
		if (p.flags & kNestedFrame)
		{
			DrawFrame(bank, images, p.index, ox + p.x, oy + p.y, depth + 1, dst, clip);
			continue;
		}
		if (p.index < 0 || p.index >= static_cast<int>(bank.modules.size()))
			continue;
		const celpack::ModuleEntry& m = bank.modules[p.index];
		if (m.image < 0 || m.image >= static_cast<int>(images.size()) || m.sizeX <= 0 || m.sizeY <= 0)
			continue;
		const Rgba& img = images[m.image];
		for (int y = 0; y < m.sizeY; ++y)
			for (int x = 0; x < m.sizeX; ++x)
			{
				const int tx = ox + p.x + x, ty = oy + p.y + y;
				if (tx < clip.left || tx >= clip.right || ty < clip.top || ty >= clip.bottom)
					continue;
				// Nearest-pixel scaling from the module's w by h source to its drawn size. With w
				// 10 and sizeX 20, x 7 reads column 3; flipped it reads 10 - 1 - 3 = 6. The flip
				// comes before m.x is added, so it mirrors within the module and not within the
				// image.
				int sx = x * m.w / m.sizeX, sy = y * m.h / m.sizeY;
				if (p.flags & kFlipX)
					sx = m.w - 1 - sx;
				if (p.flags & kFlipY)
					sy = m.h - 1 - sy;
				sx += m.x;
				sy += m.y;
				// Parts of a module that reach outside its image stay unpainted.
				if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height)
					continue;
				Blend(dst, tx, ty, &img.pixels[(static_cast<size_t>(sy) * img.width + sx) * 4]);
			}
	}
}

// Five steps give index 2, and so do four; -1 means there is nothing to show.
int MiddleFrame(const celpack::AnimEntry& anim)
{
	return anim.steps.empty() ? -1 : anim.steps[anim.steps.size() / 2].frame;
}
} // namespace

bool ContactSheet::LoadImages(const celpack::Bank& bank, const std::string& imageDir,
                              std::vector<Rgba>& images, std::string& error)
{
	images.clear();
	for (const celpack::ImageEntry& entry : bank.images)
	{
		const std::string path = imageDir + "/" + entry.name;
		std::string bytes;
		if (!toolfiles::ReadWholeFile(path, bytes))
		{
			error = path + ": cannot read";
			return false;
		}
		png_image image;
		std::memset(&image, 0, sizeof image);
		image.version = PNG_IMAGE_VERSION;
		if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
		{
			error = path + ": " + image.message;
			return false;
		}
		// Must be set between begin and finish: libpng converts the file's own format to this one,
		// and PNG_IMAGE_SIZE depends on it.
		image.format = PNG_FORMAT_RGBA;
		Rgba out;
		out.width = static_cast<int>(image.width);
		out.height = static_cast<int>(image.height);
		out.pixels.resize(PNG_IMAGE_SIZE(image));
		if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr))
		{
			error = path + ": " + image.message;
			png_image_free(&image);
			return false;
		}
		// DrawFrame looks images up by the module's image index, so no entry may be skipped or
		// reordered.
		images.push_back(std::move(out));
	}
	return true;
}

Rgba ContactSheet::Compose(const celpack::Bank& bank, const std::vector<Rgba>& images, int columns)
{
	// One cell size for all, so the origins line up and sizes compare.
	Box reach;
	for (const celpack::AnimEntry& anim : bank.anims)
		FrameBox(bank, MiddleFrame(anim), 0, 0, 0, reach);
	// A bank whose middle frames have no pieces still gets a usable cell.
	if (reach.Empty())
		reach.Add(-16, -16, 16, 16);
	// Limits the reach to 240 pixels left, right and below the origin but 480 above it, which
	// bounds the cell size whatever the frames hold.
	reach.left = std::max(reach.left, -kMaxCell / 2);
	reach.right = std::min(reach.right, kMaxCell / 2);
	reach.top = std::max(reach.top, -kMaxCell);
	reach.bottom = std::min(reach.bottom, kMaxCell / 2);
	const int cellW = reach.right - reach.left + 2 * kMargin;
	const int cellH = reach.bottom - reach.top + 2 * kMargin + kLabelHeight;
	// Counting at least one keeps the divisions below valid and gives an empty bank one blank
	// cell.
	const int count = std::max(1, static_cast<int>(bank.anims.size()));
	columns = std::max(1, std::min(columns, count));
	Rgba sheet;
	sheet.width = cellW * columns;
	// Rounds the rows up: 23 animations in 10 columns need (23 + 9) / 10 = 3.
	sheet.height = cellH * ((count + columns - 1) / columns);
	sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
	for (int i = 0; i < sheet.width * sheet.height; ++i)
	{
		// a light checker per cell tells transparent from painted pixels
		const int x = i % sheet.width, y = i / sheet.width;
		const bool odd = ((x / cellW) + (y / cellH)) % 2;
		const uint8_t v = odd ? 0xd8 : 0xe8;
		uint8_t* d = &sheet.pixels[static_cast<size_t>(i) * 4];
		d[0] = v;
		d[1] = v;
		d[2] = static_cast<uint8_t>(v - 8);
		d[3] = 255;
	}
	for (int a = 0; a < static_cast<int>(bank.anims.size()); ++a)
	{
		const int cx = (a % columns) * cellW, cy = (a / columns) * cellH;
		// Shifts the origin so the furthest left and top pieces start just inside the margin: a
		// reach.left of -20 puts it 28 pixels into the cell.
		const int ox = cx + kMargin - reach.left, oy = cy + kLabelHeight + kMargin - reach.top;
		Number(sheet, cx + 4, cy + 3, a, 0x1d1a24);
		const int frame = MiddleFrame(bank.anims[a]);
		// The number is already drawn, so an animation without a valid frame keeps its numbered
		// cell and the others keep their places.
		if (frame < 0 || frame >= static_cast<int>(bank.frames.size()))
			continue;
		const Box clip{cx, cy + kLabelHeight, cx + cellW, cy + cellH};
		DrawFrame(bank, images, frame, ox, oy, 0, sheet, clip);
		const std::vector<celpack::RectEntry>& rects = bank.frames[frame].rects;
		// The frame's first rectangle is green, the others red.
		for (size_t r = 0; r < rects.size(); ++r)
			Outline(sheet, ox + rects[r].left, oy + rects[r].top, ox + rects[r].right, oy + rects[r].bottom,
			        r == 0 ? 0x2f9e44 : 0xe03131, clip);
		for (int k = -4; k <= 4; ++k)
		{
			Plot(sheet, ox + k, oy, 0x1c7ed6);
			Plot(sheet, ox, oy + k, 0x1c7ed6);
		}
	}
	return sheet;
}

bool ContactSheet::WritePng(const Rgba& sheet, const std::string& path, std::string& error)
{
	png_image image;
	std::memset(&image, 0, sizeof image);
	image.version = PNG_IMAGE_VERSION;
	image.width = static_cast<png_uint_32>(sheet.width);
	image.height = static_cast<png_uint_32>(sheet.height);
	image.format = PNG_FORMAT_RGBA;
	png_alloc_size_t size = 0;
	// With a null buffer libpng only works out the size needed; the second call fills the buffer.
	if (!png_image_write_to_memory(&image, nullptr, &size, 0, sheet.pixels.data(), 0, nullptr))
	{
		error = image.message;
		return false;
	}
	std::string bytes(size, '\0');
	if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, sheet.pixels.data(), 0, nullptr))
	{
		error = image.message;
		return false;
	}
	bytes.resize(size);
	if (!toolfiles::ReplaceFile(path, bytes))
	{
		error = path + ": cannot write";
		return false;
	}
	return true;
}

} // namespace contactsheet
