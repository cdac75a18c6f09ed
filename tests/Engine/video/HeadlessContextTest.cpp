#include "HeadlessGLContext.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstring>

// The headless context every GL test stands on: ES 1.1 on llvmpipe, no display.
TEST(HeadlessGLContext, ClearsAndReadsBack)
{
	zov::test::HeadlessGLContext gl(320, 480);
	ASSERT_TRUE(gl.valid()) << gl.error();
	const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
	ASSERT_NE(version, nullptr);
	EXPECT_NE(std::strstr(version, "OpenGL ES-CM 1.1"), nullptr) << version;

	glClearColor(1.f, 0.f, 0.f, 1.f);
	glClear(GL_COLOR_BUFFER_BIT);
	EXPECT_EQ(gl.pixel(0, 0), 0xFF0000FFu);
	EXPECT_EQ(gl.pixel(319, 479), 0xFF0000FFu);
}
