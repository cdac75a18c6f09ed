/*
 * Keeps driver options as bits and picks a texture format from them and the source image's format.
 */
#include "video/SDriverOptions.h"

namespace zov::video
{
void SDriverOptions::setOption(u32 options, bool value)
{
	if (!value)
	{
		Options &= ~options;
		return;
	}
	// Options of this group exclude each other, so the old choice goes before the new one is set.
	if (options & E_DRIVER_OPTION_DEPTH_GROUP)
		Options &= ~static_cast<u32>(E_DRIVER_OPTION_DEPTH_GROUP);
	Options |= options;
}

ECOLOR_FORMAT SDriverOptions::getTextureColorFormat(u32 options, ECOLOR_FORMAT source)
{
	ECOLOR_FORMAT format;
	switch (source)
	{
	case ECF_A1R5G5B5:
	case ECF_R5G6B5:
		format = (options & EDO_TEXTURE_32_BIT) ? ECF_A8R8G8B8 : ECF_A1R5G5B5;
		break;
	case ECF_R8G8B8:
	case ECF_A8R8G8B8:
		format = (options & (EDO_TEXTURE_16_BIT | EDO_TEXTURE_SMALL)) ? ECF_A1R5G5B5 : ECF_A8R8G8B8;
		break;
	case ECF_A8:
		format = ECF_A8;
		break;
	default:
		format = ECF_A8R8G8B8;
		break;
	}

	// Runs after the depth choice: R8G8B8 with EDO_TEXTURE_16_BIT first becomes A1R5G5B5, then
	// R5G6B5 here.
	if (options & EDO_TEXTURE_NO_ALPHA)
	{
		if (format == ECF_A1R5G5B5)
			format = ECF_R5G6B5;
		else if (format == ECF_A8R8G8B8)
			format = ECF_R8G8B8;
	}
	return format;
}
} // namespace zov::video
