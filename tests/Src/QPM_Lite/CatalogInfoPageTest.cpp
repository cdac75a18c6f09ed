// What the game information page computes apart from its widgets: the icon's
// fading reflection and the free memory logged when the catalog closes.
#include "QPM_Lite/QPMFreeMemory.h"
#include "QPM_Lite/QPMReflection.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CatalogReflection, LowestRowsMirroredAndFadingAwayFromTheIcon)
{
	// A 2 x 63 icon whose rows carry their number in red, fully opaque.
	std::vector<std::uint32_t> icon(2 * 63);
	for (int y = 0; y < 63; ++y)
		icon[2 * y] = icon[2 * y + 1] = 0xFF000000u | (static_cast<std::uint32_t>(y) << 16);
	const QPMReflection r = QPMReflection::Of(icon.data(), 2, 63);
	ASSERT_EQ(r.width, 2);
	ASSERT_EQ(r.height, 18) << "63 x 0.3, cut to whole pixels";
	ASSERT_EQ(r.pixels.size(), 36u);
	for (int row = 0; row < 18; ++row)
	{
		SCOPED_TRACE(row);
		EXPECT_EQ((r.pixels[2 * row] >> 16) & 0xFF, static_cast<std::uint32_t>(62 - row)) << "upside down";
		EXPECT_EQ(r.pixels[2 * row], r.pixels[2 * row + 1]);
		if (row > 0)
		{
			EXPECT_LT(r.pixels[2 * row] >> 24, r.pixels[2 * row - 2] >> 24) << "fades away from the icon";
		}
	}
	EXPECT_EQ(r.pixels[0] >> 24, 0xFFu) << "opaque next to the icon";
	EXPECT_LE(r.pixels[34] >> 24, 0xFFu / 18 + 1) << "nearly transparent at the far edge";

	// Transparent icon pixels stay transparent; an empty or tiny icon gives nothing to draw.
	std::vector<std::uint32_t> clear(10 * 10, 0x00FFFFFFu);
	for (std::uint32_t p : QPMReflection::Of(clear.data(), 10, 10).pixels)
		EXPECT_EQ(p >> 24, 0u);
	EXPECT_TRUE(QPMReflection::Of(nullptr, 4, 4).pixels.empty());
	EXPECT_TRUE(QPMReflection::Of(icon.data(), 2, 3).pixels.empty());
}

TEST(CatalogFreeMemory, MemAvailableInBytesOrNothing)
{
	const struct
	{
		const char* text;
		std::optional<std::uint64_t> bytes;
	} cases[] = {
	    {"MemTotal:       16318480 kB\nMemFree:  1000 kB\nMemAvailable:    8123456 kB\n", 8123456ull * 1024},
	    {"MemAvailable: 0 kB", 0},
	    {"MemTotal: 5 kB\nMemFree: 3 kB\n", std::nullopt},
	    {"MemAvailable: -5 kB\n", std::nullopt},
	    {"MemAvailable: 12 MB\n", std::nullopt},
	    {"MemAvailable: 12\n", std::nullopt},
	    {"MemAvailable: 12 kB extra\n", std::nullopt},
	    {"MemAvailable: 99999999999999999999 kB\n", std::nullopt},
	    {"MemAvailable: 18014398509481984 kB\n", std::nullopt},
	    {"", std::nullopt},
	};
	for (const auto& c : cases)
		EXPECT_EQ(QPMFreeMemory::FromMeminfo(c.text), c.bytes) << c.text;
	const auto current = QPMFreeMemory::Current();
	ASSERT_TRUE(current.has_value()) << "the test machine has /proc/meminfo";
	EXPECT_GT(*current, 0u);
}
