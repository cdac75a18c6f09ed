/*
 * Decodes a sprite bank from raw bytes and answers queries about its records, text and rectangles.
 * Load reads a file and passes the bytes to LoadFromMemory, which copies them into m_data and lets
 * Parse check them; a failed check empties the bank again. The record getters decode from m_data
 * on each call and return by value, so they depend on Parse having accepted the offsets, counts
 * and cross-references. Text is widened into m_text, the source of the image names and the design
 * size. Rectangle queries combine those records with flip, rotate and offset steps.
 */
#include "Utility/Celbank.h"

#include "Common/CFileStream.h"
#include "Common/ResourceFailure.h"
#include "Utility/WideScan.h"
#include "core/zovAssert.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string>

namespace
{
using celbank::kAFrameSize;
using celbank::kAnimSize;
using celbank::kFModuleSize;
using celbank::kFrameSize;
using celbank::kModuleSize;
using celbank::kRectSize;
// Nested frames are painted recursively; deeper chains than this are refused.
constexpr int kMaxFrameNesting = 32;

// The arguments are 64 bits wide so that 32-bit offsets and counts from the file cannot wrap when
// multiplied and added. Offset 100 with 3 records of 24 bytes needs a file of at least 172 bytes.
bool TableFits(zov::s64 offset, zov::s64 count, zov::s64 recordSize, size_t fileSize)
{
	return offset >= 0 && count >= 0 && offset + count * recordSize <= static_cast<zov::s64>(fileSize);
}
} // namespace

Celbank::Celbank() = default;
Celbank::~Celbank() = default;

// Parse stores the counts before it has checked them, so a refused file must have them reset here;
// IsLoaded then reports false because m_data is empty. The texture pointers are only forgotten,
// since the bank does not own them.
void Celbank::Clear()
{
	m_data.clear();
	m_text.clear();
	m_imageNames.clear();
	m_texPtrBuffer.clear();
	m_imageCount = m_moduleCount = m_frameCount = m_animCount = 0;
	m_designWidth = m_designHeight = 0;
	m_designScaleX = m_designScaleY = 1.f;
}

bool Celbank::Load(const char* fileName)
{
	ZOV_ASSERT(fileName);
	ZOV_ASSERT(m_data.empty()); // a bank is loaded only once
	CFileStream file;
	if (!file.RequestRead(fileName))
	{
		ResourceFailure::Note(fileName, "the sprite bank cannot be read");
		return false;
	}
	return LoadFromMemory(fileName, file.GetBuffer(), file.GetLength());
}

// The bytes are copied, so the caller may free its buffer afterwards. The size test comes first
// because Parse reads the header without bounds checks of its own, and because the signed 32-bit
// offsets in the file cannot reach past 0x7FFFFFFF.
bool Celbank::LoadFromMemory(const char* fileName, const zov::u8* data, size_t size)
{
	ZOV_ASSERT(fileName);
	ZOV_ASSERT(m_data.empty());
	m_fileName = fileName;
	if (!data || size < HEADER_SIZE || size > 0x7FFFFFFF)
	{
		ResourceFailure::Note(fileName, "not a sprite bank: too short or too long");
		return false;
	}
	m_data.assign(data, data + size);
	if (!Parse(fileName))
	{
		Clear();
		return false;
	}
	return true;
}

// Joins the bytes lowest first, so the result depends neither on the machine's byte order nor on
// alignment: 10 27 00 00 gives 0x2710, or 10000. There is no bounds check; callers must stay
// inside ranges that were checked before.
zov::s32 Celbank::Word(size_t offset) const
{
	zov::u32 v = static_cast<zov::u32>(m_data[offset]) | static_cast<zov::u32>(m_data[offset + 1]) << 8 |
	             static_cast<zov::u32>(m_data[offset + 2]) << 16 |
	             static_cast<zov::u32>(m_data[offset + 3]) << 24;
	return static_cast<zov::s32>(v);
}

// Bit 15 becomes the sign, so the bytes FF FF give -1. Callers that want 0 to 65535 cast the
// result back to u16.
zov::s16 Celbank::Short(size_t offset) const
{
	return static_cast<zov::s16>(static_cast<zov::u16>(m_data[offset] | m_data[offset + 1] << 8));
}

