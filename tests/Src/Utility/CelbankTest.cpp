// The sprite bank reader: image names, design size, records and rectangles,
// the placement of frame entries, module quads, and refusal of broken files.
#include "BankFixture.h"

#include "3D/Graphics.h"
#include "3D/RenderFX.h"
#include "FakeTexture.h"
#include "Utility/Celbank.h"
#include "video/S3DVertex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{

const char* kOneModule = "image a.png\nmodule m 0 0 0 16 8\nframe f\n piece m 0 0\n";

// Copying with memcpy allows any offset, aligned or not, and uses the byte order of the machine.
// Nothing checks the range: the caller keeps at + 4 within the buffer.
void PutWord(std::vector<uint8_t>& b, size_t at, int32_t v)
{
	std::memcpy(b.data() + at, &v, 4);
}
void PutHalf(std::vector<uint8_t>& b, size_t at, int16_t v)
{
	std::memcpy(b.data() + at, &v, 2);
}
int32_t Word(const std::vector<uint8_t>& b, size_t at)
{
	int32_t v;
	std::memcpy(&v, b.data() + at, 4);
	return v;
}

TEST(Celbank, ImageNamesJoinTheBankFolder)
{
	const char* manifest = "image a.png\nimage sub/b.png\nmodule m 1 0 0 4 4\n";
	const struct
	{
		const char* file;
		const char* first;
		const char* second;
	} cases[] = {
	    {"data/2d/ui.celpack", "data/2d/a.png", "data/2d/sub/b.png"},
	    {"data\\2d\\ui.celpack", "data\\2d\\a.png", "data\\2d\\sub/b.png"},
	    {"ui.celpack", "a.png", "sub/b.png"},
	};
	for (const auto& c : cases)
	{
		auto bank = bankfixture::Load(manifest, c.file);
		ASSERT_EQ(bank->GetNumberOfImages(), 2);
		EXPECT_STREQ(bank->GetTexNameById(0), c.first);
		EXPECT_STREQ(bank->GetTexNameById(1), c.second);
		EXPECT_EQ(bank->GetTexIdByName(c.second), 1);
		// Lookup compares the joined name, so the bare manifest name is not found.
		EXPECT_EQ(bank->GetTexIdByName("b.png"), -1);
		EXPECT_EQ(bank->GetTex(2), nullptr);
		EXPECT_STREQ(bank->GetSpriteName(), c.file);
	}
}

TEST(Celbank, PathHelpers)
{
	EXPECT_EQ(Celbank::GetPathLength("data/2d\\x.png"), 8);
	EXPECT_EQ(Celbank::GetPathLength("x.png"), 0);
	std::string dir, name, out;
	Celbank::SeperateFileName("data/2d/x.png", &dir, &name);
	EXPECT_EQ(dir, "data/2d/");
	EXPECT_EQ(name, "x.png");
	// A slash is added only when the folder is not empty and doesn't end in a separator. A name
	// that starts with a separator, or with a drive and a separator, replaces the folder; C:a.png
	// has no separator after the drive and is joined like any other name.
	const struct
	{
		const char* dir;
		const char* name;
		const char* merged;
	} cases[] = {{"data", "a.png", "data/a.png"},      {"data/", "a.png", "data/a.png"},
	             {"data\\", "a.png", "data\\a.png"},   {"", "a.png", "a.png"},
	             {"data", "/abs/a.png", "/abs/a.png"}, {"data", "\\abs.png", "\\abs.png"},
	             {"data", "C:/a.png", "C:/a.png"},     {"data", "C:a.png", "data/C:a.png"}};
	for (const auto& c : cases)
	{
		Celbank::MergeFileName(c.dir, c.name, out);
		EXPECT_EQ(out, c.merged) << c.dir << " + " << c.name;
	}
}

