/*
 * Rewrites each of the skin's default colours in place with alpha 255, changing nothing else in
 * it.
 */
#include "Common/OpaqueSkin.h"

#include "gui/IGUISkin.h"

void MakeSkinOpaque(zov::gui::IGUISkin& skin)
{
	using namespace zov::gui;
	for (int c = 0; c < EGDC_COUNT; ++c)
	{
		zov::video::SColor colour = skin.getColor(EGUI_DEFAULT_COLOR(c));
		colour.setAlpha(255);
		skin.setColor(EGUI_DEFAULT_COLOR(c), colour);
	}
}