float Celbank::Float(size_t offset) const
{
	zov::s32 w = Word(offset);
	float f;
	// Copying the bits keeps the value as stored; reading the integer through a float pointer
	// would break the language's aliasing rules.
	std::memcpy(&f, &w, 4);
	return f;
}

// The checks build on each other: table bounds first, then the records inside the tables, then the
// nesting of frames. The record getters are already used here, which works only because the table
// they read was checked just before. Moving a loop above its bounds check would let a bad offset
// read outside m_data.
bool Celbank::Parse(const char* fileName)
{
	auto fail = [&](const char* why)
	{
		ResourceFailure::Note(fileName, std::string("not a valid sprite bank: ") + why);
		return false;
	};
	const size_t size = m_data.size();
	m_descLen = Word(0);
	m_imageCount = Word(4);
	m_moduleCount = Word(8);
	m_frameCount = Word(16);
	m_animCount = Word(24);
	m_moduleOffset = Word(36);
	m_rectOffset = Word(40);
	m_frameOffset = Word(44);
	m_fmoduleOffset = Word(48);
	m_animOffset = Word(52);
	m_aframeOffset = Word(56);
	m_descOffset = Word(60);

	if (m_descLen < 0 || m_descOffset < 0 ||
	    static_cast<zov::s64>(m_descOffset) + m_descLen > static_cast<zov::s64>(size))
		return fail("text section outside the file");
	if (!TableFits(m_moduleOffset, m_moduleCount, kModuleSize, size) ||
	    !TableFits(m_frameOffset, m_frameCount, kFrameSize, size) ||
	    !TableFits(m_animOffset, m_animCount, kAnimSize, size))
		return fail("a table lies outside the file");
	// ReadDesignSize looks at module 0, so a bank needs at least one module.
	if (m_moduleCount < 1)
		return fail("no module");

	// Widen the text into its own 0-terminated array.
	const int units = m_descLen / 2;
	// A named image takes at least one text unit, its semicolon, so a larger count is refused
	// before it can size the name and texture arrays.
	if (m_imageCount < 0 || m_imageCount > units)
		return fail("bad image count");
	// The extra unit holds a terminator, so scans of the text stop even when the file supplies
	// none.
	m_text.resize(static_cast<size_t>(units) + 1);
	for (int k = 0; k < units; ++k)
		m_text[k] = static_cast<wchar_t>(Short(static_cast<size_t>(m_descOffset) + 2 * k));
	m_text[units] = 0;

	// Every entry that tables refer to must exist.
	for (int m = 0; m < m_moduleCount; ++m)
	{
		const zov::s32 image = Word(m_moduleOffset + static_cast<size_t>(m) * kModuleSize + 4);
		// Without images the numbers are left unchecked, because painting returns before it uses
		// them.
		if (m_imageCount > 0 && (image < 0 || image >= m_imageCount))
			return fail("a module names a missing image");
	}
	m_rectTotal = m_fmoduleTotal = m_aframeTotal = 0;
	for (int f = 0; f < m_frameCount; ++f)
	{
		const CelbankFrame fr = GetFrame(f);
		// These fields are signed 16-bit values, so negative ones are refused before they are
		// added. Each frame's slice of the shared entry and rectangle tables is checked by itself,
		// as no total for those tables is taken from the header.
		if (fr.numFModules < 0 || fr.rectCount < 0 || fr.firstFModule < 0 || fr.firstRect < 0 ||
		    !TableFits(m_fmoduleOffset, fr.firstFModule + fr.numFModules, kFModuleSize, size) ||
		    !TableFits(m_rectOffset, fr.firstRect + fr.rectCount, kRectSize, size))
			return fail("a frame's entries lie outside the file");
		for (int n = 0; n < fr.numFModules; ++n)
		{
			const CelbankFModule fm = GetFModule(f, n);
			const int limit = (fm.flags & CEL_FMODULE_FRAME) ? m_frameCount : m_moduleCount;
			// The index is decoded as unsigned, so only its upper end needs a test.
			if (fm.index >= limit)
				return fail("a frame names a missing module or frame");
		}
	}
	for (int a = 0; a < m_animCount; ++a)
	{
		const CelbankAnim an = GetAnim(a);
		if (an.numFrames < 0 || an.startFrame < 0 ||
		    !TableFits(m_aframeOffset, an.startFrame + an.numFrames, kAFrameSize, size))
			return fail("an animation's frames lie outside the file");
		for (int i = 0; i < an.numFrames; ++i)
			if (GetAFrame(a, i).frame >= m_frameCount)
				return fail("an animation names a missing frame");
	}

	// Nested frames must end: no frame may hold itself, and chains stay short.
	std::vector<int> depth(m_frameCount, -1); // -1 unknown, -2 on the path
	// An explicit stack walks the nesting depth first, so measuring a long chain does not recurse.
	// If frame 0 holds 1 and 1 holds 2, frame 2 gets depth 0, frame 1 gets 1 and frame 0 gets 2.
	// Measured frames keep their depth and are not walked again.
	std::vector<std::pair<int, int>> stack;   // (frame, next entry)
	for (int start = 0; start < m_frameCount; ++start)
	{
		if (depth[start] >= 0)
			continue;
		stack.push_back({start, 0});
		depth[start] = -2;
		while (!stack.empty())
		{
			auto& [f, n] = stack.back();
			const CelbankFrame fr = GetFrame(f);
			if (n < fr.numFModules)
			{
				// n refers into the stack and must advance before the push below, which may move
				// the stack's storage and leave f and n dangling.
				const CelbankFModule fm = GetFModule(f, n++);
				if (!(fm.flags & CEL_FMODULE_FRAME))
					continue;
				if (depth[fm.index] == -2)
					return fail("a frame holds itself");
				if (depth[fm.index] == -1)
				{
					// With 32 frames on the path another one is refused, which bounds the
					// recursion of PaintFrame.
					if (static_cast<int>(stack.size()) >= kMaxFrameNesting)
						return fail("frames nest too deeply");
					depth[fm.index] = -2;
					stack.push_back({fm.index, 0});
				}
				continue;
			}
			int d = 0;
			for (int k = 0; k < fr.numFModules; ++k)
			{
				const CelbankFModule fm = GetFModule(f, k);
				if (fm.flags & CEL_FMODULE_FRAME)
					d = std::max(d, depth[fm.index] + 1);
			}
			// Catches chains the stack test misses because a child was measured earlier from
			// another start: a child of depth 31 gives its holder 32, which is refused.
			if (d >= kMaxFrameNesting)
				return fail("frames nest too deeply");
			depth[f] = d;
			stack.pop_back();
		}
	}

	if (!ReadImageNames(fileName))
		return false;
	m_texPtrBuffer.assign(m_imageCount, nullptr);
	ReadDesignSize();
	return true;
}

