/*
 * Checks how a level mesh loads, names and numbers shader scripts, and how the free helper
 * functions read blend words, word lists, paths and texture lists. The script tests write files
 * into a temporary folder that is also the file system's working directory, then ask a mesh for
 * shaders by name or by number. Looking up a name may read a script file as a side effect, so
 * tests that depend on what has been read create a fresh mesh first. The file system is shared
 * within a test through the fixture and is released after the level mesh.
 */
#include "MeshFixtures.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"

#include "scene/CQ3LevelMesh.h"

#include <gtest/gtest.h>

using namespace zov;
namespace quake3 = scene::quake3;

namespace
{
// A level mesh over a real file system rooted in a temporary folder.
class Q3ShaderTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		fs = new io::CFileSystem();
		// A failed assertion here skips the test body, but TearDown still runs. It can drop fs
		// because fs was set before the check.
		ASSERT_TRUE(fs->changeWorkingDirectoryTo(dir.path().string().c_str()));
	}
	void TearDown() override
	{
		// Stays null in tests that create and drop their own meshes.
		if (level)
			level->drop();
		fs->drop();
	}
	// Call it at most once per test: TearDown drops just the mesh stored last.
	scene::CQ3LevelMesh* makeLevel()
	{
		level = new scene::CQ3LevelMesh(fs, nullptr);
		return level;
	}

	// As a member it lives until after TearDown, so the folder object is still there while the
	// mesh and the file system are dropped.
	test::ScopedTempDir dir;
	io::CFileSystem* fs = nullptr;
	scene::CQ3LevelMesh* level = nullptr;
};
} // namespace

TEST_F(Q3ShaderTest, ScriptsParseWithUnixAndWindowsLineEnds)
{
	// Groups are numbered in the order of their opening braces, starting at 1 for the outer block.
	// Metal's stage is therefore group 2 and the second stage of glow is group 3.
	const std::string script = "// walls\n"
	                           "textures/base/Metal\n"
	                           "{\n"
	                           "\tsurfaceparm nolightmap\n"
	                           "\tcull disable\n"
	                           "\t{\n"
	                           "\t\tmap textures/base/metal.tga\n"
	                           "\t\tblendFunc GL_ONE GL_ZERO\n"
	                           "\t}\n"
	                           "}\n"
	                           "textures/base/glow\n"
	                           "{\n"
	                           "\t{\n"
	                           "\t\tmap $lightmap\n"
	                           "\t}\n"
	                           "\t{\n"
	                           "\t\tmap textures/base/glow2.tga\n"
	                           "\t}\n"
	                           "}\n";
	std::string crlf;
	// Derived from the same text, so the two files differ in nothing but their line ends.
	for (char c : script)
		crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
	dir.write("scripts/lf.shader", script);
	dir.write("scripts/crlf.shader", crlf);

	for (const char* file : {"scripts/lf.shader", "scripts/crlf.shader"})
	{
		// A new mesh per file keeps shaders of the first script from answering the lookups meant
		// for the second, and makes ids start again.
		scene::CQ3LevelMesh* mesh = new scene::CQ3LevelMesh(fs, nullptr);
		// Called for its side effect of reading the script, which the lookups below rely on.
		EXPECT_EQ(mesh->getShader(file, true), nullptr); // no shader is named after the file
		const quake3::SShader* metal = mesh->getShader("textures/base/metal", false);
		ASSERT_NE(metal, nullptr) << file;
		// Index 0 is taken by the built-in "noshader", so the first shader read from a file gets
		// 1.
		EXPECT_EQ(metal->id, 1);
		// One outer block and one stage give two groups; group 0 makes three.
		ASSERT_EQ(metal->VarGroup->VariableGroup.size(), 3u);
		EXPECT_EQ(metal->getGroup(1)->get("cull"), "disable");
		EXPECT_EQ(metal->getGroup(1)->get("surfaceparm"), "nolightmap");
		// Words are folded to lower case.
		EXPECT_EQ(metal->getGroup(2)->get("blendfunc"), "gl_one gl_zero");
		EXPECT_EQ(metal->getGroup(2)->get("map"), "textures/base/metal.tga");
		// Names from files keep no capitals, so capitals never match.
		EXPECT_EQ(mesh->getShader("textures/base/Metal", false), nullptr);
		const quake3::SShader* glow = mesh->getShader("textures/base/glow", false);
		ASSERT_NE(glow, nullptr);
		EXPECT_EQ(glow->getGroup(3)->get("map"), "textures/base/glow2.tga");
		// Just the low 16 bits of the number count: 65538 becomes 2, which is glow.
		EXPECT_EQ(mesh->getShader(65536u + 2u), glow);
		// A u32 variable selects the lookup by number, whereas a literal 0 could also convert to a
		// null name pointer.
		const u32 first = 0;
		EXPECT_EQ(mesh->getShader(first)->name, "noshader");
		EXPECT_EQ(mesh->getShader(3u), nullptr);
		mesh->drop();
	}
}

