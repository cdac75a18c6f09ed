/*
 * Pins down the dirty tracking and the 32-bit hash of SMaterial, along with layer comparison,
 * copying and the sampler flags of textures. The expected hash is rebuilt from a separate byte
 * model: state goes to bits 1-11, textures to bits 12-23 and the type to bits 29-31, while bit 0
 * mirrors the colour-material flag. Setters mark dirty bits; updateHashValue recomputes the marked
 * parts and clears the low three marks, so the tests call it between steps to isolate one setter.
 * Textures are reference counted, and each test drops the reference it got from new.
 */
#include "FakeTexture.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

using zov::f32;
using zov::u32;
using zov::u8;
using zov::core::matrix4;
using zov::test::FakeTexture;
using zov::video::SColor;
using zov::video::SMaterial;
using zov::video::SMaterialLayer;
namespace video = zov::video;

namespace
{
// Independent model of the hashed bytes: flags (bits 0-4 cleared), depth word,
// ambient, emissive and specular as R, G, B, A, then six floats, all little-endian.
struct HashedState
{
	u32 flags = 0x387;
	u32 depth = 3;
	u32 ambient = 0xFFFFFFFF;
	u32 emissive = 0;
	u32 specular = 0xFFFFFFFF;
	f32 floats[6] = {0.f, 1.f, 0.f, 0.f, 0.f, 0.f}; // shininess, thickness, param 1-4

	std::vector<u8> bytes() const
	{
		std::vector<u8> b;
		// The shifts put the low byte first whatever the byte order of the host.
		auto word = [&b](u32 w)
		{
			for (int i = 0; i < 4; ++i)
				b.push_back(static_cast<u8>(w >> (8 * i)));
		};
		auto color = [&b](u32 argb)
		{
			b.push_back(static_cast<u8>(argb >> 16));
			b.push_back(static_cast<u8>(argb >> 8));
			b.push_back(static_cast<u8>(argb));
			b.push_back(static_cast<u8>(argb >> 24));
		};
		// The default 0x387 is hashed as 0x380, so a change in bits 0-4 cannot show up in this
		// part.
		word(flags & ~0x1Fu);
		word(depth);
		color(ambient);
		color(emissive);
		color(specular);
		for (f32 f : floats)
			word(std::bit_cast<u32>(f));
		return b;
	}
};

u32 hash1973(const std::vector<u8>& bytes)
{
	// Each byte multiplies the running value by 13 and is then added, wrapping at 32 bits. A
	// single byte 1 gives 1973 * 13 + 1 = 25650.
	u32 a = 1973;
	for (u8 b : bytes)
		a = a * 13 + b;
	return a;
}

u32 stateHashBits(const HashedState& s)
{
	// Bits 9-19 of the byte hash land in bits 1-11; the mask leaves bit 0 to the colour-material
	// flag.
	return (hash1973(s.bytes()) >> 8) & 0xFFE;
}

u32 textureHashBits(const video::ITexture* const (&textures)[4])
{
	std::vector<u8> bytes;
	for (const video::ITexture* t : textures)
	{
		// Widening to 64 bits gives each pointer eight bytes on 32-bit builds as well. A null
		// layer still feeds eight zero bytes, so the position of a texture counts.
		const std::uint64_t v = reinterpret_cast<std::uintptr_t>(t);
		for (int i = 0; i < 8; ++i)
			bytes.push_back(static_cast<u8>(v >> (8 * i)));
	}
	return ((hash1973(bytes) >> 8) & 0xFFF) << 12;
}
} // namespace

TEST(Material, DefaultValuesAndFirstHash)
{
	SMaterial m;
	EXPECT_EQ(m.getHashValue(), 1u);
	EXPECT_EQ(m.getDirtyBits(), 0xFCu);
	EXPECT_EQ(m.getFlags(), 0x387u);
	EXPECT_EQ(m.getZBufferFunc(), 3u);
	EXPECT_EQ(m.getAmbientColor().color(), 0xFFFFFFFFu);
	EXPECT_EQ(m.getEmissiveColor().color(), 0u);
	EXPECT_EQ(m.getDiffuseColor().color(), 0xFFFFFFFFu);
	EXPECT_EQ(m.getThickness(), 1.f);
	EXPECT_TRUE(m.getFlag(video::EMF_COLOR_MATERIAL));
	EXPECT_TRUE(m.getFlag(video::EMF_LIGHTING));

	// Only the state part is computed: dirty bits 0 and 1 start clear.
	m.updateHashValue();
	// Bits 12-23 stay zero here, because the texture part waits for dirty bit 1.
	EXPECT_EQ(m.getHashValue(), 1u | stateHashBits(HashedState()));
	EXPECT_EQ(m.getDirtyBits(), 0xF8u);
}

