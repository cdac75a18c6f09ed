/*
 * Draws small scenes with one material at a time and then asks OpenGL ES and the driver which
 * state that material left behind. Most tests build a material, send a single triangle through the
 * driver, and read back texture units, blending, depth writes or driver bookkeeping. GL state
 * persists between draws, so the order of draws inside a test matters: a later draw also shows
 * whether the earlier material's settings were undone. The 2D test goes through the driver's image
 * calls and has to flush before it can query anything.
 */
#include "GLDriverFixture.h"
#include "RecordingLogger.h"

#include <GLES/gl.h>

using namespace zov;
using namespace zov::video;

namespace
{
// Adds two solid textures, a material factory and GL state queries to the driver fixture. The
// textures differ in colour and alpha, so the layers can be told apart.
class GLDriverMaterial : public zov::test::GLDriverTest
{
protected:
	void SetUp() override
	{
		GLDriverTest::SetUp();
		// A failed ASSERT in the base SetUp only returns from that function, so control still
		// arrives here. Without this check solidTexture would call through a null driver.
		if (!driver)
			return;
		layer0 = solidTexture("layer0", 0xFFFF0000);
		// Green with alpha 0x80, about one half, while layer0 is opaque red.
		layer1 = solidTexture("layer1", 0x8000FF00);
	}

	// Both layers are set for each type, including those that use one texture, so a renderer has
	// to deal with a second layer it does not need.
	SMaterial material(E_MATERIAL_TYPE type) const
	{
		SMaterial m;
		m.setMaterialType(type);
		m.setTexture(0, layer0);
		m.setTexture(1, layer1);
		m.setFlag(EMF_LIGHTING, false);
		return m;
	}

	// One 3D triangle in clip space: the material is applied when it is drawn.
	void drawWith(const SMaterial& m)
	{
		// The material has to be set before the primitive list, which is drawn with the driver's
		// current material.
		driver->setMaterial(m);
		const S3DVertex vertices[3] = {S3DVertex(-1, -1, 0, 0, 0, 1, SColor(0xFFFFFFFF), 0, 0),
		                               S3DVertex(1, -1, 0, 0, 0, 1, SColor(0xFFFFFFFF), 1, 0),
		                               S3DVertex(0, 1, 0, 0, 0, 1, SColor(0xFFFFFFFF), 0, 1)};
		const u16 indices[3] = {0, 1, 2};
		driver->drawVertexPrimitiveList(vertices, indices, 0, 3, 1, EVT_STANDARD, scene::EPT_TRIANGLES,
		                                EIT_16BIT, nullptr);
	}

	// Reads one integer setting of a texture unit. The environment belongs to the active unit, so
	// the unit is selected first, and it stays selected afterwards.
	static GLint env(GLenum unit, GLenum name)
	{
		glActiveTexture(unit);
		// A failed GL query leaves its output untouched, so the result is then 0 and not an
		// undefined value.
		GLint value = 0;
		glGetTexEnviv(GL_TEXTURE_ENV, name, &value);
		return value;
	}

	static GLfloat envf(GLenum unit, GLenum name)
	{
		glActiveTexture(unit);
		GLfloat value = 0;
		glGetTexEnvfv(GL_TEXTURE_ENV, name, &value);
		return value;
	}

	static GLint integer(GLenum name)
	{
		GLint value = 0;
		glGetIntegerv(name, &value);
		return value;
	}

	static bool depthWrites()
	{
		GLboolean value = GL_FALSE;
		glGetBooleanv(GL_DEPTH_WRITEMASK, &value);
		return value == GL_TRUE;
	}