// Splits the text at semicolons up to the first zero unit and stores each name joined to the
// bank's folder: "hero.png;" in sprites/hero.celpack becomes sprites/hero.png. A last name without
// a semicolon is not stored, and images left without a name keep an empty string.
bool Celbank::ReadImageNames(const char* fileName)
{
	m_imageNames.assign(m_imageCount, std::string());
	if (m_imageCount == 0)
		return true;
	if (std::strlen(fileName) >= BUFFER_SIZE)
	{
		ResourceFailure::Note(fileName, "sprite bank file name too long");
		return false;
	}
	std::string folder;
	SeperateFileName(fileName, &folder, nullptr);
	std::string name;
	int imageID = 0;
	for (const wchar_t* c = m_text.data(); *c; ++c)
	{
		if (*c == L';')
		{
			if (imageID >= m_imageCount)
			{
				ResourceFailure::Note(fileName, "not a valid sprite bank: more image names than images");
				return false;
			}
			MergeFileName(folder.c_str(), name.c_str(), m_imageNames[imageID++]);
			name.clear();
			continue;
		}
		// Names are kept as single bytes, so a unit above 0xFF is refused rather than cut. A name
		// may have up to 255 characters.
		if (name.size() >= BUFFER_SIZE - 1 || (*c & 0xFF00) != 0)
		{
			ResourceFailure::Note(fileName, "not a valid sprite bank: bad image name");
			return false;
		}
		name.push_back(static_cast<char>(*c & 0xFF));
	}
	return true;
}

// A first module described as DIM_640_360 gives a design size of 640 by 360 and a scale of 720 /
// 360 = 2. Only the height sets the scale, and both axes share it, so pictures keep their
// proportions. Without a positive height the default size is used, which also avoids dividing by
// zero.
void Celbank::ReadDesignSize()
{
	const wchar_t* d = GetModuleDesc(0);
	int w = 0, h = 0;
	if (d[0] == L'D' && d[1] == L'I' && d[2] == L'M')
		simple_wscanf(d, BUFFER_SIZE, L"DIM_%d_%d", &w, &h);
	if (h > 0)
	{
		m_designWidth = w;
		m_designHeight = h;
		m_designScaleX = m_designScaleY = static_cast<float>(720) / static_cast<float>(h);
		return;
	}
	m_designWidth = 1280;
	m_designHeight = 720;
	m_designScaleX = m_designScaleY = 1.f;
}

