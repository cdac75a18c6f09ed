// Loads the input as a GUI font on the null driver: an XML font description
// when the first byte is even, otherwise an image font; then measures and
// draws a text with it.
#include "FuzzInput.h"

#include <cstdint>

namespace
{
// Names in the input never reach the disk: a texture named there finds nothing.
class NoDiskFileSystem : public zov::io::CFileSystem
{
public:
	zov::io::IReadFile* createAndOpenFile(const char*) override { return nullptr; }
	bool existFile(const char*) const override { return false; }
	bool existFile(const zov::core::stringc&) const override { return false; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static NoDiskFileSystem* fs = new NoDiskFileSystem();
	static zov::video::IVideoDriver* driver =
	    zov::video::createNullDriver(fs, zov::core::dimension2d<zov::s32>(64, 64));
	if (size < 1)
		return 0;

	zov::gui::CGUIEnvironment* env = new zov::gui::CGUIEnvironment(fs, driver, nullptr);
	zov::gui::CGUIFont* font = new zov::gui::CGUIFont(env, "fuzz.font");
	zov::io::IReadFile* file = zov::fuzz::openInput(data + 1, size - 1, "fuzz.font");
	bool loaded = false;
	if (data[0] % 2 == 0)
	{
		zov::io::IXMLReader* xml = fs->createXMLReader(file);
		if (xml)
		{
			loaded = font->load(xml);
			xml->drop();
		}
	}
	else
		loaded = font->load(file);
	if (loaded)
	{
		const wchar_t* text = L"Hello,\r\n world \x00e9\x0116";
		const zov::core::dimension2d<zov::s32> d = font->getDimension(text);
		font->draw(text, zov::core::rect<zov::s32>(0, 0, d.Width, d.Height), zov::video::SColor(0xFFFFFFFF),
		           true, true, nullptr);
		font->getCharacterFromPos(text, d.Width / 2);
	}
	file->drop();
	font->drop();
	env->drop();
	driver->removeAllTextures();
	return 0;
}