	ITexture* layer0 = nullptr;
	ITexture* layer1 = nullptr;
};

// What the renderer of a type leaves in GL; 0 means "not checked".
struct RendererCase
{
	// Doubles as the index of the renderer in the driver, see getMaterialRenderer below.
	E_MATERIAL_TYPE type;
	GLint unit0Mode;
	GLint unit0CombineRGB;
	GLint unit1Mode;
	GLint unit1CombineRGB;
	GLfloat unit1Scale;
	// The three flags are compared for each row, false included; the two blend factors are
	// compared only when this one is true.
	bool blend;
	GLint blendSource;
	GLint blendDestination;
	bool alphaTest;
	bool transparent;
};
} // namespace

TEST_F(GLDriverMaterial, EachBuiltInTypeSetsItsTextureEnvironmentAndBlending)
{
	// The rows run in this order on one context, so each type starts from what the previous one
	// left. The light-map rows differ in two ways: unit 0 replaces or modulates the incoming
	// colour, and unit 1 scales the product by 1, 2 or 4.
	const RendererCase cases[] = {
	    {EMT_SOLID, GL_MODULATE, 0, 0, 0, 0, false, 0, 0, false, false},
	    {EMT_SOLID_2_LAYER, 0, 0, GL_COMBINE, GL_INTERPOLATE, 0, false, 0, 0, false, false},
	    {EMT_SOLID_2_LAYER_DECAL, 0, 0, GL_COMBINE, GL_INTERPOLATE, 0, false, 0, 0, false, false},
	    {EMT_LIGHTMAP, GL_REPLACE, 0, GL_COMBINE, GL_MODULATE, 1.f, false, 0, 0, false, false},
	    {EMT_LIGHTMAP_ADD, GL_REPLACE, 0, GL_COMBINE, GL_ADD_SIGNED, 1.f, false, 0, 0, false, false},
	    {EMT_LIGHTMAP_M2, GL_REPLACE, 0, GL_COMBINE, GL_MODULATE, 2.f, false, 0, 0, false, false},
	    {EMT_LIGHTMAP_M4, GL_REPLACE, 0, GL_COMBINE, GL_MODULATE, 4.f, false, 0, 0, false, false},
	    {EMT_LIGHTMAP_LIGHT, GL_MODULATE, 0, GL_COMBINE, GL_MODULATE, 1.f, false, 0, 0, false, false},
	    {EMT_LIGHTMAP_LIGHT_M2, GL_MODULATE, 0, GL_COMBINE, GL_MODULATE, 2.f, false, 0, 0, false, false},
	    {EMT_LIGHTMAP_LIGHT_M4, GL_MODULATE, 0, GL_COMBINE, GL_MODULATE, 4.f, false, 0, 0, false, false},
	    {EMT_DETAIL_MAP, 0, 0, GL_COMBINE, GL_ADD_SIGNED, 0, false, 0, 0, false, false},
	    {EMT_SPHERE_MAP, 0, 0, GL_MODULATE, 0, 0, false, 0, 0, false, false},
	    {EMT_REFLECTION_2_LAYER, 0, 0, GL_COMBINE, GL_ADD, 0, false, 0, 0, false, false},
	    {EMT_TRANSPARENT_ADD_COLOR, GL_MODULATE, 0, GL_MODULATE, 0, 0, true, GL_SRC_ALPHA, GL_ONE, false,
	     true},
	    {EMT_TRANSPARENT_ALPHA_CHANNEL, GL_COMBINE, GL_MODULATE, 0, 0, 0, true, GL_SRC_ALPHA,
	     GL_ONE_MINUS_SRC_ALPHA, false, true},
	    {EMT_TRANSPARENT_ALPHA_CHANNEL_REF, GL_COMBINE, GL_MODULATE, 0, 0, 0, false, 0, 0, true, false},
	    {EMT_TRANSPARENT_VERTEX_ALPHA, GL_COMBINE, GL_MODULATE, 0, 0, 0, true, GL_ONE, GL_ONE_MINUS_SRC_ALPHA,
	     false, true},
	    {EMT_TRANSPARENT_REFLECTION_2_LAYER, 0, 0, GL_COMBINE, GL_ADD, 0, true, GL_ONE,
	     GL_ONE_MINUS_SRC_COLOR, false, true},
	    {EMT_ONETEXTURE_BLEND, GL_COMBINE, GL_MODULATE, 0, 0, 0, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
	     false, false},
	    {EMT_TRANSPARENT_TEXTURE_VERTEX_ALPHA, GL_MODULATE, 0, 0, 0, 0, true, GL_SRC_ALPHA,
	     GL_ONE_MINUS_SRC_ALPHA, false, true},
	    {EMT_2D_ALPHA, GL_MODULATE, 0, 0, 0, 0, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, true},
	    // Back to solid: what the transparent renderers switched on is off again.
	    {EMT_SOLID, GL_MODULATE, 0, GL_MODULATE, 0, 0, false, 0, 0, false, false},
	};

	// The whole table runs twice, because the option changes the expected depth mask of the
	// transparent types only.
	for (bool transparentZWrite : {false, true})
	{
		driver->setOption(EDO_TRANSPARENT_ZWRITE, transparentZWrite);
		for (const RendererCase& c : cases)
		{
			// Each type gets the same packed parameter, 65536 + 1536 + 7 = 67079. An f32 holds
			// integers up to 2^24 exactly, so no bit is lost in the cast.
			SMaterial m = material(c.type);
			// Scale 1, source alpha, one minus source alpha.
			m.setParam1(static_cast<f32>((1 << 16) | (6 << 8) | 7));
			drawWith(m);
			// The number serves as renderer index and as the label of a failed check.
			const u32 t = c.type;
			EXPECT_EQ(driver->getMaterialRenderer(t)->isTransparent(), c.transparent) << t;
			if (c.unit0Mode)
			{
				EXPECT_EQ(env(GL_TEXTURE0, GL_TEXTURE_ENV_MODE), c.unit0Mode) << t;
			}
			if (c.unit0CombineRGB)
			{
				EXPECT_EQ(env(GL_TEXTURE0, GL_COMBINE_RGB), c.unit0CombineRGB) << t;
			}
			if (c.unit1Mode)
			{
				EXPECT_EQ(env(GL_TEXTURE1, GL_TEXTURE_ENV_MODE), c.unit1Mode) << t;
			}
			if (c.unit1CombineRGB)
			{
				EXPECT_EQ(env(GL_TEXTURE1, GL_COMBINE_RGB), c.unit1CombineRGB) << t;
			}
			// The scale is a float setting, hence envf; 0 is no legal GL scale and can therefore
			// mark a row without a check.
			if (c.unit1Scale != 0.f)
			{
				EXPECT_EQ(envf(GL_TEXTURE1, GL_RGB_SCALE), c.unit1Scale) << t;
			}
			EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blend) << t;
			// Blend factors keep their old values while blending is off, so they say nothing about
			// an opaque type.
			if (c.blend)
			{
				EXPECT_EQ(integer(GL_BLEND_SRC), c.blendSource) << t;
				EXPECT_EQ(integer(GL_BLEND_DST), c.blendDestination) << t;
			}
			EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST) == GL_TRUE, c.alphaTest) << t;
			// The material asks for depth writes; transparent renderers keep them off.
			EXPECT_EQ(depthWrites(), !c.transparent || transparentZWrite) << t;
		}
	}
	// GL holds an error until it is read, so one query here covers all draws and state reads
	// above.
	EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Which inputs each combining renderer feeds its texture unit; 0 means "not checked".
