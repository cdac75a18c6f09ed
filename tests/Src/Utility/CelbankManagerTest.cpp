// The sprite bank cache: one bank per name, textures all at once or by image
// name pattern, refusal of banks with missing images, and holders that outlive
// their cache entry.
#include "FontFixture.h"

#include "Game/Application.h"
#include "Utility/AnimObject2D.h"
#include "Utility/CelbankManager.h"

#include <fstream>

using fontfixture::FontTest;

namespace
{

// Only the first name matches *common*, which lets the pattern tests load one image and leave the
// other. There is no animation in this bank, and its one frame uses image 0 alone.
const char* kTwoImages = "image a_common_1.png\nimage b.png\nmodule m 0 0 0 4 4\nmodule n 1 0 0 4 4\n"
                         "frame f\n piece m 0 0\n";

TEST(CelbankManagerPattern, CompareImageName)
{
	// The pattern must cover the whole name and case counts. A star also matches an empty run, so
	// **x fits abx, while a question mark needs exactly one character, so a?c refuses ac.
	const struct
	{
		const char* pattern;
		const char* name;
		bool match;
	} cases[] = {
	    {"*common*", "data/2d/a_common_1.png", true},
	    {"*common*", "data/2d/a_comm.png", false},
	    {"a?c", "abc", true},
	    {"a?c", "ac", false},
	    {"*", "anything", true},
	    {"*", "", true},
	    {"**x", "abx", true},
	    {"a*b*c", "aXbYbZc", true},
	    {"a*b*c", "aXbYbZ", false},
	    {"abc", "abcd", false},
	    {"ABC", "abc", false},
	    {"", "", true},
	    {"?", "", false},
	};
	for (const auto& c : cases)
		EXPECT_EQ(CelbankManager::CompareImageName(c.pattern, c.name), c.match)
		    << c.pattern << " / " << c.name;
	EXPECT_FALSE(CelbankManager::CompareImageName(nullptr, "a"));
	EXPECT_FALSE(CelbankManager::CompareImageName("a", nullptr));
	// Many stars against a long name stay quick: no backtracking explosion.
	EXPECT_FALSE(CelbankManager::CompareImageName("*a*a*a*a*a*a*a*a*a*b", std::string(5000, 'a').c_str()));
}

struct CacheTest : FontTest
{
	void SetUp() override
	{
		FontTest::SetUp();
		AddBank("data/2d/two.celpack", kTwoImages, "data/2d/a_common_1.png");
		// Image 1 needs a file of its own, because a load with textures fails if either image is
		// missing.
		fontfixture::WritePng("data/2d/b.png", 8, 8);
		cache = CelbankManager::GetSingletonPtr();
	}
	CelbankManager* cache = nullptr;
};

TEST_F(CacheTest, OneBankPerNameWithAllItsTextures)
{
	// A lookup never reads a file: the name is unknown until CreateCelbank has succeeded.
	EXPECT_EQ(cache->GetCelbank("data/2d/two.celpack"), nullptr);
	CelbankPtr bank = cache->CreateCelbank("data/2d/two.celpack", "data/2d/two.celpack", true);
	ASSERT_NE(bank, nullptr);
	EXPECT_NE(bank->GetTex(0), nullptr);
	EXPECT_NE(bank->GetTex(1), nullptr);
	EXPECT_EQ(cache->GetCelbank("data/2d/two.celpack"), bank);
	// The name is the key. Asking for another file under a name already in use gives null instead
	// of replacing the bank that holders may share.
	EXPECT_EQ(cache->CreateCelbank("data/2d/two.celpack", "data/2d/font_m.celpack", true), nullptr);
	EXPECT_EQ(cache->GetCelbank("data/2d/two.celpack"), bank) << "the cached bank stays";
	EXPECT_EQ(cache->CreateCelbank("gone", "data/2d/gone.celpack", true), nullptr);
	EXPECT_EQ(cache->GetCelbank("gone"), nullptr);
}

TEST_F(CacheTest, ABankWithAMissingImageIsNotCached)
{
	std::filesystem::remove("data/2d/b.png");
	// With true every image has to load. One missing file refuses the whole bank and leaves no
	// entry behind, so the same name can be used again below.
	EXPECT_EQ(cache->CreateCelbank("two", "data/2d/two.celpack", true), nullptr);
	EXPECT_EQ(cache->GetCelbank("two"), nullptr);
	// Without textures it loads; a pattern then fetches only the images it names.
	CelbankPtr bank = cache->CreateCelbank("two", "data/2d/two.celpack", false);
	ASSERT_NE(bank, nullptr);
	EXPECT_EQ(bank->GetTex(0), nullptr);
	EXPECT_TRUE(cache->LoadSpriteImage(bank, "*common*"));
	zov::video::ITexture* first = bank->GetTex(0);
	EXPECT_NE(first, nullptr);
	EXPECT_EQ(bank->GetTex(1), nullptr);
	EXPECT_TRUE(cache->LoadSpriteImage(bank, "*common*")) << "a second call finds nothing left to load";
	EXPECT_EQ(bank->GetTex(0), first);
	// The star also covers b.png, which is still gone. The call reports failure, but the bank and
	// the texture it already has stay usable.
	EXPECT_FALSE(cache->LoadSpriteImage(bank, "*"));
	EXPECT_FALSE(cache->LoadSpriteImage(bank, std::vector<std::string>{"*common*", "*b.png"}));
	fontfixture::WritePng("data/2d/b.png", 8, 8);
	// An earlier failure is not remembered: once the file exists, the same patterns succeed and
	// fill in image 1.
	EXPECT_TRUE(cache->LoadSpriteImage(bank, std::vector<std::string>{"*common*", "*b.png"}));
	EXPECT_NE(bank->GetTex(1), nullptr);
}

TEST_F(CacheTest, MalformedBankFilesAreRefused)
{
	std::vector<uint8_t> bytes = bankfixture::Pack(kTwoImages);
	bytes.resize(bytes.size() / 2);
	// The unnamed stream is destroyed at the end of the statement, which flushes and closes the
	// file before CreateCelbank reads it.
	std::ofstream("data/2d/cut.celpack", std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
	std::ofstream("data/2d/empty.celpack", std::ios::binary);
	// Textures are not asked for, so the refusal comes from the bank's bytes and not from a
	// missing image.
	EXPECT_EQ(cache->CreateCelbank("cut", "data/2d/cut.celpack", false), nullptr);
	EXPECT_EQ(cache->CreateCelbank("empty", "data/2d/empty.celpack", false), nullptr);
	EXPECT_EQ(cache->GetCount(), 0u);
}

TEST_F(CacheTest, HoldersKeepARemovedBank)
{
	AnimObject2D a, b;
	ASSERT_TRUE(a.Load("data/2d/two.celpack"));
	ASSERT_TRUE(b.Load("data/2d/two.celpack"));
	EXPECT_EQ(a.m_pCelbank, b.m_pCelbank) << "shared by file name";
	EXPECT_EQ(a.m_loadedFiles.size(), 1u);
	// Unload takes the bank out of the cache even though b still uses it; b's shared pointer keeps
	// it alive.
	a.Unload();
	EXPECT_EQ(cache->GetCelbank("data/2d/two.celpack"), nullptr);
	ASSERT_NE(b.m_pCelbank, nullptr);
	// The bank has no animation 0, so this must leave b as it was.
	b.SetAnimation(0, 1, false);
	b.m_pCelbank->PaintFrame(0, 0.f, 0.f, 0, nullptr);
	EXPECT_EQ(b.m_pCelbank->GetNumberOfFrames(), 1);
	AnimObject2D c;
	ASSERT_TRUE(c.Load("data/2d/two.celpack"));
	// Comparing addresses is sound here because b still holds the old bank, so its memory can't
	// have been reused for the new one.
	EXPECT_NE(c.m_pCelbank, b.m_pCelbank) << "the next load reads a fresh bank";
	AnimObject2D missing;
	EXPECT_FALSE(missing.Load("data/2d/none.celpack"));
	EXPECT_EQ(missing.m_pCelbank, nullptr);
	// After a failed load there is no bank, and both calls have to cope with the null pointer.
	missing.SetAnimation(0, 1, false);
	missing.Draw();
	cache->RemoveAllCelbanks();
	EXPECT_EQ(cache->GetCount(), 0u);
}

TEST_F(CacheTest, ReleasingTheSingletonsDropsTheCacheAndTheFonts)
{
	CelbankPtr held = cache->CreateCelbank("two", "data/2d/two.celpack", true);
	FontManager::GetSingletonPtr();
	// The fixture's cache pointer must not be used after this call.
	ReleaseAllSingleton();
	EXPECT_EQ(CelbankManager::msSingleton, nullptr);
	EXPECT_EQ(FontManager::msSingleton, nullptr);
	// A count of 1 shows that the cache gave up its share, while the bank itself can still be
	// read.
	EXPECT_EQ(held.use_count(), 1) << "only this holder is left";
	EXPECT_EQ(held->GetNumberOfImages(), 2);
}

} // namespace
