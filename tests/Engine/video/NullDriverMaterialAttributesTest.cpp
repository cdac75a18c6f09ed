/*
 * Checks the round trip between a material and a named attribute list through the null driver: a
 * material is written to a list, the list's order, types and values are inspected, and the list is
 * read back into another material. The other tests cover how the "Type" text is matched against
 * renderer names, and how filling treats texture references and the hash dirty bits.
 * Reference-counted objects go to guard objects early, so an ASSERT that leaves a test still
 * releases them.
 */
#include "NullDriverTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zov;
using zov::test::FakeTexture;
using zov::test::TestDriver;

namespace
{
video::IVideoDriver* makeNullDriver()
{
	return video::createNullDriver(nullptr, core::dimension2d<s32>(8, 8));
}

// Gives up one reference at the end of the scope; null is allowed. Guards run in reverse order of
// declaration, so a list declared after the driver goes first. Copying a guard would drop the same
// reference twice.
struct Dropper
{
	~Dropper()
	{
		if (object)
			object->drop();
	}
	IReferenceCounted* object;
};
} // namespace

TEST(NullDriverMaterialAttributes, ListHoldsTheMaterialInItsOrder)
{
	video::IVideoDriver* driver = makeNullDriver();
	Dropper keepDriver{driver};
	FakeTexture* first = new FakeTexture("first.png");
	FakeTexture* third = new FakeTexture("third.png");
	Dropper keepFirst{first}, keepThird{third};

	video::SMaterial material;
	material.setMaterialType(video::EMT_LIGHTMAP_M2);
	material.setAmbientColor(video::SColor(0x11223344));
	material.setDiffuseColor(video::SColor(0x55667788));
	material.setEmissiveColor(video::SColor(0x99AABBCC));
	material.setSpecularColor(video::SColor(0xDDEEFF00));
	material.setShininess(20.f);
	material.setParam1(0.25f);
	material.setParam2(-3.f);
	// The list has no entry for this value, so it is the one setting here that does not survive
	// the round trip.
	material.setParam3(9.f);
	material.setTexture(0, first);
	// Slot 1 is left empty to see how a missing texture is written. List names count from one, so
	// slot 2 appears as "Texture3".
	material.setTexture(2, third);
	material.setFlag(video::EMF_WIREFRAME, true);
	material.setFlag(video::EMF_LIGHTING, false);
	material.setFlag(video::EMF_FOG_ENABLE, true);
	material.setZBufferFunc(5);

	io::IAttributes* attributes = driver->createAttributesFromMaterial(material);
	ASSERT_NE(attributes, nullptr);
	Dropper keepAttributes{attributes};

	const std::vector<std::string> names = {
	    "Type",         "Ambient",         "Diffuse",     "Emissive",        "Specular",
	    "Shininess",    "Param1",          "Param2",      "Texture1",        "Texture2",
	    "Texture3",     "Texture4",        "Wireframe",   "GouraudShading",  "Lighting",
	    "ZWriteEnable", "ZBuffer",         "ZBufferFunc", "BackfaceCulling", "FrontfaceCulling",
	    "FogEnable",    "NormalizeNormals"};
	// Fatal on purpose: the loop below indexes both sequences up to names.size().
	ASSERT_EQ(attributes->getAttributeCount(), names.size());
	for (u32 i = 0; i < names.size(); ++i)
		EXPECT_EQ(attributes->getAttributeName(static_cast<s32>(i)), names[i]);

	EXPECT_EQ(attributes->getAttributeType("Type"), io::EAT_ENUM);
	EXPECT_STREQ(attributes->getAttributeAsEnumeration("Type"), "lightmap_m2");
	EXPECT_EQ(attributes->getAttributeType("Ambient"), io::EAT_COLOR);
	EXPECT_EQ(attributes->getAttributeAsColor("Specular"), video::SColor(0xDDEEFF00));
	EXPECT_EQ(attributes->getAttributeType("Shininess"), io::EAT_FLOAT);
	EXPECT_EQ(attributes->getAttributeAsFloat("Param2"), -3.f);
	EXPECT_EQ(attributes->getAttributeType("Texture3"), io::EAT_TEXTURE);
	EXPECT_EQ(attributes->getAttributeAsTexture("Texture1"), first);
	// An empty slot still has its entry, holding a null texture.
	EXPECT_EQ(attributes->getAttributeAsTexture("Texture2"), nullptr);
	EXPECT_EQ(attributes->getAttributeAsTexture("Texture3"), third);
	EXPECT_EQ(attributes->getAttributeType("Wireframe"), io::EAT_BOOL);
	EXPECT_TRUE(attributes->getAttributeAsBool("Wireframe"));
	EXPECT_FALSE(attributes->getAttributeAsBool("Lighting"));
	// Not set above, so this is the material's default coming through.
	EXPECT_TRUE(attributes->getAttributeAsBool("BackfaceCulling"));
	EXPECT_TRUE(attributes->getAttributeAsBool("FogEnable"));
	EXPECT_EQ(attributes->getAttributeType("ZBufferFunc"), io::EAT_INT);
	EXPECT_EQ(attributes->getAttributeAsInt("ZBufferFunc"), 5);

	// Read back into a default material: everything the list carries comes back.
	video::SMaterial copy;
	driver->fillMaterialStructureFromAttributes(copy, attributes);
	// The copy kept its default for the value the list lacks, so the original is set to match
	// before comparing.
	material.setParam3(0.f);
	EXPECT_TRUE(copy == material);
	EXPECT_EQ(copy.getMaterialType(), video::EMT_LIGHTMAP_M2);
	EXPECT_EQ(copy.getTexture(2), third);
	EXPECT_EQ(copy.getZBufferFunc(), 5u);
	EXPECT_FALSE(copy.getFlag(video::EMF_LIGHTING));
	EXPECT_EQ(copy.getDiffuseColor(), video::SColor(0x55667788));
}