TEST(Material, StateHashMatchesTheByteLayout)
{
	struct Case
	{
		const char* what;
		// The lambdas capture nothing, so they convert to plain function pointers. Both functions
		// of a case must describe the same change, one on the material and one on the model.
		void (*apply)(SMaterial&);
		void (*expect)(HashedState&);
	};
	const Case cases[] = {
	    {"wireframe", [](SMaterial& m) { m.setFlag(video::EMF_WIREFRAME, true); },
	     [](HashedState& s) { s.flags |= 0x20; }},
	    {"depth function", [](SMaterial& m) { m.setZBufferFunc(7); }, [](HashedState& s) { s.depth = 7; }},
	    {"colours",
	     [](SMaterial& m)
	     {
		     m.setAmbientColor(SColor(0x80102030));
		     m.setEmissiveColor(SColor(0x01020304));
		     m.setSpecularColor(SColor(0xA0B0C0D0));
	     },
	     [](HashedState& s)
	     {
		     s.ambient = 0x80102030;
		     s.emissive = 0x01020304;
		     s.specular = 0xA0B0C0D0;
	     }},
	    {"floats",
	     [](SMaterial& m)
	     {
		     m.setShininess(20.f);
		     m.setThickness(2.5f);
		     m.setParam1(0.5f);
		     m.setParam2(-1.f);
		     m.setParam3(3.f);
		     m.setParam4(1e-3f);
	     },
	     [](HashedState& s)
	     {
		     const f32 f[6] = {20.f, 2.5f, 0.5f, -1.f, 3.f, 1e-3f};
		     std::copy(f, f + 6, s.floats);
	     }},
	    {"lighting off (flag bits 0-4 not hashed here)",
	     [](SMaterial& m) { m.setFlag(video::EMF_LIGHTING, false); }, [](HashedState&) {}},
	};
	for (const Case& c : cases)
	{
		// A fresh material and a fresh model per case keep one change from leaking into the next.
		SMaterial m;
		c.apply(m);
		HashedState s;
		c.expect(s);
		m.updateHashValue();
		EXPECT_EQ(m.getHashValue() & 0xFFEu, stateHashBits(s)) << c.what;
	}
}

TEST(Material, TextureHashWalksEveryPointerByte)
{
	FakeTexture* a = new FakeTexture("a");
	FakeTexture* b = new FakeTexture("b");
	{
		SMaterial m;
		m.setTexture(0, a);
		m.setTexture(2, b);
		// Bit 1 comes from the textures; bit 2 is still set from construction.
		EXPECT_EQ(m.getDirtyBits() & 0x7u, 0x6u);
		EXPECT_EQ(a->getReferenceCount(), 2);
		m.updateHashValue();
		const video::ITexture* const textures[4] = {a, nullptr, b, nullptr};
		EXPECT_EQ(m.getHashValue() & 0x00FFF000u, textureHashBits(textures));

		// Setting the same texture again marks nothing.
		m.updateHashValue();
		m.setTexture(0, a);
		EXPECT_EQ(m.getDirtyBits() & 0x7u, 0u);
		EXPECT_EQ(a->getReferenceCount(), 2);

		m.setTexture(4, a); // no such layer
		EXPECT_EQ(a->getReferenceCount(), 2);
	}
	// The material died with the block above and gave its reference back, so only the test's own
	// is left.
	EXPECT_EQ(a->getReferenceCount(), 1);
	a->drop();
	b->drop();
}

TEST(Material, TypeBitsOfTheHash)
{
	// The expected value is the low three bits of the negated type: for 27, -27 modulo 8 is 5.
	// Types eight apart, such as 1 and 9, therefore share it.
	const struct
	{
		u32 type;
		u32 top3;
	} cases[] = {{0, 0}, {1, 7}, {2, 6}, {7, 1}, {8, 0}, {9, 7}, {27, 5}};
	for (const auto& c : cases)
	{
		SMaterial m;
		m.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(c.type));
		m.updateHashValue();
		EXPECT_EQ(m.getHashValue() >> 29, c.top3) << "type " << c.type;
		EXPECT_EQ((m.getHashValue() >> 28) & 1u, 0u);
	}
}