TEST(Celbank, DesignSizeComesFromModuleZero)
{
	auto scaled = bankfixture::Load(std::string("design 480 320\n") + kOneModule);
	EXPECT_EQ(scaled->GetDesignWidth(), 480);
	EXPECT_EQ(scaled->GetDesignHeight(), 320);
	// The factor is 720 / 320 = 2.25. The width alone would give 1280 / 480, about 2.67, but both
	// axes share the smaller value, so the picture keeps its proportions and fits.
	EXPECT_FLOAT_EQ(scaled->GetDesignScaleX(), 2.25f);
	EXPECT_FLOAT_EQ(scaled->GetDesignScaleY(), 2.25f);

	// A description in this form on module 0 sets no design size, so the bank reports 1280 x 720
	// and a scale of 1.
	auto plain = bankfixture::Load("image a.png\nmodule m 0 0 0 4 4 \"DIN_480_320\"\n");
	EXPECT_EQ(plain->GetDesignWidth(), 1280);
	EXPECT_EQ(plain->GetDesignHeight(), 720);
	EXPECT_FLOAT_EQ(plain->GetDesignScaleX(), 1.f);
}

TEST(Celbank, TransformRectByFlags)
{
	// Flag 1 negates x and flag 2 negates y, swapping the two edges so that left stays below
	// right. Flag 4 turns afterwards, with new x = -y and new y = x. For flags 5, {1, 2, 5, 9}
	// becomes {-5, 2, -1, 9} and then {-9, -5, -2, -1}.
	const struct
	{
		int flags;
		CelRect out;
	} cases[] = {
	    {0, {1, 2, 5, 9}},     {1, {-5, 2, -1, 9}}, {2, {1, -9, 5, -2}},
	    {3, {-5, -9, -1, -2}}, {4, {-9, 1, -2, 5}}, {5, {-9, -5, -2, -1}},
	};
	for (const auto& c : cases)
	{
		CelRect r{1, 2, 5, 9};
		Celbank::TransformRectByFlags(r, c.flags);
		EXPECT_EQ(r, c.out) << "flags " << c.flags;
	}
}

const char* kAnimated = R"(image a.png
module m 0 0 0 16 8 "mod"
frame f0 "zero"
  piece m 0 0
  rect 0 0 10 20
  rect -1 -2 3 4
frame f1
  piece m 2 3
anim run "run"
  show f0 4 offset 5 -7 flipx
  show f1 2
  show f0 0
)";

TEST(Celbank, RecordsAndRectanglesOfFramesAndAnimations)
{
	auto bank = bankfixture::Load(kAnimated);
	EXPECT_EQ(bank->GetNumberOfFrames(), 2);
	EXPECT_EQ(bank->GetNumberOfAnims(), 1);
	EXPECT_EQ(std::wstring(bank->GetModuleDesc(0)), L"mod");
	EXPECT_EQ(std::wstring(bank->GetFrameDesc(0)), L"zero");
	EXPECT_EQ(std::wstring(bank->GetFrameDesc(1)), L"");
	EXPECT_EQ(bank->GetModuleHeight(0), 8);
	EXPECT_EQ(bank->GetNumberOfAFrames(0), 3);
	EXPECT_EQ(bank->GetFrameFromAFrame(0, 1), 1);
	EXPECT_EQ(bank->GetAFrameTime(0, 0), 4);
	// The duration is in ticks: 4 + 2 + 0. The zero-length frame adds nothing.
	EXPECT_EQ(bank->GetAnimDuration(0), 6);

	EXPECT_EQ(bank->GetFrameRectCount(0), 2);
	EXPECT_EQ(bank->GetFrameRectCount(1), 0);
	// Frame, animation or animation frame numbers outside the bank count as having no rectangles.
	EXPECT_EQ(bank->GetFrameRectCount(2), 0);
	EXPECT_EQ(bank->GetAnimFrameRectCount(0, 0), 2);
	EXPECT_EQ(bank->GetAnimFrameRectCount(0, 3), 0);
	EXPECT_EQ(bank->GetAnimFrameRectCount(1, 0), 0);

	CelRect r;
	EXPECT_TRUE(bank->GetFrameRect(r, 0, 1, 0));
	EXPECT_EQ(r, (CelRect{-1, -2, 3, 4}));
	EXPECT_FALSE(bank->GetFrameRect(r, 0, 2, 0));
	EXPECT_FALSE(bank->GetFrameRect(r, 0, -1, 0));
	EXPECT_TRUE(bank->GetFrameRect(r, 0, 0, 2));
	EXPECT_EQ(r, (CelRect{0, -20, 10, 0}));
	// Without rectangles of its own the frame still has bounds, taken from its 16 x 8 module at
	// (2, 3).
	EXPECT_EQ(bank->GetFrameBoundingRect(1, 0), (CelRect{2, 3, 18, 11}));

	// The animation frame's own flip, then its offset, then the caller's flags.
	EXPECT_TRUE(bank->GetAnimFrameRect(r, 0, 0, 0, 0));
	// The flip turns {0, 0, 10, 20} into {-10, 0, 0, 20}, and the offset (5, -7) moves it to {-5,
	// -7, 5, 13}. The caller's flag 2 below then mirrors the moved rectangle, offset included.
	EXPECT_EQ(r, (CelRect{-5, -7, 5, 13}));
	EXPECT_TRUE(bank->GetAnimFrameRect(r, 0, 0, 0, 2));
	EXPECT_EQ(r, (CelRect{-5, -13, 5, 7}));
	EXPECT_FALSE(bank->GetAnimFrameRect(r, 0, 0, 5, 0));
	// The module bounds {0, 0, 16, 8} take the same path: flipped to {-16, 0, 0, 8}, then moved by
	// (5, -7).
	EXPECT_EQ(bank->GetAnimFrameBoundingRect(0, 0, 0), (CelRect{-11, -7, 5, 1}));
	EXPECT_EQ(bank->GetAnimFrameBoundingRect(0, 1, 1), (CelRect{-18, 3, -2, 11}));
}

