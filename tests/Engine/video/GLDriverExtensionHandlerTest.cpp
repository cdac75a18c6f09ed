/*
 * Checks how GL extension names and version text become feature answers. Fixed strings are fed to
 * the parser first, which tests exact name matching and version arithmetic without a context. The
 * last test then creates a headless GL context, lets the handler read it and compares the stored
 * limits and flags with what that context offers.
 */
#include "HeadlessGLContext.h"
#include "RecordingLogger.h"
#include "zov.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace zov;
using namespace zov::video;

namespace
{
// Exposes the protected fields for checks.
struct Handler : CCommonGLExtensionHandler
{
	using CCommonGLExtensionHandler::MaxPaletteMatrices;
	using CCommonGLExtensionHandler::MaxTextureUnits;
	using CCommonGLExtensionHandler::MultiSamplingExtension;
};
} // namespace

TEST(GLDriverExtensionHandler, TableHoldsTheKnownNamesAtTheirNumbers)
{
	// The count is asserted first because the rows below index the table up to 356, its last
	// entry.
	ASSERT_EQ(ZOV_OpenGL_Feature_Count, 357u);
	const struct
	{
		u32 index;
		const char* name;
	} cases[] = {{0, "GL_3DFX_multisample"},
	             {29, "GL_ARB_multisample"},
	             {50, "GL_ARB_texture_non_power_of_two"},
	             {100, "GL_EXT_framebuffer_object"},
	             {143, "GL_EXT_texture_filter_anisotropic"},
	             {156, "GL_FfdMaskSGIX"},
	             {312, "GL_OES_framebuffer_object"},
	             {314, "GL_OES_matrix_palette"},
	             {339, "GL_OES_texture_npot"},
	             {352, "GL_EXT_texture_format_BGRA8888"},
	             {354, "GL_IMG_texture_compression_pvrtc"},
	             {356, "GL_QCOM_performance_monitor_global_mode"}};
	for (const auto& c : cases)
		EXPECT_STREQ(OpenGLFeatureStrings[c.index], c.name) << c.index;
	EXPECT_EQ(u32(ZOV_OES_texture_npot), 339u);
	// Comparing each pair once shows that a name stands for a single number.
	for (u32 i = 0; i < ZOV_OpenGL_Feature_Count; ++i)
		for (u32 j = i + 1; j < ZOV_OpenGL_Feature_Count; ++j)
			ASSERT_STRNE(OpenGLFeatureStrings[i], OpenGLFeatureStrings[j]);
}

// The result is the major digit times 100 plus the first decimal rounded up, so callers see 102
// for version 1.1, not 110. In "10.2" only the 0 before the dot counts, which leaves 2.
TEST(GLDriverExtensionHandler, VersionTextGivesVersionTimesHundred)
{
	const struct
	{
		const char* text;
		u32 version;
	} cases[] = {{"OpenGL ES-CM 1.1 Mesa 22.3.6", 102}, // 1.1f is 1.10000002: ceil gives 2
	             {"OpenGL ES-CM 1.0", 100},
	             {"10.2", 2}, // only the digit before the first '.' is kept
	             {"no number", 0},
	             {".5", 5},
	             {"2", 200}};
	for (const auto& c : cases)
		EXPECT_EQ(CCommonGLExtensionHandler::parseVersion(c.text), c.version) << c.text;
	EXPECT_EQ(CCommonGLExtensionHandler::parseVersion(nullptr), 0u);
}

TEST(GLDriverExtensionHandler, OnlyNamesFollowedByABlankCount)
{
	Handler h;
	// The second name ends the string without a blank and is therefore ignored, while the first
	// one counts.
	h.readExtensions("GL_OES_texture_npot GL_OES_framebuffer_object");
	EXPECT_TRUE(h.queryFeature(EVDF_TEXTURE_NPOT));
	EXPECT_FALSE(h.queryFeature(EVDF_RENDER_TARGET_TEXTURE));
	// Prefixes and unknown names set nothing.
	Handler g;
	// A fresh handler is used because the flags set in h would remain. Names must match whole:
	// neither a shorter beginning nor a longer form of a known name counts.
	g.readExtensions("GL_OES_texture GL_OES_texture_npot_x GL_MADE_UP ");
	for (u32 i = 0; i < ZOV_OpenGL_Feature_Count; ++i)
		ASSERT_FALSE(g.queryOpenGLFeature(EOpenGLFeatures(i))) << i;
}

// No extension text has been read, so these answers do not come from the driver's list. Numbers
// the handler does not know, such as 100, give false.
TEST(GLDriverExtensionHandler, FixedFeatureAnswers)
{
	Handler h;
	for (u32 f : {0u, 2u, 3u, 4u, 5u, 23u})
		EXPECT_TRUE(h.queryFeature(E_VIDEO_DRIVER_FEATURE(f))) << f;
	for (u32 f : {1u, 6u, 7u, 20u, 21u, 22u, 24u, 100u})
		EXPECT_FALSE(h.queryFeature(E_VIDEO_DRIVER_FEATURE(f))) << f;
}

// The real context: Mesa's llvmpipe list (which ends in a blank) and limits.
TEST(GLDriverExtensionHandler, ReadsTheRealContext)
{
	// The context has to exist before initExtensions, which queries GL, and the logger before it
	// too, to catch its message.
	test::HeadlessGLContext context;
	ASSERT_TRUE(context.valid()) << context.error();
	test::RecordingLogger logger;
	Handler h;
	h.initExtensions(true);

	EXPECT_EQ(h.getVersion(), 102u);
	EXPECT_TRUE(logger.contains("OpenGL|ES driver version is 1.1 or better.", ELL_INFORMATION));
	// This repeats the true passed to initExtensions; it is not read from the context.
	EXPECT_TRUE(h.hasStencilBuffer());
	EXPECT_TRUE(h.queryFeature(EVDF_TEXTURE_NPOT));
	EXPECT_TRUE(h.queryFeature(EVDF_RENDER_TARGET_TEXTURE));
	EXPECT_TRUE(h.queryOpenGLFeature(ZOV_EXT_texture_format_BGRA8888));
	EXPECT_TRUE(h.queryOpenGLFeature(ZOV_EXT_texture_lod_bias));
	EXPECT_TRUE(h.queryOpenGLFeature(ZOV_OES_element_index_uint));
	EXPECT_FALSE(h.queryOpenGLFeature(ZOV_IMG_texture_compression_pvrtc));
	EXPECT_FALSE(h.MultiSamplingExtension);
	EXPECT_EQ(h.MaxPaletteMatrices, 0u);

	// The last name of the list is recognised too (Mesa ends it with a blank).
	const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
	ASSERT_NE(extensions, nullptr);
	const std::size_t length = std::strlen(extensions);
	ASSERT_GT(length, 0u);
	// Without this final blank the last extension would go unrecognised, since a name counts only
	// when a blank follows.
	EXPECT_EQ(extensions[length - 1], ' ');

	// llvmpipe offers 8 units; the engine uses at most 4.
	GLint units = 0;
	glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
	EXPECT_EQ(h.MaxTextureUnits, units > 4 ? 4u : u32(units));
	EXPECT_GE(h.getMaxLights(), 8u);
	EXPECT_EQ(h.getMaxUserClipPlanes(), 0u);
	EXPECT_GT(h.getMaxAnisotropy(), 1.f);
}
