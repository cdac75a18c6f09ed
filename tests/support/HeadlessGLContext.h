#pragma once

// An OpenGL ES 1.1 context with no display: EGL on Mesa's surfaceless platform,
// rendering into a pbuffer (llvmpipe), for tests that draw and read pixels back.
#include <cstdint>
#include <string>
#include <vector>

namespace zov::test
{
class HeadlessGLContext
{
public:
	// Creates the context and makes it current; check valid() before drawing.
	explicit HeadlessGLContext(int width = 320, int height = 480);
	~HeadlessGLContext();
	HeadlessGLContext(const HeadlessGLContext&) = delete;
	HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

	bool valid() const { return Valid; }
	const std::string& error() const { return Error; }
	int width() const { return Width; }
	int height() const { return Height; }

	// RGBA8 pixel at (x, y) with y counted from the bottom row, as GL does.
	std::uint32_t pixel(int x, int y) const;
	// The whole surface, RGBA8, bottom row first.
	std::vector<std::uint8_t> readPixels() const;

private:
	int Width;
	int Height;
	bool Valid = false;
	std::string Error;
	void* Display = nullptr;
	void* Surface = nullptr;
	void* Context = nullptr;
};
} // namespace zov::test