// Where entry 0 of a frame lands when the frame is painted at (100, 200),
// with a module of 16x8 at offset (3, 5) in a 480x320 bank (scale 2.25).
TEST(Celbank, ModulePositionFollowsThePlacementRule)
{
	// Mirroring puts the box on the other side of the origin, so its near edge is minus the offset
	// minus the size: 100 + (-3 - 16) * 2.25 = 57.25, cut to 57. Under flag 4 the y offset and the
	// height act along x. A piece with rot90 is 8 wide, so its mirrored edge uses 8 in place of
	// 16.
	const struct
	{
		const char* pieceFlags;
		int outer;
		int x, y;
	} cases[] = {
	    {"", 0, 100 + int(3 * 2.25f), 200 + int(5 * 2.25f)},
	    {"", 1, int(100 + (-3 - 16) * 2.25f), int(200 + 5 * 2.25f)},
	    {"", 2, int(100 + 3 * 2.25f), int(200 + (-5 - 8) * 2.25f)},
	    {"", 4, int(100 + (-5 - 8) * 2.25f), int(200 + 3 * 2.25f)},
	    {"rot90", 0, int(100 + 3 * 2.25f), int(200 + 5 * 2.25f)},
	    {"rot90", 1, int(100 + (-3 - 8) * 2.25f), int(200 + 5 * 2.25f)},
	};
	for (const auto& c : cases)
	{
		auto bank =
		    bankfixture::Load(std::string("design 480 320\nimage a.png\nmodule m 0 0 0 16 8\nframe f\n"
		                                  " piece m 3 5 ") +
		                      c.pieceFlags + "\n");
		int x = 0, y = 0;
		// With a null effect only the bank's own 2.25 scales the offsets.
		bank->GetModulePosInFrame(x, y, 0, 0, 100, 200, c.outer, nullptr);
		EXPECT_EQ(x, c.x) << c.pieceFlags << " outer " << c.outer;
		EXPECT_EQ(y, c.y) << c.pieceFlags << " outer " << c.outer;
	}
}

TEST(Celbank, NestedFrameUnderAFlipLandsMirroredWithoutSizeCorrection)
{
	auto bank = bankfixture::Load("image a.png\nmodule m 0 0 0 16 8\nframe outer\n subframe inner 7 9\n"
	                              "frame inner\n piece m 0 0\n");
	RenderFX fx;
	fx.SetScale(2.f, 2.f);
	int x = 0, y = 0;
	bank->GetModulePosInFrame(x, y, 0, 0, 100, 100, 0x01, &fx);
	// A nested frame has an origin but no size of its own, so the flip only negates its offset:
	// 100 - 14 = 86. For a module, the width would be taken off as well.
	EXPECT_EQ(x, 100 - 7 * 2);
	EXPECT_EQ(y, 100 + 9 * 2);
	// Through the animation form: the frame is placed first (no animation offset here).
	auto anim = bankfixture::Load("image a.png\nmodule m 0 0 0 16 8\nframe f\n piece m 3 5\n"
	                              "anim a\n show f 1 offset 10 20\n");
	anim->GetModulePosInAFrame(x, y, 0, 0, 0, 0, 0, 0x01, nullptr);
	// The flip negates the animation offset of 10 as well as mirroring the piece: -10 - 19 = -29.
	EXPECT_EQ(x, -10 + (-3 - 16));
	EXPECT_EQ(y, 20 + 5);
}

