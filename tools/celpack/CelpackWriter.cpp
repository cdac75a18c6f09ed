/*
 * Lays out a resolved Bank as the bytes of a sprite bank file. The limits are checked first, since
 * the later steps divide by image sizes and index lists without further tests. Then the frame
 * bounds are worked out and all texts gathered, because the header holds the offset and length of
 * every section and has to be known before the first byte goes out. The records follow in the
 * order of those offsets, with the text section last. Records point to their texts by file offset
 * and to their pieces, rectangles or steps by a count and a first index.
 */
#include "CelpackWriter.h"

#include "Utility/CelbankRecordSizes.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace celpack
{
namespace
{

using namespace celbank;

// Writes values in little-endian order on any host by splitting them into bytes. Narrowing keeps
// the low bits, so -2 as U16 comes out as FE FF.
class Bytes
{
public:
	explicit Bytes(std::vector<uint8_t>& out) : m_out(out) {}
	void U8(uint32_t v) { m_out.push_back(static_cast<uint8_t>(v)); }
	void U16(uint32_t v)
	{
		U8(v & 0xFF);
		U8((v >> 8) & 0xFF);
	}
	void I32(int64_t v)
	{
		uint32_t u = static_cast<uint32_t>(v);
		U16(u & 0xFFFF);
		U16(u >> 16);
	}
	void F32(float f)
	{
		uint32_t u;
		// Copies the bit pattern of the float; a cast would convert the value to a whole number
		// instead.
		std::memcpy(&u, &f, 4);
		I32(u);
	}

private:
	std::vector<uint8_t>& m_out;
};

// Strings of the text section, each stored once.
class TextSection
{
public:
	// Image names come first, each followed by ';', and one 0 ends the list. For a.png and b.png
	// that is 12 units, so the 0 is at index 12 and doubles as the empty string.
	explicit TextSection(const std::vector<ImageEntry>& images)
	{
		for (const ImageEntry& i : images)
		{
			m_units.insert(m_units.end(), i.name.begin(), i.name.end());
			m_units.push_back(u';');
		}
		m_emptyAt = static_cast<int>(m_units.size());
		m_units.push_back(0);
	}

	// Returns a position in 16-bit units from the start of the section, not in bytes; textAt in
	// Write converts it.
	int Add(const std::u16string& s)
	{
		if (s.empty())
			return m_emptyAt;
		auto it = m_index.find(s);
		if (it != m_index.end())
			return it->second;
		int at = static_cast<int>(m_units.size());
		m_units.insert(m_units.end(), s.begin(), s.end());
		m_units.push_back(0);
		m_index.emplace(s, at);
		return at;
	}

	const std::vector<char16_t>& Units() const { return m_units; }

private:
	std::vector<char16_t> m_units;
	std::map<std::u16string, int> m_index;
	int m_emptyAt = 0;
};

// Applies flip x, then flip y, then the turn, which maps (x, y) to (-y, x). Negated sides trade
// places so that left stays below right: {0, 0, 10, 4} turned gives {-4, 0, 0, 10}.
RectEntry TransformRect(RectEntry r, int flags)
{
	if (flags & 0x01)
		r = {-r.right, r.top, -r.left, r.bottom};
	if (flags & 0x02)
		r = {r.left, -r.bottom, r.right, -r.top};
	if (flags & 0x04)
		r = {-r.bottom, r.left, -r.top, r.right};
	return r;
}

class Layout
{
public:
	Layout(const Bank& bank, const std::string& fileName, std::string& error)
	    : m_bank(bank), m_fileName(fileName), m_error(error)
	{
	}

	bool Write(std::vector<uint8_t>& out)
	{
		if (!CheckLimits())
			return false;
		m_bounds.assign(m_bank.frames.size(), {});
		m_boundsDone.assign(m_bank.frames.size(), false);
		// Every slot exists before the first call, so the references that Bounds returns stay
		// valid while it recurses.
		for (size_t f = 0; f < m_bank.frames.size(); ++f)
			Bounds(static_cast<int>(f));

		TextSection text(m_bank.images);
		std::vector<int> moduleText, frameText, animText;
		for (size_t m = 0; m < m_bank.modules.size(); ++m)
		{
			std::u16string d = m_bank.modules[m].description;
			// The design size travels as a prefix of the first module's text: 640 by 480 with
			// "head" gives "DIM_640_480 head".
			if (m == 0 && m_bank.designWidth > 0)
			{
				std::string dim =
				    "DIM_" + std::to_string(m_bank.designWidth) + "_" + std::to_string(m_bank.designHeight);
				std::u16string prefix(dim.begin(), dim.end());
				d = d.empty() ? prefix : prefix + u" " + d;
			}
			moduleText.push_back(text.Add(d));
		}
		for (const FrameEntry& f : m_bank.frames)
			frameText.push_back(text.Add(f.description));
		for (const AnimEntry& a : m_bank.anims)
			animText.push_back(text.Add(a.description));

		size_t rectCount = 0, pieceCount = 0, stepCount = 0;
		for (const FrameEntry& f : m_bank.frames)
		{
			rectCount += f.rects.size();
			pieceCount += f.pieces.size();
		}
		for (const AnimEntry& a : m_bank.anims)
			stepCount += a.steps.size();

		// The sections lie back to back, so this order must match the order of the loops below,
		// and each size constant the bytes its loop writes per record. The header, for instance,
		// is 16 words of 4 bytes.
		const int64_t moduleOffset = kHeaderSize;
		const int64_t rectOffset = moduleOffset + kModuleSize * static_cast<int64_t>(m_bank.modules.size());
		const int64_t frameOffset = rectOffset + kRectSize * static_cast<int64_t>(rectCount);
		const int64_t fmoduleOffset = frameOffset + kFrameSize * static_cast<int64_t>(m_bank.frames.size());
		const int64_t animOffset = fmoduleOffset + kFModuleSize * static_cast<int64_t>(pieceCount);
		const int64_t aframeOffset = animOffset + kAnimSize * static_cast<int64_t>(m_bank.anims.size());
		const int64_t descOffset = aframeOffset + kAFrameSize * static_cast<int64_t>(stepCount);
		const int64_t descLen = 2 * static_cast<int64_t>(text.Units().size());
		// Offsets are stored in 32 bits, so the end of the file has to stay within the signed
		// range.
		if (descOffset + descLen > 0x7FFFFFFF)
			return Fail(0, "the bank is too large for the file format");
		auto textAt = [&](int unit) { return descOffset + 2 * static_cast<int64_t>(unit); };

		// All failures return above this point, so out keeps its old content unless the write
		// succeeds.
		out.clear();
		Bytes b(out);
		for (int64_t w : {descLen, static_cast<int64_t>(m_bank.images.size()),
		                  static_cast<int64_t>(m_bank.modules.size()), int64_t{0},
		                  static_cast<int64_t>(m_bank.frames.size()), int64_t{0},
		                  static_cast<int64_t>(m_bank.anims.size()), int64_t{0}, int64_t{0}, moduleOffset,
		                  rectOffset, frameOffset, fmoduleOffset, animOffset, aframeOffset, descOffset})
			b.I32(w);

		for (size_t m = 0; m < m_bank.modules.size(); ++m)
		{
			const ModuleEntry& e = m_bank.modules[m];
			const ImageEntry& img = m_bank.images[e.image];
			b.I32(0);
			b.I32(e.image);
			// Edges are stored as fractions of the image: x 32 and width 64 in an image 128 wide
			// give 0.25 and 0.75.
			b.F32(static_cast<float>(static_cast<double>(e.x) / img.width));
			b.F32(static_cast<float>(static_cast<double>(e.y) / img.height));
			b.F32(static_cast<float>(static_cast<double>(e.x + e.w) / img.width));
			b.F32(static_cast<float>(static_cast<double>(e.y + e.h) / img.height));
			b.U16(static_cast<uint16_t>(e.sizeX));
			b.U16(static_cast<uint16_t>(e.sizeY));
			b.I32(textAt(moduleText[m]));
		}
		for (const FrameEntry& f : m_bank.frames)
			for (const RectEntry& r : f.rects)
			{
				b.I32(r.left);
				b.I32(r.top);
				b.I32(r.right);
				b.I32(r.bottom);
			}
		// Running totals give each frame its first index in the shared lists; frames with 3 and 2
		// pieces start at 0 and 3.
		int firstPiece = 0, firstRect = 0;
		for (size_t i = 0; i < m_bank.frames.size(); ++i)
		{
			const FrameEntry& f = m_bank.frames[i];
			const RectEntry& r = m_bounds[i];
			b.U16(static_cast<uint16_t>(f.pieces.size()));
			b.U16(static_cast<uint16_t>(f.rects.size()));
			// The bounds go out as left, right, top, bottom, unlike the rectangles above with
			// left, top, right, bottom.
			b.I32(r.left);
			b.I32(r.right);
			b.I32(r.top);
			b.I32(r.bottom);
			b.U16(static_cast<uint16_t>(firstPiece));
			b.U16(static_cast<uint16_t>(firstRect));
			b.I32(textAt(frameText[i]));
			firstPiece += static_cast<int>(f.pieces.size());
			firstRect += static_cast<int>(f.rects.size());
		}
		for (const FrameEntry& f : m_bank.frames)
			for (const PieceEntry& p : f.pieces)
			{
				b.U16(static_cast<uint16_t>(p.index));
				b.U16(static_cast<uint16_t>(p.x));
				b.U16(static_cast<uint16_t>(p.y));
				b.U8(0);
				b.U8(static_cast<uint8_t>(p.flags));
			}
		int firstStep = 0;
		for (size_t i = 0; i < m_bank.anims.size(); ++i)
		{
			const AnimEntry& a = m_bank.anims[i];
			b.U16(static_cast<uint16_t>(a.steps.size()));
			b.U16(static_cast<uint16_t>(firstStep));
			b.I32(0);
			b.I32(textAt(animText[i]));
			firstStep += static_cast<int>(a.steps.size());
		}
		for (const AnimEntry& a : m_bank.anims)
			for (const StepEntry& s : a.steps)
			{
				b.U16(static_cast<uint16_t>(s.frame));
				b.U16(static_cast<uint16_t>(s.ticks));
				b.U16(static_cast<uint16_t>(s.dx));
				b.U16(static_cast<uint16_t>(s.dy));
				b.I32(s.flags);
			}
		for (char16_t u : text.Units())
			b.U16(u);
		return true;
	}

private:
	bool Fail(int line, const std::string& message)
	{
		m_error = m_fileName + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
		return false;
	}

	// Checks what the records can hold and what only shows once the image sizes are filled in.
	bool CheckLimits()
	{
		if (m_bank.modules.empty())
			return Fail(0, "a bank needs at least one module");
		for (const ImageEntry& i : m_bank.images)
			if (i.width <= 0 || i.height <= 0)
				return Fail(i.line, "image '" + i.name + "' has no size");
		for (const ModuleEntry& m : m_bank.modules)
		{
			if (m.image < 0 || m.image >= static_cast<int>(m_bank.images.size()))
				return Fail(m.line, "module '" + m.name + "' names a missing image");
			const ImageEntry& img = m_bank.images[m.image];
			if (m.x + m.w > img.width || m.y + m.h > img.height)
				return Fail(m.line, "module '" + m.name + "' reaches outside image '" + img.name + "' (" +
				                        std::to_string(img.width) + "x" + std::to_string(img.height) + ")");
			if (m.sizeX <= 0 || m.sizeY <= 0 || m.sizeX > 32767 || m.sizeY > 32767)
				return Fail(m.line, "module '" + m.name + "' needs a size of 1 to 32767");
		}
		const std::u16string& d0 = m_bank.modules[0].description;
		// Without a design size, such a text would look like the prefix that Write adds. With one,
		// the real prefix comes first.
		if (m_bank.designWidth == 0 && d0.size() >= 3 && d0.compare(0, 3, u"DIM") == 0)
			return Fail(m_bank.modules[0].line, "the first module's description may not begin with DIM; "
			                                    "give the design size with 'design'");
		if (m_bank.modules.size() > 65535 || m_bank.frames.size() > 65535)
			return Fail(0, "at most 65535 modules and 65535 frames");
		size_t rects = 0, pieces = 0, steps = 0;
		for (const FrameEntry& f : m_bank.frames)
		{
			rects += f.rects.size();
			pieces += f.pieces.size();
			if (f.pieces.size() > 32767 || f.rects.size() > 32767)
				return Fail(f.line, "frame '" + f.name + "' has too many entries");
			// Limits the first index of a frame, not the total. After a frame with 32767 pieces a
			// second one may still start at 32767, but a third after 10 more would start at 32777
			// and fails.
			if (pieces - f.pieces.size() > 32767 || rects - f.rects.size() > 32767)
				return Fail(f.line,
				            "too many pieces or rectangles before frame '" + f.name + "' (32767 at most)");
		}
		for (const AnimEntry& a : m_bank.anims)
		{
			steps += a.steps.size();
			if (a.steps.size() > 32767 || steps - a.steps.size() > 32767)
				return Fail(0, "too many animation frames (32767 at most) at anim '" + a.name + "'");
		}
		return true;
	}

	// The union of what a frame paints, unless the manifest gives it.
	const RectEntry& Bounds(int f)
	{
		// Each frame is worked out once, however often it is nested. The recursion ends only
		// because no frame contains itself, which the manifest parser checks.
		if (m_boundsDone[f])
			return m_bounds[f];
		const FrameEntry& frame = m_bank.frames[f];
		RectEntry r{};
		if (frame.hasBounds)
			r = frame.bounds;
		else
		{
			// The first part replaces the zero rectangle instead of joining it; otherwise the
			// origin would always be included. A frame without pieces keeps all zeros.
			bool any = false;
			for (const PieceEntry& p : frame.pieces)
			{
				RectEntry part;
				if (p.flags & 0x10)
				{
					// The nested frame is flipped and turned around its own origin and only then
					// moved to the piece's position.
					part = TransformRect(Bounds(p.index), p.flags & 0x07);
					part = {part.left + p.x, part.top + p.y, part.right + p.x, part.bottom + p.y};
				}
				else
				{
					const ModuleEntry& m = m_bank.modules[p.index];
					// A turn swaps the sides, while flips leave the box as it is: 10 by 4 at (2,
					// 3) turned covers {2, 3, 6, 13}.
					bool turned = p.flags & 0x04;
					int w = turned ? m.sizeY : m.sizeX;
					int h = turned ? m.sizeX : m.sizeY;
					part = {p.x, p.y, p.x + w, p.y + h};
				}
				if (!any)
					r = part;
				else
					r = {std::min(r.left, part.left), std::min(r.top, part.top),
					     std::max(r.right, part.right), std::max(r.bottom, part.bottom)};
				any = true;
			}
		}
		m_bounds[f] = r;
		m_boundsDone[f] = true;
		return m_bounds[f];
	}

	const Bank& m_bank;
	const std::string& m_fileName;
	std::string& m_error;
	std::vector<RectEntry> m_bounds;
	std::vector<bool> m_boundsDone;
};

} // namespace

bool CelpackWriter::Write(const Bank& bank, const std::string& fileName, std::vector<uint8_t>& out,
                          std::string& error)
{
	Layout layout(bank, fileName, error);
	return layout.Write(out);
}

} // namespace celpack