TEST_F(Q3ShaderTest, ScriptFilesFollowTheTextureFolderAndAreReadOnce)
{
	// The folder after "textures/" names the script: "textures/base_wall/metal" leads to
	// "scripts/base_wall.shader".
	dir.write("scripts/base_wall.shader", "textures/base_wall/metal\n{\n}\n");
	test::RecordingLogger log;
	scene::CQ3LevelMesh* mesh = makeLevel();
	EXPECT_NE(mesh->getShader("textures/base_wall/metal", false), nullptr);
	EXPECT_NE(mesh->getShader("textures\\base_wall\\metal", false), nullptr);
	// A new shader in the same script file is not found: the file was read.
	dir.write("scripts/base_wall.shader", "textures/base_wall/other\n{\n}\n");
	EXPECT_EQ(mesh->getShader("textures/base_wall/other", false), nullptr);
	std::size_t loaded = 0;
	// The comparison adds 1 or 0. Three lookups pointed at the same script, yet one load message
	// is expected.
	for (const auto& e : log.entries)
		loaded += e.text.find("Loaded shader") != std::string::npos;
	EXPECT_EQ(loaded, 1u);

	// Names that would leave the archives are never opened.
	dir.write("outside.shader", "evil\n{\n}\n");
	EXPECT_EQ(mesh->getShader("../outside.shader", true), nullptr);
	EXPECT_EQ(mesh->getShader("/etc/passwd", true), nullptr);
	EXPECT_EQ(mesh->getShader("textures/../../x/y", false), nullptr);
	EXPECT_EQ(mesh->getShader(nullptr, true), nullptr);
}

TEST_F(Q3ShaderTest, OddScriptTextNeverFails)
{
	struct Case
	{
		const char* text;
		const char* shader; // expected first shader name after noshader, or ""
	};
	const Case cases[] = {
	    {"a\n{\n", ""},                         // unclosed block
	    {"a\n{\n{\n{\n}\n}\n}\nb\n{\n}\n", ""}, // third level: group 1 unreachable
	    {"}\n}\na\n{\n}\n", "a"},               // unmatched closing braces
	    {"\"quoted name\n", ""},                // unterminated quote
	    {"/*x\n{\n}\n", "*x"},                  // slash and asterisk start a word
	    {"/x\n{\n}\n", "x"},                    // a slash before a letter is dropped
	    {"a/b\n{\n}\n", "a/b"},
	    {"a\n{\n}", "a"}, // no final line end
	    {"", ""},
	    {"/", ""},
	    {"{\n}\n", ""}, // a block without a name line
	};
	int n = 0;
	for (const Case& c : cases)
	{
		// A file and a mesh per case, so that shader 1 can come from this text alone.
		const std::string file = "scripts/case" + std::to_string(n++) + ".shader";
		dir.write(file, c.text);
		scene::CQ3LevelMesh* mesh = new scene::CQ3LevelMesh(fs, nullptr);
		mesh->getShader(file.c_str(), true);
		const quake3::SShader* first = mesh->getShader(1u);
		// When there is no shader 1, the result is compared as an empty name.
		EXPECT_EQ(first ? std::string(first->name.c_str()) : std::string(), c.shader) << c.text;
		mesh->drop();
	}
}