TEST(Celbank, ModuleQuadCornersFollowFlips)
{
	// Module at (0,0)-(16,8) of a 256x128 image: u 0..1/16, v 0..1/16.
	auto bank = bankfixture::Load("image a.png\nmodule m 0 0 0 16 8\n");
	const float r = 16.f / 256, b = 8.f / 128;
	// A to D are the image corners clockwise from the top left, and the vertices follow the same
	// order on screen.
	const zov::core::vector2df A{0, 0}, B{r, 0}, C{r, b}, D{0, b};
	// Flag 4 is a quarter turn clockwise: the image's bottom left, D, arrives at the top left, and
	// the quad becomes 8 x 16. With flags 5 the mirroring comes first, so the corner that arrives
	// there is C.
	const struct
	{
		int flags;
		zov::core::vector2df tl, tr, br, bl;
		float w, h;
	} cases[] = {
	    {0, A, B, C, D, 16, 8}, {1, B, A, D, C, 16, 8}, {2, D, C, B, A, 16, 8},
	    {3, C, D, A, B, 16, 8}, {4, D, A, B, C, 8, 16}, {5, C, B, A, D, 8, 16},
	};
	RenderFX fx;
	// The lowest byte numbers the corners, so a vertex colour tells which image corner it came
	// from.
	fx.SetColors(0xFF000000, 0xFF000001, 0xFF000002, 0xFF000003);
	for (const auto& c : cases)
	{
		zov::video::S3DVertex v[4];
		// Without a texture the coordinates are worked out from the 256 x 128 image size stored in
		// the bank.
		ASSERT_TRUE(bank->BuildModuleQuad(0, 10.f, 20.f, c.flags, fx, nullptr, v));
		EXPECT_EQ(v[0].TCoords, c.tl) << c.flags;
		EXPECT_EQ(v[1].TCoords, c.tr) << c.flags;
		EXPECT_EQ(v[2].TCoords, c.br) << c.flags;
		EXPECT_EQ(v[3].TCoords, c.bl) << c.flags;
		// The top left vertex stays at the given position for all flags; only the opposite corner
		// depends on the turn.
		EXPECT_EQ(v[0].Pos, zov::core::vector3df(10, 20, 0));
		EXPECT_EQ(v[2].Pos, zov::core::vector3df(10 + c.w, 20 + c.h, 0)) << c.flags;
		// Colours travel with their texture corner.
		for (int i = 0; i < 4; ++i)
		{
			const zov::core::vector2df& t = v[i].TCoords;
			const zov::u32 expected = 0xFF000000 | (t == A ? 0 : t == B ? 1 : t == C ? 2 : 3);
			EXPECT_EQ(v[i].Color.color(), expected) << c.flags << " corner " << i;
		}
	}
}

TEST(Celbank, ModuleQuadScaleAlphaDepthAndLevelEndInset)
{
	auto bank = bankfixture::Load("design 480 320\nimage a.png\nmodule m 0 0 0 16 8\n");
	bank->SetScale(2.f, 1.f);
	RenderFX fx;
	fx.SetScale(0.5f, 2.f);
	fx.m_alpha = 0.5f;
	fx.m_depth = 3.f;
	zov::video::S3DVertex v[4];
	ASSERT_TRUE(bank->BuildModuleQuad(0, 0.f, 0.f, 0, fx, nullptr, v));
	// Design, bank and effect scales multiply: 2.25 * 2 * 0.5 across and 2.25 * 1 * 2 down, so
	// both sides come to 36.
	EXPECT_FLOAT_EQ(v[2].Pos.X, 16 * 2.25f * 1.f);
	EXPECT_FLOAT_EQ(v[2].Pos.Y, 8 * 2.25f * 2.f);
	EXPECT_FLOAT_EQ(v[2].Pos.Z, 3.f);
	// Half of 255 is 127.5, and the fraction is dropped.
	EXPECT_EQ(v[0].Color.getAlpha(), 127u);
	EXPECT_EQ(v[0].Normal, zov::core::vector3df(0, 0, -1));

	zov::test::FakeTexture tex;
	tex.Size = {64, 32};
	gRenderingLevelEndRock = true;
	ASSERT_TRUE(bank->BuildModuleQuad(0, 0.f, 0.f, 0, RenderFX(), &tex, v));
	gRenderingLevelEndRock = false;
	// The inset is one texel of the real 64 x 32 texture, while the module's extent still comes
	// from the stored 256 x 128. Across, the range 0 to 4/64 shrinks to 1/64 to 3/64.
	EXPECT_FLOAT_EQ(v[0].TCoords.X, 1.f / 64);
	EXPECT_FLOAT_EQ(v[0].TCoords.Y, 1.f / 32);
	EXPECT_FLOAT_EQ(v[2].TCoords.X, 16.f / 256 - 1.f / 64);
	EXPECT_FLOAT_EQ(v[2].TCoords.Y, 8.f / 128 - 1.f / 32);
}

