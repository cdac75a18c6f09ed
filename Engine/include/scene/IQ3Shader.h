#pragma once

// Records of parsed Quake 3 text (shader scripts and level entities) and the
// helpers that read them: word matching, "cull" tests, blend functions and
// texture lists. Shared by the level mesh and the Quake 3 shader node.
#include "IReferenceCounted.h"
#include "core/zovArray.h"
#include "core/zovString.h"

namespace zov::io
{
class IFileSystem;
}
namespace zov::video
{
class ITexture;
class IVideoDriver;
} // namespace zov::video

namespace zov::scene::quake3
{
static const core::stringc zovEmptyStringc("");

// One line: its first word and the rest joined by single spaces.
struct SVarEntry
{
	SVarEntry() = default;
	SVarEntry(const c8* name, const c8* content = "") : name(name), content(content) {}

	bool isValid() const { return name.size() > 0; }
	void clear()
	{
		name = "";
		content = "";
	}

	core::stringc name;
	core::stringc content;
};

// The lines of one brace block, in reading order.
struct SVarGroup
{
	// The first variable of that name, or −1.
	s32 getIndex(const c8* name) const
	{
		const core::stringc key(name);
		for (u32 i = 0; i < Variable.size(); ++i)
			if (Variable[i].name == key)
				return static_cast<s32>(i);
		return -1;
	}
	const core::stringc& get(const c8* name) const
	{
		const s32 i = getIndex(name);
		return i < 0 ? zovEmptyStringc : Variable[i].content;
	}
	bool isDefined(const c8* name) const { return getIndex(name) >= 0; }

	core::array<SVarEntry> Variable;
};

// Group 0 holds the lines outside braces, group 1 the first block, groups 2
// and up the blocks nested in it.
struct SVarGroupList : public IReferenceCounted
{
	core::array<SVarGroup> VariableGroup;
};

// A parsed shader or entity; holds one reference on its group list.
struct SShader
{
	bool operator<(const SShader& other) const { return name < other.name; }
	bool operator==(const SShader& other) const { return name == other.name; }

	const SVarGroup* getGroup(u32 index) const
	{
		return VarGroup && index < VarGroup->VariableGroup.size() ? &VarGroup->VariableGroup[index] : nullptr;
	}

	s32 id = 0;
	core::stringc name;
	SVarGroupList* VarGroup = nullptr;
};

// Material type and parameter a "blendfunc" or "alphafunc" selects.
struct SBlendFunc
{
	u32 type = 0;
	f32 param = 0.f;
};

// Index of the word at `pos` (followed by a space or the end), advancing past
// it and its space; −2 when none matches.
s16 isEqual(const core::stringc& string, u32& pos, const c8* const list[], u32 listSize);
// The number at `pos` (optional "-", digits, "." and fraction digits, then an
// exponent only after a fraction); `pos` ends one past the first character that
// is not part of it. No digits read as 0.
f32 getAsFloat(const core::stringc& string, u32& pos);
// True when the text starts with the word "none" or "disable".
bool isDisabled(const core::stringc& string);
// The factor and shortcut words of "blendfunc", in their index order.
extern const c8* const BlendFuncWords[16];
void getBlendFunc(const core::stringc& string, SBlendFunc& blendfunc);
// One entry per space-separated word from `pos` on: the first of name.jpg and
// name.tga that exists and loads, or null. Names that leave the archive
// (absolute or "..") give null.
void getTextures(core::array<video::ITexture*>& textures, const core::stringc& name, u32& pos,
                 io::IFileSystem* fileSystem, video::IVideoDriver* driver);
// False for names that are absolute or step out with "..".
bool isSafeRelativePath(const core::stringc& name);
} // namespace zov::scene::quake3