TEST(NullDriverMaterialAttributes, TypeIsFoundByRendererName)
{
	TestDriver* driver = new TestDriver();
	Dropper keepDriver{driver};
	video::IMaterialRenderer* renderer = new video::CNullMaterialRenderer();
	for (int i = 0; i < 29; ++i)
		driver->addMaterialRenderer(renderer);
	renderer->drop();
	// Index 27 is the first past the built-in names and can be renamed; 28 keeps its empty name
	// for the last case.
	driver->setMaterialRendererName(27, "sprite");

	struct Case
	{
		const char* text; // null: no "Type" attribute at all
		video::E_MATERIAL_TYPE expected;
	};
	const Case cases[] = {
	    {"trans_alphach", video::EMT_TRANSPARENT_ALPHA_CHANNEL},
	    {"sprite", static_cast<video::E_MATERIAL_TYPE>(27)},
	    {"Sprite", video::EMT_SOLID},     // names match exactly
	    {"lightmap_m", video::EMT_SOLID}, // and in full
	    {"nothing", video::EMT_SOLID},
	    {nullptr, video::EMT_SOLID}, // renderer 28 has an empty name, yet is not chosen
	};
	for (const Case& c : cases)
	{
		io::CAttributes attributes(driver);
		if (c.text)
			attributes.addString("Type", c.text);
		video::SMaterial material;
		// Start from a type that no case expects, so a fill that left the type alone would fail
		// even where EMT_SOLID is the answer.
		material.setMaterialType(video::EMT_DETAIL_MAP);
		driver->fillMaterialStructureFromAttributes(material, &attributes);
		EXPECT_EQ(material.getMaterialType(), c.expected) << (c.text ? c.text : "(none)");
	}
}

TEST(NullDriverMaterialAttributes, FillingSwapsTexturesAndKeepsEqualValues)
{
	video::IVideoDriver* driver = makeNullDriver();
	Dropper keepDriver{driver};
	FakeTexture* oldTexture = new FakeTexture("old");
	FakeTexture* newTexture = new FakeTexture("new");
	Dropper keepOld{oldTexture}, keepNew{newTexture};

	video::SMaterial material;
	material.setTexture(1, oldTexture);
	// One reference from new, one from the material's slot.
	EXPECT_EQ(oldTexture->getReferenceCount(), 2);

	video::SMaterial source;
	source.setTexture(1, newTexture);
	io::IAttributes* attributes = driver->createAttributesFromMaterial(source);
	Dropper keepAttributes{attributes};

	material.updateHashValue();
	driver->fillMaterialStructureFromAttributes(material, attributes);
	EXPECT_EQ(material.getTexture(1), newTexture);
	// Only the guard's reference is left: replacing the texture released the material's.
	EXPECT_EQ(oldTexture->getReferenceCount(), 1);

	// Filling again with the same values changes nothing.
	material.updateHashValue();
	// No hash bit may be set before the fill, or the check after it would prove nothing.
	ASSERT_EQ(material.getDirtyBits() & video::SMaterial::EMDB_HASH_MASK, 0u);
	driver->fillMaterialStructureFromAttributes(material, attributes);
	EXPECT_EQ(material.getDirtyBits() & video::SMaterial::EMDB_HASH_MASK, 0u);

	// A null list leaves the material as it is.
	driver->fillMaterialStructureFromAttributes(material, nullptr);
	EXPECT_EQ(material.getTexture(1), newTexture);
}