TEST(Celbank, ImageSelectionIsSharedByTheBank)
{
	auto bank = bankfixture::Load("image a.png\nimage b.png\nmodule m 1 0 0 4 4\n");
	// No image is chosen at first, which reads as -1. A refused choice, by number or by name,
	// leaves the current one in place.
	EXPECT_EQ(bank->GetCurTexId(), -1);
	EXPECT_FALSE(bank->SetCurTexIdById(2));
	EXPECT_TRUE(bank->SetCurTexIdById(1));
	EXPECT_EQ(bank->GetCurTexId(), 1);
	EXPECT_FALSE(bank->SetCurTexIdByName("data/2d/c.png"));
	EXPECT_TRUE(bank->SetCurTexIdByName("data/2d/a.png"));
	EXPECT_EQ(bank->GetCurTexId(), 0);
	zov::test::FakeTexture forced;
	EXPECT_TRUE(bank->SetCurTexForce(&forced));
	bank->PaintModule(0, 0.f, 0.f, 0, nullptr);
	EXPECT_EQ(bank->GetCurTexPrt(), &forced);
	// A forced texture isn't one of the bank's images, so the number goes back to -1. Painting
	// does not clear the forced texture.
	EXPECT_EQ(bank->GetCurTexId(), -1);
}

TEST(Celbank, BadDescriptionOffsetsReadAsEmptyText)
{
	std::vector<uint8_t> b = bankfixture::Pack(kAnimated);
	// The header words at 36, 44 and 60 hold the offsets of the module table, the frame table and
	// the text. Reading them keeps the edits below right when the manifest changes the layout.
	const int32_t modules = Word(b, 36), frames = Word(b, 44), desc = Word(b, 60);
	PutWord(b, modules + 28, -5);          // before the text
	// Text is stored in 16-bit units, so an odd distance from its start can't be the beginning of
	// a string.
	PutWord(b, frames + 24, desc + 1);     // between two units
	PutWord(b, frames + 28 + 24, 1 << 30); // beyond the file
	Celbank bank;
	// A bad description is no reason to refuse the bank; only the text is lost.
	ASSERT_TRUE(bank.LoadFromMemory("x.celpack", b.data(), b.size()));
	EXPECT_EQ(bank.GetModuleDesc(0)[0], 0);
	EXPECT_EQ(bank.GetFrameDesc(0)[0], 0);
	EXPECT_EQ(bank.GetFrameDesc(1)[0], 0);
	EXPECT_EQ(bank.GetDesignWidth(), 1280);
}

