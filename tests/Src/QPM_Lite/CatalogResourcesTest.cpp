/*
 * Builds catalog files in memory with the qpmpack and QpmBytes writers, then checks that the
 * readers give back the same blobs, texts, pictures and file names. Damaged input must be refused
 * with an empty result or false. The container, pack and demo data readers return a result that
 * has to be tested before use. QPMcStr instead keeps the loaded language in state shared by its
 * static functions, so a load lasts until Free or the next successful load.
 */
#include "QPM_Lite/QPMDemoData.h"
#include "QPM_Lite/QPMPack.h"
#include "QPM_Lite/QPMResLib.h"
#include "QPM_Lite/QPMcStr.h"

#include "QpmBytes.h"
#include "QpmWriter.h"

#include <gtest/gtest.h>

using qpmpack::Bytes;

TEST(CatalogContainer, BlobsBetweenOffsets)
{
	// Each blob lies between one offset and the next, so three blobs need four offsets, and two
	// equal offsets make the empty blob 1. An index outside 0 to 2 gives size 0 or no bytes.
	const Bytes file = qpmpack::Container({{1, 2}, {}, {3, 4, 5}});
	const auto lib = QPMResLib::Open(file);
	ASSERT_TRUE(lib);
	EXPECT_EQ(lib->BlobCount(), 3);
	EXPECT_EQ(lib->GetSize(1), 0u);
	const auto blob = lib->ReadFile(2);
	EXPECT_EQ(Bytes(blob.begin(), blob.end()), (Bytes{3, 4, 5}));
	EXPECT_EQ(lib->GetSize(3), 0u);
	EXPECT_TRUE(lib->ReadFile(-1).empty());

	const auto single = QPMResLib::Open(qpmpack::Container({}));
	ASSERT_TRUE(single) << "a count of 1 holds no blob";
	EXPECT_EQ(single->BlobCount(), 0);
	EXPECT_EQ(single->GetSize(0), 0u);
}

TEST(CatalogContainer, RefusesBadTables)
{
	// The count takes two bytes and each offset four. With one blob the last offset therefore
	// starts at 2 + 4 = 6, and with two blobs at 2 + 8 = 10.
	Bytes past = qpmpack::Container({{1, 2}});
	past[6] = 9; // last offset beyond the file
	Bytes backwards = qpmpack::Container({{1, 2}, {3, 4}});
	backwards[10] = 1; // the last offset before the one it follows
	Bytes zero = {0, 0};
	// Read as a signed 16-bit count these bytes are -1.
	Bytes negative = {0xFF, 0xFF};
	Bytes cut = qpmpack::Container({{1, 2}});
	// Five bytes end inside the first offset, which covers bytes 2 to 5.
	cut.resize(5);
	for (const Bytes* b : {&past, &backwards, &zero, &negative, &cut})
		EXPECT_FALSE(QPMResLib::Open(*b));
}

namespace
{
std::array<std::vector<std::u16string>, 6> SixLanguageTexts()
{
	// Each text names its language and its index modulo 26, so a mixed-up language or offset shows
	// in the result. Index 50 of language 5 is L5-Y, because 50 % 26 = 24.
	std::array<std::vector<std::u16string>, 6> texts;
	for (int l = 0; l < 6; ++l)
		for (int i = 0; i < 51; ++i)
			texts[size_t(l)].push_back(u"L" + std::u16string(1, char16_t('0' + l)) + u"-" +
			                           std::u16string(1, char16_t('A' + i % 26)));
	texts[5][7] = u"\u30b2\u30fc\u30e0";
	return texts;
}
} // namespace

TEST(CatalogStrings, LoadsALanguageAndFetchesByIndex)
{
	ASSERT_TRUE(QPMcStr::LoadTexts(qpmpack::StringsBar(SixLanguageTexts()), 5));
	EXPECT_EQ(QPMcStr::GetNSString(0), L"L5-A");
	EXPECT_EQ(QPMcStr::GetNSString(1), L"L5-B");
	EXPECT_EQ(QPMcStr::GetNSString(7), L"\u30b2\u30fc\u30e0");
	EXPECT_EQ(QPMcStr::GetNSString(50), L"L5-Y");
	// The valid indices are 0 to 50; anything outside gives an empty text, as does any index after
	// Free.
	EXPECT_EQ(QPMcStr::GetNSString(51), L"");
	EXPECT_EQ(QPMcStr::GetNSString(-1), L"");
	QPMcStr::Free();
	EXPECT_EQ(QPMcStr::GetNSString(0), L"");
}