// Offsets in records count bytes from the start of the file. With the text section at 1000, offset
// 1010 lies 10 bytes in and gives unit 5. Offsets before the section, odd ones and those past its
// end give an empty string, so callers need no null test.
const wchar_t* Celbank::TextAt(zov::s32 offset) const
{
	static const wchar_t kEmpty[1] = {0};
	const zov::s64 rel = static_cast<zov::s64>(offset) - m_descOffset;
	if (rel < 0 || (rel & 1) || rel / 2 >= static_cast<zov::s64>(m_text.size()))
		return kEmpty;
	return m_text.data() + rel / 2;
}

const char* Celbank::GetTexNameById(int id) const
{
	if (id < 0 || id >= m_imageCount)
		return nullptr;
	return m_imageNames[id].c_str();
}

zov::video::ITexture* Celbank::GetTex(int id) const
{
	if (id < 0 || id >= m_imageCount)
		return nullptr;
	return m_texPtrBuffer[id];
}

// Compares whole stored names, folder included, and returns the first match when two images share
// a name.
int Celbank::GetTexIdByName(const char* name) const
{
	if (!name)
		return -1;
	for (int i = 0; i < m_imageCount; ++i)
		if (m_imageNames[i] == name)
			return i;
	return -1;
}

// Pins the bank to one image: the modules' own image numbers no longer decide, and an earlier
// forced texture is dropped. A bad id changes nothing.
bool Celbank::SetCurTexIdById(int id)
{
	if (id < 0 || id >= m_imageCount)
		return false;
	m_curImage = id;
	m_curTexture = m_texPtrBuffer[id];
	m_followModuleImage = false;
	m_forcedTexture = nullptr;
	return true;
}

bool Celbank::SetCurTexIdByName(const char* name)
{
	const int id = GetTexIdByName(name);
	return id >= 0 && SetCurTexIdById(id);
}

bool Celbank::SetCurTexForce(zov::video::ITexture* texture)
{
	ZOV_ASSERT(texture);
	m_followModuleImage = false;
	m_forcedTexture = texture;
	return true;
}

// Fields sit at fixed byte offsets within the record, so a change of layout must be made here and
// in kModuleSize together.
CelbankModule Celbank::GetModule(int module) const
{
	ZOV_ASSERT(module >= 0 && module < m_moduleCount);
	const size_t o = m_moduleOffset + static_cast<size_t>(module) * kModuleSize;
	CelbankModule m;
	m.image = Word(o + 4);
	m.leftU = Float(o + 8);
	m.topV = Float(o + 12);
	m.rightU = Float(o + 16);
	m.bottomV = Float(o + 20);
	m.sizeX = Short(o + 24);
	m.sizeY = Short(o + 26);
	m.description = Word(o + 28);
	return m;
}

const wchar_t* Celbank::GetModuleDesc(int moduleIdx) const
{
	return TextAt(GetModule(moduleIdx).description);
}

CelbankFrame Celbank::GetFrame(int frame) const
{
	ZOV_ASSERT(frame >= 0 && frame < m_frameCount);
	const size_t o = m_frameOffset + static_cast<size_t>(frame) * kFrameSize;
	CelbankFrame f;
	f.numFModules = Short(o);
	f.rectCount = Short(o + 2);
	// The bounding edges are stored as left, right, top, bottom, unlike the collision rectangles,
	// which are stored as left, top, right, bottom.
	f.left = Word(o + 4);
	f.right = Word(o + 8);
	f.top = Word(o + 12);
	f.bottom = Word(o + 16);
	f.firstFModule = Short(o + 20);
	f.firstRect = Short(o + 22);
	f.description = Word(o + 24);
	return f;
}

const wchar_t* Celbank::GetFrameDesc(int frameIdx) const
{
	return TextAt(GetFrame(frameIdx).description);
}