TEST(Celbank, RefusesMalformedFiles)
{
	// Each kind of record appears at least once, a nested frame and a rectangle included, so every
	// case below has something to damage.
	const std::vector<uint8_t> good = bankfixture::Pack(R"(image a.png
module m 0 0 0 16 8
frame f0
  piece m 0 0
  rect 0 0 1 1
frame f1
  subframe f0 0 0
anim a
  show f1 4
)");
	const int32_t modules = Word(good, 36), frames = Word(good, 44), fmods = Word(good, 48),
	              anims = Word(good, 52), aframes = Word(good, 56), desc = Word(good, 60);
	// Each case breaks one field of a good file. Frame module records are 8 bytes long, so fmods +
	// 8 is the nested entry of f1: 1 there makes the frame hold itself, and 2 names a frame past
	// the last. Counts near the 32-bit limit check that count times record size can't wrap round
	// to a small number. The last case splits the single image name in two with a semicolon.
	const struct
	{
		const char* what;
		std::function<void(std::vector<uint8_t>&)> spoil;
	} cases[] = {
	    {"negative text length", [](auto& b) { PutWord(b, 0, -2); }},
	    {"text past the end", [&](auto& b) { PutWord(b, 60, static_cast<int32_t>(b.size()) - 2); }},
	    {"negative text offset", [](auto& b) { PutWord(b, 60, -4); }},
	    {"huge image count", [](auto& b) { PutWord(b, 4, 0x7FFFFFFF); }},
	    {"negative image count", [](auto& b) { PutWord(b, 4, -1); }},
	    {"no modules", [](auto& b) { PutWord(b, 8, 0); }},
	    {"module table past the end", [](auto& b) { PutWord(b, 8, 1000); }},
	    {"frame table past the end", [](auto& b) { PutWord(b, 44, static_cast<int32_t>(b.size()) - 10); }},
	    {"negative frame count", [](auto& b) { PutWord(b, 16, -1); }},
	    {"animation table offset negative", [](auto& b) { PutWord(b, 52, -12); }},
	    {"count overflowing the offset", [](auto& b) { PutWord(b, 24, 0x7FFFFFF0); }},
	    {"module names a missing image", [&](auto& b) { PutWord(b, modules + 4, 1); }},
	    {"frame modules past the end", [&](auto& b) { PutHalf(b, frames + 20, 30000); }},
	    {"negative frame module count", [&](auto& b) { PutHalf(b, frames, -3); }},
	    {"rectangles past the end", [&](auto& b) { PutHalf(b, frames + 2, 30000); }},
	    {"frame module names a missing module", [&](auto& b) { PutHalf(b, fmods, 1); }},
	    {"nested frame missing", [&](auto& b) { PutHalf(b, fmods + 8, 2); }},
	    {"frame holds itself", [&](auto& b) { PutHalf(b, fmods + 8, 1); }},
	    {"animation frames past the end", [&](auto& b) { PutHalf(b, anims, 5000); }},
	    {"animation names a missing frame", [&](auto& b) { PutHalf(b, aframes, 2); }},
	    {"image name wider than 8 bits", [&](auto& b) { PutHalf(b, desc, 0x263A); }},
	    {"more image names than images", [&](auto& b) { PutHalf(b, desc + 2, ';'); }},
	};
	for (const auto& c : cases)
	{
		// A fresh copy for each case keeps one case's damage out of the next.
		std::vector<uint8_t> b = good;
		c.spoil(b);
		Celbank bank;
		EXPECT_FALSE(bank.LoadFromMemory("data/x.celpack", b.data(), b.size())) << c.what;
		EXPECT_FALSE(bank.IsLoaded()) << c.what;
	}
	// Every shorter length has to be refused, from no bytes at all to one byte missing.
	for (size_t n = 0; n < good.size(); ++n)
	{
		Celbank bank;
		EXPECT_FALSE(bank.LoadFromMemory("data/x.celpack", good.data(), n)) << "cut at " << n;
	}
	// The undamaged bytes load, so the refusals above come from the damage and not from the
	// manifest.
	Celbank bank;
	EXPECT_TRUE(bank.LoadFromMemory("data/x.celpack", good.data(), good.size()));
}

TEST(Celbank, RefusesFramesNestedTooDeeply)
{
	std::string chain = "image a.png\nmodule m 0 0 0 4 4\n";
	// Forty frames each hold the next, and f40 ends the chain with a module. No frame is missing
	// or holds itself, so depth alone is the reason for the refusal.
	for (int i = 0; i < 40; ++i)
		chain += "frame f" + std::to_string(i) + "\n subframe f" + std::to_string(i + 1) + " 0 0\n";
	chain += "frame f40\n piece m 0 0\n";
	const std::vector<uint8_t> b = bankfixture::Pack(chain);
	Celbank bank;
	EXPECT_FALSE(bank.LoadFromMemory("x.celpack", b.data(), b.size()));
}

} // namespace
