#pragma once

// The GL view's own frame buffer: a portrait colour texture with a 16-bit
// depth buffer that the engine draws into, later shown in the window.
namespace shell
{
class PortraitFramebuffer
{
public:
	PortraitFramebuffer() = default;
	~PortraitFramebuffer();
	PortraitFramebuffer(const PortraitFramebuffer&) = delete;
	PortraitFramebuffer& operator=(const PortraitFramebuffer&) = delete;

	// Needs a current context; false (logged) when the buffer is not complete.
	bool create(int width, int height);
	void destroy();
	void bind() const;

	unsigned int texture() const { return m_texture; }
	int width() const { return m_width; }
	int height() const { return m_height; }
	// Texture size (powers of two); the picture fills its lower-left corner.
	int textureWidth() const { return m_textureWidth; }
	int textureHeight() const { return m_textureHeight; }
	bool valid() const { return m_framebuffer != 0; }

private:
	unsigned int m_framebuffer = 0;
	unsigned int m_texture = 0;
	unsigned int m_depth = 0;
	int m_width = 0;
	int m_height = 0;
	int m_textureWidth = 0;
	int m_textureHeight = 0;
};
} // namespace shell