TEST(Material, LightingToggledOffAndOnChangesTheHash)
{
	SMaterial touched;
	touched.setFlag(video::EMF_LIGHTING, false);
	EXPECT_EQ(touched.getDirtyBits() & 0x7u, 0x5u); // dirty bit 0 (and the initial bit 2)
	EXPECT_TRUE((touched.getFlags() & SMaterial::COLOR_MATERIAL_BIT) != 0);
	touched.setFlag(video::EMF_LIGHTING, true);
	touched.updateHashValue();
	EXPECT_EQ((touched.getHashValue() >> 24) & 0xFu, 0x3u);

	const SMaterial untouched;
	// Both materials hold the default settings again, yet they compare unequal, so equality is not
	// a matter of the settings alone.
	EXPECT_TRUE(touched != untouched);
}

TEST(Material, FlagDirtyBits)
{
	SMaterial m;
	m.updateHashValue();
	m.setFlag(video::EMF_WIREFRAME, true);
	EXPECT_EQ(m.getDirtyBits() & 0x7u, 0x4u);

	m.updateHashValue();
	m.setFlag(video::EMF_WIREFRAME, true); // unchanged
	EXPECT_EQ(m.getDirtyBits() & 0x7u, 0u);

	// Fog marks dirty bit 0, where wireframe marked bit 2.
	m.setFlag(video::EMF_FOG_ENABLE, true);
	EXPECT_EQ(m.getDirtyBits() & 0x7u, 0x1u);

	// The colour-material flag lives in hash bit 0 and sets no dirty bit itself.
	m.updateHashValue();
	m.setFlag(video::EMF_COLOR_MATERIAL, false);
	// No updateHashValue has run since the call: this flag reaches the hash at once.
	EXPECT_EQ(m.getHashValue() & 1u, 0u);
	EXPECT_FALSE(m.getFlag(video::EMF_COLOR_MATERIAL));
	// Diffuse still equals ambient, so the derived bit stays and nothing is dirty.
	EXPECT_EQ(m.getDirtyBits() & 0x7u, 0u);
	EXPECT_TRUE((m.getFlags() & SMaterial::COLOR_MATERIAL_BIT) != 0);
}

TEST(Material, ColourMaterialBitFollowsLighting)
{
	SMaterial m;
	m.setFlag(video::EMF_COLOR_MATERIAL, false);
	// Clearing the flag is not enough to clear the derived bit; diffuse must also differ from
	// ambient while lighting is on.
	m.setDiffuseColor(SColor(0xFF00FF00));
	EXPECT_EQ(m.getFlags() & SMaterial::COLOR_MATERIAL_BIT, 0u);
	m.updateHashValue();

	m.setFlag(video::EMF_LIGHTING, false);
	// Switching lighting off sets the derived bit again, which shows as dirty bit 0 and not as the
	// state bit.
	EXPECT_EQ(m.getDirtyBits() & 0x7u, 0x1u);
	EXPECT_NE(m.getFlags() & SMaterial::COLOR_MATERIAL_BIT, 0u);

	m.setFlag(video::EMF_LIGHTING, true);
	EXPECT_EQ(m.getFlags() & SMaterial::COLOR_MATERIAL_BIT, 0u);

	// Diffuse back to the ambient colour turns it on again.
	m.updateHashValue();
	m.setDiffuseColor(SColor(0xFFFFFFFF));
	EXPECT_EQ(m.getDirtyBits() & 0x7u, 0x1u);
	EXPECT_NE(m.getFlags() & SMaterial::COLOR_MATERIAL_BIT, 0u);
}

TEST(Material, DiffuseOnlyDifferenceHashesEqualButCompareDifferent)
{
	SMaterial a;
	SMaterial b;
	b.setDiffuseColor(SColor(0xFF112233));
	b.setFlag(video::EMF_LIGHTING, false); // keeps the derived bit equal to a's
	a.setFlag(video::EMF_LIGHTING, false);
	a.updateHashValue();
	b.updateHashValue();
	// Diffuse is not among the hashed bytes, so equal hashes do not prove equal materials; the
	// comparison has to look at diffuse itself.
	EXPECT_EQ(a.getHashValue(), b.getHashValue());
	EXPECT_TRUE(a != b);
	EXPECT_FALSE(a == b);

	b.setDiffuseColor(SColor(0xFFFFFFFF));
	EXPECT_TRUE(a == b);
}