TEST(CatalogStrings, OffsetsWrapPast65535)
{
	// The stored byte offsets are 16 bits wide and come back as character indices. 4 is smaller
	// than the 65534 before it, so 65536 is added: 65540 / 2 = 32770. The carry stays for the
	// following 8: 65544 / 2 = 32772.
	const uint16_t offsets[] = {10, 65534, 4, 8};
	EXPECT_EQ(QPMcStr::ConvertOffsets(offsets), (std::vector<uint32_t>{5, 32767, 32770, 32772}));
}

TEST(CatalogStrings, RefusesMalformedLanguagesAndKeepsTheLoadedTexts)
{
	ASSERT_TRUE(QPMcStr::LoadTexts(qpmpack::StringsBar(SixLanguageTexts()), 0));
	auto tooLong = SixLanguageTexts();
	tooLong[1][0] = std::u16string(2000, u'x'); // over French's 1988 characters
	auto tooFew = SixLanguageTexts();
	tooFew[2].pop_back(); // a 102-byte offsets blob
	EXPECT_FALSE(QPMcStr::LoadTexts(qpmpack::StringsBar(tooLong), 1));
	EXPECT_FALSE(QPMcStr::LoadTexts(qpmpack::StringsBar(tooFew), 2));
	EXPECT_FALSE(QPMcStr::LoadTexts(qpmpack::Container({}), 0));
	EXPECT_FALSE(QPMcStr::LoadTexts(qpmpack::StringsBar(SixLanguageTexts()), 6));
	// A refused load must leave the earlier language readable, so language 0 still answers after
	// four failures.
	EXPECT_EQ(QPMcStr::GetNSString(0), L"L0-A");
}

namespace
{
qpmpack::PackContent SamplePack()
{
	qpmpack::PackContent p;
	p.splash = {0x89, 'P', 'N', 'G'};
	p.icon = {1, 2, 3};
	p.name = u"Moth Racer";
	p.secondText = u"Racing";
	p.description = u"Fast.";
	p.screenshot = {9, 9};
	return p;
}
} // namespace

TEST(CatalogPack, ReadsEntriesTextsAndReferences)
{
	qpmpack::PackContent p = SamplePack();
	// This pack's screenshot entry points back at its icon instead of holding the bytes 9, 9.
	p.screenshotRefersToIcon = true;
	const Bytes file = qpmpack::Textures({{"ABCD_EN.QPM", SamplePack()}, {"EFGH_EN_FR.QPM", p}});
	const auto index = QPMPack::ReadIndex(file);
	ASSERT_TRUE(index);
	ASSERT_EQ(index->size(), 2u);
	// Find compares whole names, so a name with fewer languages does not match a longer one.
	EXPECT_EQ(QPMPack::Find(*index, "EFGH_EN_FR.QPM"), 1);
	EXPECT_EQ(QPMPack::Find(*index, "EFGH_EN.QPM"), -1);

	const auto first = QPMPack::Read(file, (*index)[0].offset, true);
	ASSERT_TRUE(first);
	EXPECT_EQ(first->splash, SamplePack().splash);
	EXPECT_EQ(first->name, L"Moth Racer");
	EXPECT_EQ(first->description, L"Fast.");
	EXPECT_EQ(first->screenshot, (Bytes{9, 9}));

	const auto second = QPMPack::Read(file, (*index)[1].offset, false);
	ASSERT_TRUE(second);
	EXPECT_TRUE(second->splash.empty()) << "a game in no cover list skips its splash";
	EXPECT_EQ(second->screenshot, (Bytes{1, 2, 3})) << "the reference gives the icon's picture";
	EXPECT_EQ(*QPMPack::ReadScreenshot(file, (*index)[1].offset), (Bytes{1, 2, 3}));
}

