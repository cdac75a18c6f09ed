// Stand-in for the OpenGL ES 1.1 driver's factory until that driver exists:
// a device asking for it gets no driver. The driver's own factory replaces
// this file.
#include "CZovDeviceIPhoneOS.h"
#include "video/IVideoDriver.h"

namespace zov::video
{
IVideoDriver* createOpenGLES1Driver(const SZovCreationParameters&, io::IFileSystem*, CZovDeviceIPhoneOS*)
{
	return nullptr;
}
} // namespace zov::video
