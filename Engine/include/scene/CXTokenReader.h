#pragma once

// Reads the tokens and numbers of a DirectX ".x" file held in memory, text or
// uncompressed binary with 32- or 64-bit floats, never past its end. Reads
// past the end answer empty tokens and zeros.
#include "core/CMatrix4.h"
#include "core/zovString.h"
#include "video/SColor.h"

#include <vector>

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::scene
{
class CXTokenReader
{
public:
	// Reads the whole file and its header; false, with a warning, when it is
	// no uncompressed ".x" file.
	bool open(io::IReadFile* file);
	// Forgets the file.
	void reset();

	bool isBinary() const { return BinaryFormat; }

	core::stringc getNextToken();
	// A quoted string and its ";" (binary: the next token).
	bool getNextTokenAsString(core::stringc& out);
	u32 readInt();
	f32 readFloat();
	bool readRGB(video::SColor& color);
	bool readRGBA(video::SColor& color);
	bool checkForOneFollowingSemicolons();
	bool checkForTwoFollowingSemicolons();
	bool readMatrix(core::matrix4& matrix);
	// Whether `count` items of `bytesPerItem` bytes (text: one byte each) can still follow.
	bool countFits(u32 count, u32 bytesPerItem) const;
	// How many items of `bytesPerItem` bytes (text: one byte each) are left.
	u64 itemsLeft(u32 bytesPerItem) const;
	// Text only: steps over `c` when it comes next.
	void skipTextChar(c8 c);
	// Text only: steps back one character, so what the last token took is read again.
	void ungetTextChar();

private:
	core::stringc getNextBinaryToken();
	bool readBinaryListHead(u16 listToken);
	void findNextNoneWhiteSpace();
	void findNextNoneWhiteSpaceNumber();
	void readUntilEndOfLine();

	u32 MajorVersion = 0;
	u32 MinorVersion = 0;
	bool BinaryFormat = false;
	u32 BinaryNumCount = 0;
	std::vector<c8> FileData;
	const c8* P = nullptr;
	const c8* End = nullptr;
	s8 FloatSize = 0;
};
} // namespace zov::scene
