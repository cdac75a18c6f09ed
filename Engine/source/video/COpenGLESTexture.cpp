#include "video/COpenGLESTexture.h"

#include "video/COpenGLESDriver.h"

namespace zov::video
{
COpenGLESTexture::COpenGLESTexture(IImage* image, const char* name, COpenGLESDriver* driver)
    : CCommonGLTexture(image, name, driver)
{
}
} // namespace zov::video