TEST_F(GLDriverMaterial, CombiningTypesTakeTheirOwnSources)
{
	struct Case
	{
		E_MATERIAL_TYPE type;
		GLenum unit;
		GLint rgb0, rgb1, rgb2, alpha0;
	};
	// GL_INTERPOLATE computes rgb0 * rgb2 + rgb1 * (1 - rgb2). The plain two-layer type weighs by
	// vertex alpha, so alpha 1 shows only the first layer. The decal type weighs by the alpha of
	// its own texture: with layer1 at 0x80, the result is about half green and half red.
	const Case cases[] = {
	    {EMT_SOLID_2_LAYER, GL_TEXTURE1, GL_PREVIOUS, GL_TEXTURE, GL_PRIMARY_COLOR, GL_PRIMARY_COLOR},
	    {EMT_SOLID_2_LAYER_DECAL, GL_TEXTURE1, GL_TEXTURE, GL_PREVIOUS, GL_TEXTURE, GL_PRIMARY_COLOR},
	    {EMT_LIGHTMAP, GL_TEXTURE1, GL_PREVIOUS, GL_TEXTURE, 0, GL_PREVIOUS},
	    {EMT_DETAIL_MAP, GL_TEXTURE1, GL_PREVIOUS, GL_TEXTURE, 0, 0},
	    {EMT_REFLECTION_2_LAYER, GL_TEXTURE1, GL_PREVIOUS, GL_TEXTURE, 0, 0},
	    {EMT_TRANSPARENT_REFLECTION_2_LAYER, GL_TEXTURE1, GL_PREVIOUS, GL_TEXTURE, 0, 0},
	    {EMT_TRANSPARENT_ALPHA_CHANNEL, GL_TEXTURE0, GL_TEXTURE, GL_PREVIOUS, 0, GL_TEXTURE},
	    {EMT_TRANSPARENT_ALPHA_CHANNEL_REF, GL_TEXTURE0, GL_TEXTURE, GL_PREVIOUS, 0, GL_TEXTURE},
	    {EMT_TRANSPARENT_VERTEX_ALPHA, GL_TEXTURE0, GL_PRIMARY_COLOR, GL_TEXTURE, 0, GL_PRIMARY_COLOR},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.type));
		// Going through solid first gives each type the same starting point, so a row cannot pass
		// on sources left by the row before it.
		drawWith(material(EMT_SOLID));
		drawWith(material(c.type));
		EXPECT_EQ(env(c.unit, GL_SRC0_RGB), c.rgb0);
		EXPECT_EQ(env(c.unit, GL_SRC1_RGB), c.rgb1);
		if (c.rgb2)
		{
			EXPECT_EQ(env(c.unit, GL_SRC2_RGB), c.rgb2);
			// The weight has to come from the alpha of source 2; the default operand would take
			// its colour.
			EXPECT_EQ(env(c.unit, GL_OPERAND2_RGB), GL_SRC_ALPHA);
		}
		if (c.alpha0)
		{
			EXPECT_EQ(env(c.unit, GL_SRC0_ALPHA), c.alpha0);
		}
	}
	// Leaving a two-layer type puts the interpolation weight back on the colour.
	drawWith(material(EMT_SOLID_2_LAYER_DECAL));
	drawWith(material(EMT_SOLID));
	EXPECT_EQ(env(GL_TEXTURE1, GL_OPERAND2_RGB), GL_SRC_COLOR);
	EXPECT_EQ(env(GL_TEXTURE1, GL_TEXTURE_ENV_MODE), GL_MODULATE);
	EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLDriverMaterial, LightMapsAndSphereMapsKeepTheirTextureSetUp)
{
	// The type with scale 4 comes first so that the later check for scale 1 has something to undo.
	drawWith(material(EMT_LIGHTMAP_M4));
	EXPECT_EQ(driver->getCurrentTexture(0), layer0);
	EXPECT_EQ(driver->getCurrentTexture(1), layer1);
	EXPECT_EQ(env(GL_TEXTURE1, GL_SRC0_RGB), GL_PREVIOUS);
	EXPECT_EQ(env(GL_TEXTURE1, GL_SRC1_RGB), GL_TEXTURE);

	drawWith(material(EMT_SPHERE_MAP));
	// The sphere map uses one texture, so the second layer given by the material must not stay
	// bound.
	EXPECT_EQ(driver->getCurrentTexture(1), nullptr);
	EXPECT_EQ(driver->getTexGenMode(0), u32(CCommonGLDriver::ETGM_SPHERE_MAP_FROM_NORMALS));
	// Bit n of the mask stands for unit n: the sphere map generates coordinates on unit 0 (1), the
	// reflection layer on unit 1 (1 << 1 = 2), and solid on none.
	EXPECT_EQ(driver->getTexGenMask(), 1u);
	// Leaving the light map put unit 1 back to plain modulation at scale 1.
	EXPECT_EQ(envf(GL_TEXTURE1, GL_RGB_SCALE), 1.f);

	drawWith(material(EMT_REFLECTION_2_LAYER));
	EXPECT_EQ(driver->getTexGenMask(), 2u);
	drawWith(material(EMT_SOLID));
	EXPECT_EQ(driver->getTexGenMask(), 0u);
}

