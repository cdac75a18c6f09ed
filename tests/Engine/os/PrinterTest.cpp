/*
 * Calls the static printer first with no logger, then with a recording one, and checks the text
 * and level that arrive.
 */
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>

TEST(Printer, DropsEverythingWithoutALogger)
{
	ASSERT_EQ(zov::os::Printer::Logger, nullptr);
	zov::os::Printer::log(static_cast<const char*>(nullptr), zov::ELL_ERROR);
	zov::os::Printer::log("text", "hint", zov::ELL_WARNING);
	zov::os::Printer::log(static_cast<const wchar_t*>(nullptr), zov::ELL_INFORMATION);
}

TEST(Printer, ForwardsToTheInstalledLogger)
{
	// No install call follows, so constructing the recorder must itself make it the printer's
	// logger.
	zov::test::RecordingLogger logger;
	zov::os::Printer::log("plain", zov::ELL_ERROR);
	zov::os::Printer::log("with", "hint", zov::ELL_WARNING);
	zov::os::Printer::log(L"wide", zov::ELL_INFORMATION);
	EXPECT_TRUE(logger.contains("plain", zov::ELL_ERROR));
	EXPECT_TRUE(logger.contains("with: hint", zov::ELL_WARNING));
	EXPECT_TRUE(logger.contains("wide", zov::ELL_INFORMATION));
}