CelbankFModule Celbank::GetFModule(int frame, int n) const
{
	const CelbankFrame f = GetFrame(frame);
	ZOV_ASSERT(f.numFModules > n);
	ZOV_ASSERT(n >= 0);
	const size_t o = m_fmoduleOffset + static_cast<size_t>(f.firstFModule + n) * kFModuleSize;
	CelbankFModule fm;
	// Read as unsigned so that indices above 32767 work. The frame flag decides whether it counts
	// frames or modules.
	fm.index = static_cast<zov::u16>(Short(o));
	fm.x = Short(o + 2);
	fm.y = Short(o + 4);
	fm.flags = m_data[o + 7];
	return fm;
}

CelbankAnim Celbank::GetAnim(int anim) const
{
	ZOV_ASSERT(anim >= 0 && anim < m_animCount);
	const size_t o = m_animOffset + static_cast<size_t>(anim) * kAnimSize;
	CelbankAnim a;
	a.numFrames = Short(o);
	a.startFrame = Short(o + 2);
	a.description = Word(o + 8);
	return a;
}

const wchar_t* Celbank::GetAnimDesc(int anim) const
{
	return TextAt(GetAnim(anim).description);
}

CelbankAFrame Celbank::GetAFrame(int anim, int aframe) const
{
	const CelbankAnim a = GetAnim(anim);
	ZOV_ASSERT(aframe >= 0 && aframe < a.numFrames);
	const size_t o = m_aframeOffset + static_cast<size_t>(a.startFrame + aframe) * kAFrameSize;
	CelbankAFrame af;
	// Frame and time are unsigned but the offsets are signed: the bytes FF FF mean 65535 as a time
	// and -1 as dx.
	af.frame = static_cast<zov::u16>(Short(o));
	af.time = static_cast<zov::u16>(Short(o + 2));
	af.dx = Short(o + 4);
	af.dy = Short(o + 6);
	af.flags = Word(o + 8);
	return af;
}

int Celbank::GetNumberOfAFrames(int anim) const
{
	return GetAnim(anim).numFrames;
}

int Celbank::GetFrameFromAFrame(int anim, int aframe) const
{
	return GetAFrame(anim, aframe).frame;
}

int Celbank::GetAFrameTime(int anim, int aframe) const
{
	return GetAFrame(anim, aframe).time;
}

// Adds the stored times as they are, with no frame rate applied; an animation without frames gives
// 0.
int Celbank::GetAnimDuration(int anim) const
{
	const int n = GetNumberOfAFrames(anim);
	int total = 0;
	for (int i = 0; i < n; ++i)
		total += GetAFrameTime(anim, i);
	return total;
}

// Gives 0 for a frame out of range, where GetFrame would assert, so it can be called with an
// unchecked number.
int Celbank::GetFrameRectCount(int frame) const
{
	if (frame < 0 || frame >= m_frameCount)
		return 0;
	return GetFrame(frame).rectCount;
}

int Celbank::GetAnimFrameRectCount(int anim, int aframe) const
{
	if (anim < 0 || anim >= m_animCount || aframe < 0 || aframe >= GetAnim(anim).numFrames)
		return 0;
	return GetFrameRectCount(GetAFrame(anim, aframe).frame);
}

namespace
{
// Rectangles come from bank files: the most negative value mirrors to the largest.
zov::s32 mirrored(zov::s32 v)
{
	return v == std::numeric_limits<zov::s32>::min() ? std::numeric_limits<zov::s32>::max() : -v;
}

// A rectangle moved by an animation frame's offset, held at the ends of the range.
CelRect shifted(const CelRect& r, zov::s32 dx, zov::s32 dy)
{
	auto add = [](zov::s32 v, zov::s32 d)
	{
		const long long sum = static_cast<long long>(v) + d;
		return static_cast<zov::s32>(std::clamp<long long>(sum, std::numeric_limits<zov::s32>::min(),
		                                                   std::numeric_limits<zov::s32>::max()));
	};
	return {add(r.left, dx), add(r.top, dy), add(r.right, dx), add(r.bottom, dy)};
}
} // namespace

// Mirroring swaps the two edges as well as their signs, so left stays below right. The flips come
// before the turn, and the order matters: {10, 20, 30, 50} with flip X and rotation becomes {-30,
// 20, -10, 50} and then {-50, -30, -20, -10}, while turning first would end at {20, 10, 50, 30}.
void Celbank::TransformRectByFlags(CelRect& r, int flags)
{
	if (flags & CEL_FLIP_X)
		r = {mirrored(r.right), r.top, mirrored(r.left), r.bottom};
	if (flags & CEL_FLIP_Y)
		r = {r.left, mirrored(r.bottom), r.right, mirrored(r.top)};
	if (flags & CEL_ROTATE_90)
		r = {mirrored(r.bottom), r.left, mirrored(r.top), r.right};
}