TEST_F(GLDriverMaterial, OneTextureBlendUnpacksItsParameter)
{
	SMaterial m = material(EMT_ONETEXTURE_BLEND);
	// The scale sits from bit 16 up, the source factor in bits 8 to 15 and the destination factor
	// in the low byte. Here that is scale 2 with factor 1, GL_ONE, for both; below, 6 and 7 select
	// source alpha and one minus source alpha.
	m.setParam1(static_cast<f32>((2 << 16) | (1 << 8) | 1));
	drawWith(m);
	EXPECT_EQ(envf(GL_TEXTURE0, GL_RGB_SCALE), 2.f);
	EXPECT_EQ(integer(GL_BLEND_SRC), GL_ONE);
	EXPECT_EQ(integer(GL_BLEND_DST), GL_ONE);
	EXPECT_EQ(env(GL_TEXTURE0, GL_SRC1_RGB), GL_PREVIOUS);

	// Only the parameter changes, not the type, so the driver must not skip the set-up because the
	// renderer is the same.
	m.setParam1(static_cast<f32>((1 << 16) | (6 << 8) | 7));
	drawWith(m);
	EXPECT_EQ(envf(GL_TEXTURE0, GL_RGB_SCALE), 1.f);
	EXPECT_EQ(env(GL_TEXTURE0, GL_COMBINE_ALPHA), GL_REPLACE);
	EXPECT_EQ(env(GL_TEXTURE0, GL_SRC0_ALPHA), GL_TEXTURE);
	EXPECT_EQ(env(GL_TEXTURE0, GL_SRC1_RGB), GL_PRIMARY_COLOR);

	// A scale GL does not take (3) is applied as 1; a negative parameter as 0.
	m.setParam1(static_cast<f32>((3 << 16) | (1 << 8) | 1));
	drawWith(m);
	EXPECT_EQ(envf(GL_TEXTURE0, GL_RGB_SCALE), 1.f);
	// With the parameter taken as 0, each unpacked field is 0, and source factor 0 is GL_ZERO.
	m.setParam1(-5.f);
	drawWith(m);
	EXPECT_EQ(integer(GL_BLEND_SRC), GL_ZERO);
	// GL reports an error for an RGB scale other than 1, 2 or 4, so this also shows that neither 3
	// nor 0 was passed on.
	EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Covers three sources of 2D alpha: the texture alone, the vertices alone, and both, where plain
// modulation already multiplies the two.
TEST_F(GLDriverMaterial, TwoDAlphaFollowsTheTwoDFlags)
{
	beginFrame();
	driver->draw2DImage(layer0, core::rect<s32>(0, 0, 10, 10), core::rect<s32>(0, 0, 4, 4), nullptr, nullptr,
	                    true);
	// 2D quads are batched and the material reaches GL when the batch is drawn, so the queries
	// need a flush first.
	driver->flush();
	EXPECT_EQ(driver->getLastMaterial().getMaterialType(), EMT_2D_ALPHA);
	EXPECT_EQ(env(GL_TEXTURE0, GL_TEXTURE_ENV_MODE), GL_COMBINE);
	EXPECT_EQ(env(GL_TEXTURE0, GL_SRC0_ALPHA), GL_TEXTURE);
	EXPECT_EQ(env(GL_TEXTURE0, GL_COMBINE_RGB), GL_MODULATE);

	driver->set2DTexture(layer0, false);
	// This setting persists, so the last image below combines vertex alpha with texture alpha.
	driver->set2DUseVertexAlpha(true);
	driver->draw2DImage(layer0, core::rect<s32>(0, 0, 10, 10), core::rect<s32>(0, 0, 4, 4));
	driver->flush();
	EXPECT_EQ(env(GL_TEXTURE0, GL_SRC0_ALPHA), GL_PRIMARY_COLOR);

	driver->draw2DImage(layer0, core::rect<s32>(0, 0, 10, 10), core::rect<s32>(0, 0, 4, 4), nullptr, nullptr,
	                    true);
	driver->flush();
	EXPECT_EQ(env(GL_TEXTURE0, GL_TEXTURE_ENV_MODE), GL_MODULATE);
	endFrame();
}

TEST_F(GLDriverMaterial, TheSameMaterialTwiceSetsNoTextureEnvironmentAgain)
{
	drawWith(material(EMT_SOLID));
	// The first draw pays for the state changes; resetting here leaves only those of the second
	// draw in the counters.
	getGLCallCounts().reset();
	drawWith(material(EMT_SOLID));
	EXPECT_EQ(getGLCallCounts().TexEnvCalls, 0u);
	EXPECT_EQ(getGLCallCounts().TextureBinds, 0u);

	// Leaving 2D mode asks for every state again.
	driver->beginScene2D();
	// Nothing is drawn between the two calls, so the mode switch alone must make the driver forget
	// its cached state.
	driver->endScene2D();
	drawWith(material(EMT_SOLID));
	EXPECT_GT(getGLCallCounts().TexEnvCalls, 0u);
}

TEST_F(GLDriverMaterial, ATypeWithoutRendererIsDrawnAsSolid)
{
	// The logger has to exist before the draw that produces the warning.
	test::RecordingLogger logger;
	SMaterial m = material(static_cast<E_MATERIAL_TYPE>(99));
	// Without the green layer the solid result is pure red. Depth test and culling are off because
	// this test clears no buffers and the triangle must show whichever way it faces.
	m.setTexture(1, nullptr);
	m.setFlag(EMF_ZBUFFER, false);
	m.setFlag(EMF_BACK_FACE_CULLING, false);
	drawWith(m);
	EXPECT_TRUE(logger.contains("without a material renderer", ELL_WARNING));
	EXPECT_EQ(driver->getDynamicBatch()->getMaterial().getMaterialType(), EMT_SOLID);
	// Row 300 is about -0.25 in clip space, where the triangle reaches about 0.63 to either side
	// of the centre column.
	EXPECT_EQ(pixel(160, 300), zov::test::RedPixel);
}

TEST_F(GLDriverMaterial, UnsupportedTypesSayItAndSetNoState)
{
	test::RecordingLogger logger;
	drawWith(material(EMT_SOLID));
	// Runs over types 18 to 23, both ends included. They share one renderer object, yet each of
	// the six switches must log its own warning.
	for (u32 type = EMT_NORMALMAP_SOLID; type <= EMT_PARALLAXMAP_TRANS_VERTEXALPHA; ++type)
	{
		drawWith(material(static_cast<E_MATERIAL_TYPE>(type)));
		EXPECT_EQ(driver->getMaterialRenderer(type)->getVertexAttributeMask(), 0u);
	}
	EXPECT_EQ(logger.count(ELL_WARNING), 6u);
	EXPECT_TRUE(logger.contains("Unsupported material renderer", ELL_WARNING));
	// Blending stays off as the solid draw left it, since these types set no state.
	EXPECT_FALSE(glIsEnabled(GL_BLEND));
}
