/*
 * Holds one process-wide flag, on at first, that tells whether drawing reaches GL.
 */
#include "video/GLPictureSwitch.h"

namespace zov::video
{
namespace
{
bool PictureDrawn = true;
}

void setGLPictureDrawn(bool drawn)
{
	PictureDrawn = drawn;
}

bool isGLPictureDrawn()
{
	return PictureDrawn;
}
} // namespace zov::video
