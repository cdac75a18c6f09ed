#pragma once
// The electronics test level with the banks of the second level's foes
// shaped as they use them: the column's drive (60 px tall boxes, so a
// column stacks every 26 px), the bee and the USB snake.
#include "ElectronicsLevelFixture.h"

namespace elect_test
{
class ColumnLevelTest : public ElectronicsLevelTest
{
protected:
	void BeforeLoading() override
	{
		elect_test::ElectronicsLevelTest::BeforeLoading();
		// Hopping (0), the disc (1), standing (2); feet at the origin.
		qm_test::WriteColourBank("lv_elect/dvdrom", 120, 60, 0x8D96A6, 3, 3, 2, 60, 60);
		// Flying, winding up, hurt, dying, stinging and three pieces.
		qm_test::WriteColourBank("lv_elect/elect_bee", 64, 40, 0xD08A3C, 8, 8, 2, 32, 20);
		// Crawling, the socket, the wrap.
		qm_test::WriteColourBank("lv_elect/usbsnake", 100, 30, 0x4A4658, 3, 3, 2, 50, 30);
	}
};
} // namespace elect_test
