#include "SceneTestHelpers.h"

#include <gtest/gtest.h>

using zov::test::FakeTexture;
using zov::video::SMaterial;
namespace video = zov::video;

TEST(MaterialRecord, LazyRehashAndTextureDirtyBit)
{
	SMaterial m;
	EXPECT_EQ(m.getHashValue(), 1u);
	EXPECT_EQ(m.getDirtyBits(), 0xFCu);
	m.updateHashValue();
	EXPECT_EQ(m.getDirtyBits(), 0xF8u);
	EXPECT_EQ(m.getHashValue() & ~0xFFEu, 1u); // only the parameter bits changed

	// Nothing is recomputed until something changes.
	const zov::u32 hash = m.getHashValue();
	m.updateHashValue();
	EXPECT_EQ(m.getHashValue(), hash);

	FakeTexture* tex = new FakeTexture();
	m.setTexture(0, tex);
	EXPECT_EQ(m.getDirtyBits() & SMaterial::EMDB_HASH_MASK, SMaterial::EMDB_TEXTURES);
	m.updateHashValue();
	m.setTexture(0, tex); // the same texture again marks nothing
	EXPECT_EQ(m.getDirtyBits() & SMaterial::EMDB_HASH_MASK, 0u);
	EXPECT_EQ(tex->getReferenceCount(), 2);
	m.setTexture(0, nullptr);
	tex->drop();
}

TEST(MaterialRecord, LightingOffKeepsTheBatchableBit)
{
	SMaterial m;
	m.updateHashValue();
	m.setFlag(video::EMF_LIGHTING, false);
	EXPECT_EQ(m.getDirtyBits() & SMaterial::EMDB_HASH_MASK, SMaterial::EMDB_TYPE_AND_FLAGS);
	EXPECT_NE(m.getFlags() & SMaterial::COLOR_MATERIAL_BIT, 0u);
}

TEST(MaterialRecord, DiffuseDecidesTheOrderOnlyWhenItDoesNotBatch)
{
	struct Case
	{
		bool lighting;
		bool diffuseDecides;
	};
	// With colour material off, lighting off still makes the diffuse colour
	// batch, and then it is left out of the order.
	for (const Case c : {Case{true, true}, Case{false, false}})
	{
		SCOPED_TRACE(c.lighting);
		SMaterial a;
		SMaterial b;
		for (SMaterial* m : {&a, &b})
		{
			m->setFlag(video::EMF_COLOR_MATERIAL, false);
			m->setFlag(video::EMF_LIGHTING, c.lighting);
		}
		a.setDiffuseColor(video::SColor(0x10203040));
		b.setDiffuseColor(video::SColor(0x50607080));
		ASSERT_TRUE(a != b);
		if (c.diffuseDecides)
			EXPECT_NE(a.sortsBefore(b), b.sortsBefore(a));
		else
		{
			EXPECT_FALSE(a.sortsBefore(b));
			EXPECT_FALSE(b.sortsBefore(a));
		}
	}
}