TEST(Q3ShaderHelpers, BlendFunctionsAndWordMatching)
{
	struct Case
	{
		const char* text;
		u32 type;
		f32 param;
	};
	// Short words give the same result as a pair: "add" equals "gl_one gl_one", "filter" equals
	// "gl_dst_color gl_zero" and "blend" equals the source alpha pair.
	const Case cases[] = {
	    {"gl_dst_color gl_zero", 24, 262656.f},
	    {"gl_one", 24, -2.f},
	    {"gl_one gl_zero", 0, 0.f},
	    {"GL_ONE GL_ZERO", 0, 0.f}, // not folded here: unknown, unchanged
	    {"gl_one gl_one", 13, 0.f},
	    {"gl_src_alpha gl_one_minus_src_alpha", 14, 1.f / 255.f},
	    {"add", 13, 0.f},
	    {"filter", 24, 262656.f},
	    {"blend", 14, 1.f / 255.f},
	    {"ge128", 15, 0.5f},
	    {"gt0", 15, 1.f / 255.f},
	    {"", 0, 0.f},
	    {"gl_onex gl_zero", 0, 0.f},
	};
	for (const Case& c : cases)
	{
		// Must be new for each case, because unknown text leaves the old values in place.
		quake3::SBlendFunc f;
		quake3::getBlendFunc(c.text, f);
		EXPECT_EQ(f.type, c.type) << c.text;
		EXPECT_FLOAT_EQ(f.param, c.param) << c.text;
	}
	EXPECT_TRUE(quake3::isDisabled("none"));
	// A match on the first word is enough, but the word must be whole: "nonesuch" does not count
	// as "none".
	EXPECT_TRUE(quake3::isDisabled("disable back"));
	EXPECT_FALSE(quake3::isDisabled("back"));
	EXPECT_FALSE(quake3::isDisabled("nonesuch"));
	static const char* const words[] = {"a", "bc"};
	u32 pos = 2;
	// The result is the index in the word list. The position moves past the word and one
	// separator: 2 + 2 + 1 = 5, although the text has 4 characters.
	EXPECT_EQ(quake3::isEqual("x bc", pos, words, 2), 1);
	EXPECT_EQ(pos, 5u);
	pos = 9;
	// A start beyond the text gives -2 and leaves the position alone.
	EXPECT_EQ(quake3::isEqual("x bc", pos, words, 2), -2);
	EXPECT_EQ(pos, 9u);

	for (const char* safe : {"textures/a/b", "a..b/c", ""})
		EXPECT_TRUE(quake3::isSafeRelativePath(safe)) << safe;
	// Refused are a leading slash of either kind, a drive letter, and ".." as a whole segment. The
	// dots in "a..b/c" are part of a name, so that path passes.
	for (const char* unsafe : {"/abs", "\\abs", "c:/x", "a/../b", "..", "a\\..\\b"})
		EXPECT_FALSE(quake3::isSafeRelativePath(unsafe)) << unsafe;
}

TEST_F(Q3ShaderTest, TextureListsGiveOneEntryPerWord)
{
	// A 1 x 1 uncompressed true-colour TGA.
	std::string tga(18, '\0');
	// Byte 2 is the image type, bytes 12 and 14 the low bytes of width and height, and byte 16 the
	// bits per pixel. The three bytes added last are the one pixel.
	tga[2] = 2;
	tga[12] = 1;
	tga[14] = 1;
	tga[16] = 24;
	tga += std::string("\x10\x20\x30", 3);
	dir.write("textures/a.tga", tga);
	// This file exists, so the null entry for "textures/../textures/secret" comes from its ".."
	// and not from a missing texture.
	dir.write("textures/secret.tga", tga);
	test::TextureMakingDriver* driver = new test::TextureMakingDriver(fs);

	// Shared by all cases, so getTextures has to clear old entries or the size check fails.
	core::array<video::ITexture*> textures;
	struct Case
	{
		const char* text;
		u32 pos;
		std::vector<bool> found;
	};
	// Each single space ends a word, even an empty one: "a  b " yields "a", "", "b" and "". The
	// extension in the text need not match the file, as "textures/a.jpg" finds a.tga.
	const Case cases[] = {
	    {"textures/a.jpg textures/b", 0, {true, false}},
	    {"textures/a", 0, {true}},
	    {"", 0, {false}},
	    {"a  b ", 0, {false, false, false, false}},
	    {"textures/a", 50, {false}}, // a position past the end reads nothing
	    {"x textures/a", 2, {true}},
	    {"textures/../textures/secret", 0, {false}},
	};
	for (const Case& c : cases)
	{
		u32 pos = c.pos;
		quake3::getTextures(textures, c.text, pos, fs, driver);
		ASSERT_EQ(textures.size(), c.found.size()) << c.text;
		for (u32 i = 0; i < textures.size(); ++i)
			EXPECT_EQ(textures[i] != nullptr, c.found[i]) << c.text << " " << i;
	}
	driver->drop();
}
