/*
 * Builds the OS operator from narrow strings, one of them null, and checks its version text,
 * clipboard, memory and processor answers; the two hardware queries must also accept null output
 * pointers.
 */
#include "zov.h"

#include <gtest/gtest.h>

using zov::u32;

TEST(OSOperator, VersionIsWidenedCharacterByCharacter)
{
	const char text[] = {'D', 'a', 'r', 'w', 'i', 'n', ' ', static_cast<char>(0xE9), '9', 0};
	zov::COSOperator op(text);
	const zov::core::stringw& version = op.getOperationSystemVersion();
	ASSERT_EQ(version.size(), 9u);
	EXPECT_EQ(version[0], L'D');
	// The byte 0xE9 is -23 as a signed char and keeps that value when widened, so this holds only
	// where wchar_t is signed, as on Linux.
	EXPECT_LT(version[7], 0) << "bytes from 0x80 up widen as signed characters";
	EXPECT_EQ(version[7], static_cast<wchar_t>(static_cast<signed char>(0xE9)));

	zov::COSOperator none(nullptr);
	EXPECT_EQ(none.getOperationSystemVersion().size(), 0u);
}

TEST(OSOperator, ClipboardIsNotAvailable)
{
	zov::IOSOperator* op = new zov::COSOperator("5.0");
	op->copyToClipboard("lost");
	EXPECT_EQ(op->getTextFromClipboard(), nullptr);
	op->drop();
}

TEST(OSOperator, SystemMemoryInKilobytes)
{
	zov::COSOperator op("");
	u32 total = 0, available = 0;
	ASSERT_TRUE(op.getSystemMemory(&total, &available)); // Linux always has /proc/meminfo
	EXPECT_GT(total, 0u);
	EXPECT_LE(available, total);
	EXPECT_TRUE(op.getSystemMemory(nullptr, nullptr));
}

TEST(OSOperator, ProcessorSpeedAnswersConsistently)
{
	zov::COSOperator op("");
	u32 mhz = 0;
	const bool known = op.getProcessorSpeedMHz(&mhz);
	EXPECT_EQ(op.getProcessorSpeedMHz(nullptr), known);
	// An unknown speed must leave 0 in the output.
	if (known)
		EXPECT_GT(mhz, 0u);
	else
		EXPECT_EQ(mhz, 0u);
}