TEST(Material, CopiesKeepHashDirtyBitsAndTextures)
{
	FakeTexture* tex = new FakeTexture();
	SMaterial src;
	src.setTexture(1, tex);
	src.setParam3(0.5f);
	matrix4 tm;
	tm.setTranslation(zov::core::vector3df(1, 2, 0));
	src.setTextureMatrix(1, tm);
	{
		const SMaterial copy(src);
		EXPECT_EQ(copy.getHashValue(), src.getHashValue());
		EXPECT_EQ(copy.getDirtyBits(), src.getDirtyBits());
		// One reference each for the test, src and copy.
		EXPECT_EQ(tex->getReferenceCount(), 3);
		ASSERT_NE(copy.getTextureMatrix(1), nullptr);
		// The matrix is duplicated, not shared: the pointers differ while the values match.
		EXPECT_NE(copy.getTextureMatrix(1), src.getTextureMatrix(1));
		EXPECT_TRUE(*copy.getTextureMatrix(1) == tm);
		EXPECT_TRUE(copy == src);

		SMaterial assigned;
		assigned = src;
		EXPECT_TRUE(assigned == src);
		// Assigning a default material frees the matrix and releases the texture, taking the count
		// from 4 back to 3.
		assigned = SMaterial();
		EXPECT_EQ(assigned.getTextureMatrix(1), nullptr);
		EXPECT_EQ(tex->getReferenceCount(), 3);
	}
	EXPECT_EQ(tex->getReferenceCount(), 2);
	src.setTexture(1, nullptr);
	EXPECT_EQ(tex->getReferenceCount(), 1);
	tex->drop();
}

TEST(MaterialLayer, ComparisonWithAndWithoutMatrix)
{
	FakeTexture* tex = new FakeTexture();
	SMaterialLayer plain;
	plain.setTexture(tex);
	SMaterialLayer withMatrix;
	withMatrix.setTexture(tex);
	matrix4 m;
	m.setScale(2.f);
	withMatrix.setTextureMatrix(m);
	// A matrix on one side only does not count as a difference.
	EXPECT_FALSE(plain != withMatrix);

	SMaterialLayer other = withMatrix;
	EXPECT_FALSE(other != withMatrix);
	matrix4 m2;
	m2.setScale(3.f);
	other.setTextureMatrix(m2);
	EXPECT_TRUE(other != withMatrix);

	// Both flagged identity: equal whatever the values.
	matrix4 id1;
	matrix4 id2;
	// Writing an element this way leaves the identity mark in place, so id2 still passes for
	// identity with a 5 in it.
	id2[12] = 5.f;
	other.setTextureMatrix(id1);
	withMatrix.setTextureMatrix(id2);
	EXPECT_FALSE(other != withMatrix);

	SMaterialLayer noTexture;
	EXPECT_TRUE(noTexture != plain);

	// Setting the held texture again is safe.
	plain.setTexture(plain.getTexture());
	// The four are the test's own reference plus one each for plain, withMatrix and other.
	EXPECT_EQ(tex->getReferenceCount(), 4);
	tex->drop();
}

TEST(Texture, NameAndSamplerStateFlags)
{
	FakeTexture* t = new FakeTexture("Data/Tex/Hero.PNG");
	EXPECT_STREQ(t->getName().c_str(), "data/tex/hero.png");
	EXPECT_EQ(t->getStateFlags(), 0xFFu);
	EXPECT_EQ(t->getMinFilter(), 1);
	EXPECT_EQ(t->getWrapS(), video::ETC_REPEAT);
	EXPECT_EQ(t->getAnisotropy(), 1.f);

	// All flags start set, so they are cleared first to make later changes visible.
	t->setStateFlags(0);
	t->setMinFilter(1); // unchanged
	t->setWrap(video::ETC_REPEAT);
	t->setAnisotropy(1.f);
	EXPECT_EQ(t->getStateFlags(), 0u);

	t->setMagFilter(0);
	t->setWrapT(video::ETC_CLAMP);
	t->setLODBias(-0.5f);
	// One bit each for the magnification filter, the T wrap and the LOD bias.
	EXPECT_EQ(t->getStateFlags(), 0x2u | 0x8u | 0x20u);
	t->setWrap(video::ETC_MIRROR);
	// setWrap covers both directions, 0x4 for S and 0x8 for T; the T bit was already set above.
	EXPECT_EQ(t->getStateFlags() & 0xCu, 0xCu);
	EXPECT_EQ(t->getWrapS(), video::ETC_MIRROR);

	t->setIsRenderTarget(true);
	EXPECT_TRUE(t->isRenderTarget());
	EXPECT_FALSE(t->hasMipMaps());

	// Renaming keeps the case as given.
	t->setName("Other");
	EXPECT_STREQ(t->getName().c_str(), "Other");
	t->drop();

	FakeTexture* unnamed = new FakeTexture(nullptr);
	EXPECT_STREQ(unnamed->getName().c_str(), "");
	unnamed->drop();
}