// When n is out of range rect is left untouched and the result is false; the frame number itself
// must be valid.
bool Celbank::GetFrameRect(CelRect& rect, int frame, int n, int flags) const
{
	const CelbankFrame f = GetFrame(frame);
	if (n < 0 || n >= f.rectCount)
		return false;
	const size_t o = m_rectOffset + static_cast<size_t>(f.firstRect + n) * kRectSize;
	rect = {Word(o), Word(o + 4), Word(o + 8), Word(o + 12)};
	TransformRectByFlags(rect, flags);
	return true;
}

void Celbank::GetFrameBoundingRect(CelRect& rect, int frame, int flags) const
{
	const CelbankFrame f = GetFrame(frame);
	rect = {f.left, f.top, f.right, f.bottom};
	TransformRectByFlags(rect, flags);
}

CelRect Celbank::GetFrameBoundingRect(int frame, int flags) const
{
	CelRect r;
	GetFrameBoundingRect(r, frame, flags);
	return r;
}

bool Celbank::GetAnimFrameRect(CelRect& rect, int anim, int aframe, int n, int flags) const
{
	ZOV_ASSERT(anim >= 0 && anim < m_animCount && aframe >= 0 && aframe < GetAnim(anim).numFrames);
	const CelbankAFrame af = GetAFrame(anim, aframe);
	if (!GetFrameRect(rect, af.frame, n, af.flags & 0x0F))
		return false;
	// The animation frame's own flags act before the offset and the caller's flags after it, so an
	// outer flip mirrors the offset too. Edges 10 and 30 moved by dx 5 become 15 and 35, and flip
	// X then gives -35 and -15.
	rect = shifted(rect, af.dx, af.dy);
	TransformRectByFlags(rect, flags);
	return true;
}

void Celbank::GetAnimFrameBoundingRect(CelRect& rect, int anim, int aframe, int flags) const
{
	ZOV_ASSERT(anim >= 0 && anim < m_animCount && aframe >= 0 && aframe < GetAnim(anim).numFrames);
	const CelbankAFrame af = GetAFrame(anim, aframe);
	GetFrameBoundingRect(rect, af.frame, af.flags & 0x0F);
	rect = shifted(rect, af.dx, af.dy);
	TransformRectByFlags(rect, flags);
}

CelRect Celbank::GetAnimFrameBoundingRect(int anim, int aframe, int flags) const
{
	CelRect r;
	GetAnimFrameBoundingRect(r, anim, aframe, flags);
	return r;
}

// Counts up to and including the last slash or backslash: "a/b.png" gives 2, and a bare file name
// gives 0.
int Celbank::GetPathLength(const char* path)
{
	if (!path)
		return 0;
	int len = 0;
	for (int i = 0; path[i]; ++i)
		if (path[i] == '/' || path[i] == '\\')
			len = i + 1;
	return len;
}

// The folder keeps its trailing separator, so folder and name joined give the path again. Either
// output may be null when it is not wanted.
void Celbank::SeperateFileName(const char* path, std::string* dir, std::string* name)
{
	const int n = GetPathLength(path);
	if (dir)
		dir->assign(path ? path : "", n);
	if (name)
		name->assign(path ? path + n : "");
}

void Celbank::MergeFileName(const char* dir, const char* name, std::string& out)
{
	// The tests stop at the first character that fails, so a short name is not read past its
	// terminator. "C:/a.png" counts as absolute, "C:a.png" does not.
	const bool absolute = name[0] == '/' || name[0] == '\\' ||
	                      (name[0] && name[1] == ':' && (name[2] == '/' || name[2] == '\\'));
	if (absolute)
	{
		out = name;
		return;
	}
	// An empty folder is handled apart: it has no last character to look at, and adding a slash
	// would turn a relative name into an absolute one.
	const size_t n = std::strlen(dir);
	if (n == 0 || dir[n - 1] == '/' || dir[n - 1] == '\\')
		out = std::string(dir) + name;
	else
		out = std::string(dir) + "/" + name;
}