TEST(CatalogPack, RefusesEntriesAndTextsThatDoNotFit)
{
	struct Case
	{
		const char* name;
		Bytes bytes;
	};
	// A splash of one byte at 0, then the icon entry, three texts and the screenshot entry.
	auto pack = [](QpmBytes icon, QpmBytes texts, QpmBytes screenshot)
	{
		// The splash entry is a zero tag, a four-byte length and one data byte, so it fills bytes
		// 0 to 5 and the icon entry starts at 6. A tag of 1 is followed by an offset instead of a
		// length.
		QpmBytes b;
		b.U8(0).I32(1).U8(7);
		b.Raw(icon.Bytes()).Raw(texts.Bytes()).Raw(screenshot.Bytes());
		return b.Bytes();
	};
	const QpmBytes noTexts = QpmBytes().I32(0).I32(0).I32(0);
	const QpmBytes refToSplash = QpmBytes().U8(1).I32(0);
	// This pack must read, so that each failure below comes from the part its case changes.
	ASSERT_TRUE(QPMPack::Read(pack(refToSplash, noTexts, refToSplash), 0, true))
	    << "the fixture itself reads";
	// A reference has to name the start of an earlier entry that holds data. With the icon at 6,
	// offset 6 is the icon itself, 30 lies ahead and 2 falls inside the splash. The length 524289
	// is one byte over 512 KiB.
	const Case cases[] = {
	    {"length past the file", pack(QpmBytes().U8(0).I32(100), noTexts, refToSplash)},
	    {"negative length", pack(QpmBytes().U8(0).I32(-1), noTexts, refToSplash)},
	    {"oversized entry", pack(QpmBytes().U8(0).I32(524289), noTexts, refToSplash)},
	    {"reference to itself", pack(QpmBytes().U8(1).I32(6), noTexts, refToSplash)},
	    {"reference forward", pack(QpmBytes().U8(1).I32(30), noTexts, refToSplash)},
	    {"reference into an entry", pack(QpmBytes().U8(1).I32(2), noTexts, refToSplash)},
	    {"reference to a reference", pack(refToSplash, noTexts, QpmBytes().U8(1).I32(6))},
	    {"negative reference", pack(QpmBytes().U8(1).I32(-6), noTexts, refToSplash)},
	    {"text past the file", pack(refToSplash, QpmBytes().I32(50), {})},
	    {"screenshot missing", pack(refToSplash, noTexts, {})},
	};
	for (const Case& c : cases)
		EXPECT_FALSE(QPMPack::Read(c.bytes, 0, true)) << c.name;

	// The index holds a count, then a 15-byte name field and an offset for each pack. These 23
	// bytes cannot contain offset 500.
	Bytes index = QpmBytes().I32(1).Fixed("ABCD_EN.QPM", 15).I32(500).Bytes();
	EXPECT_FALSE(QPMPack::ReadIndex(index)) << "offset outside the file";
	EXPECT_FALSE(QPMPack::ReadIndex(QpmBytes().I32(1000).Bytes())) << "count past the file";
}

TEST(CatalogDemoData, ParsesFilesAndRefusesUnsafeNames)
{
	const Bytes good = qpmpack::DemoData(
	    {{{"ABCE_icon.png", {1, 2}}, {"ABCE_gametitle_EN.txt", {'T'}}, {"ABCE_gamedescription_EN.txt", {}}}});
	// An empty file still counts as a file, so three are expected here.
	const auto files = QPMDemoData::Parse(good, 1);
	ASSERT_TRUE(files);
	ASSERT_EQ(files->size(), 3u);
	EXPECT_EQ((*files)[0].name, "ABCE_icon.png");
	EXPECT_EQ((*files)[0].data, (Bytes{1, 2}));
	EXPECT_FALSE(QPMDemoData::Parse(good, 2)) << "fewer files than the languages ask";

	// The refused names climb out of the folder, start with a dot, contain a separator or are 48
	// characters long.
	for (const std::string& name : std::vector<std::string>{"../x", ".hidden", "a/b", std::string(48, 'a')})
		EXPECT_FALSE(QPMDemoData::Parse(qpmpack::DemoData({{{name, {1}}}}), 0)) << name;
}

TEST(CatalogDemoData, SizeListNamesTheTotalAfterTheLanguage)
{
	EXPECT_TRUE(QPMDemoData::SizeListMatches("FR:777\nEN=12345\n", "EN", 12345));
	EXPECT_FALSE(QPMDemoData::SizeListMatches("EN 012345\n", "EN", 12345));
	EXPECT_FALSE(QPMDemoData::SizeListMatches("FR:12345\n", "EN", 12345));
	EXPECT_FALSE(QPMDemoData::SizeListMatches("EN:12344\n", "EN", 12345));
	// A list without the language does not match even a total of 0.
	EXPECT_FALSE(QPMDemoData::SizeListMatches("", "EN", 0));
}
