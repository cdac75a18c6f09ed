/*
 * Reads tokens and numbers from an X file held whole in memory, in its text or binary form. A
 * successful open checks the 16-byte header, picks the form and float width, and leaves the cursor
 * P on the first byte of data. Text reads skip white space and comments first; binary reads decode
 * little-endian codes, with BinaryNumCount holding how many values of the current number list are
 * left. Data that runs out gives an empty token or zero, and a truncated binary item also moves P
 * to End, so later reads find nothing either.
 */
#include "scene/CXTokenReader.h"

#include "core/fast_atof.h"
#include "core/zovLittleEndian.h"
#include "core/zovMath.h"
#include "io/IReadFile.h"
#include "os/Printer.h"

#include <cmath>
#include <cstring>

namespace zov::scene
{
namespace
{
bool isTokenDigit(c8 c)
{
	return c >= '0' && c <= '9';
}

bool isWhiteSpace(c8 c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDelimiter(c8 c)
{
	return c == '{' || c == '}' || c == ';' || c == ',';
}

// A colour channel from a float: times 255, then the low 8 bits of the
// unsigned value; negative and NaN give 0, values past 32 bits saturate.
u32 channel(f32 value)
{
	// Values above 1 wrap instead of clamping: 1.5 scales to 382.5, is cut to 382 and keeps 126.
	const f64 scaled = static_cast<f64>(value) * 255.0;
	// Negated so that NaN, which fails any ordered comparison, leaves here too and does not reach
	// the cast, where it would be undefined.
	if (!(scaled > 0.0))
		return 0;
	if (scaled >= 4294967295.0)
		return 255;
	return static_cast<u32>(scaled) & 0xffu;
}
} // namespace

bool CXTokenReader::open(io::IReadFile* file)
{
	const long size = file->getSize();
	// Below 16 bytes there is no whole header to look at.
	if (size < 16)
	{
		os::Printer::log("X File is too small.", ELL_WARNING);
		return false;
	}
	// Exactly the file's bytes with no terminator after them, so each scan has to test P against
	// End itself.
	FileData.assign(static_cast<std::size_t>(size), 0);
	if (file->read(FileData.data(), static_cast<u32>(size)) != static_cast<s32>(size))
	{
		os::Printer::log("Could not read from x file.", ELL_WARNING);
		return false;
	}
	P = FileData.data();
	End = P + FileData.size();

	if (std::strncmp(P, "xof ", 4) != 0)
	{
		os::Printer::log("Not an x file, wrong header.", ELL_WARNING);
		return false;
	}
	// Reads at most two digits and stops at a non-digit: "0302" at offset 4 gives major 3 and
	// minor 2.
	auto version = [](const c8* digits)
	{
		u32 value = 0;
		for (u32 i = 0; i < 2 && isTokenDigit(digits[i]); ++i)
			value = value * 10 + static_cast<u32>(digits[i] - '0');
		return value;
	};
	MajorVersion = version(P + 4);
	MinorVersion = version(P + 6);

	if (std::strncmp(P + 8, "txt ", 4) == 0)
		BinaryFormat = false;
	else if (std::strncmp(P + 8, "bin ", 4) == 0)
		BinaryFormat = true;
	else
	{
		os::Printer::log("Only uncompressed x files currently supported.", ELL_WARNING);
		return false;
	}
	BinaryNumCount = 0;

	if (std::strncmp(P + 12, "0032", 4) == 0)
		FloatSize = 4;
	else if (std::strncmp(P + 12, "0064", 4) == 0)
		FloatSize = 8;
	else
	{
		os::Printer::log("Float size not supported.", ELL_WARNING);
		return false;
	}

	// Binary data starts right here. Text starts on the next line; of a CR LF pair only the CR is
	// passed, and the LF goes as white space in the next read.
	P += 16;
	if (!BinaryFormat)
	{
		while (P < End && *P != '\r' && *P != '\n')
			++P;
		if (P < End)
			++P;
	}
	return true;
}

void CXTokenReader::reset()
{
	MajorVersion = 0;
	MinorVersion = 0;
	BinaryFormat = false;
	BinaryNumCount = 0;
	FloatSize = 0;
	P = nullptr;
	End = nullptr;
	// Swapping with a temporary gives the memory back; clear() would keep the capacity.
	std::vector<c8>().swap(FileData);
}

void CXTokenReader::readUntilEndOfLine()
{
	while (P < End && *P != '\n' && *P != '\r')
		++P;
	if (P < End)
		++P;
}

void CXTokenReader::findNextNoneWhiteSpace()
{
	while (P < End)
	{
		if (isWhiteSpace(*P))
			++P;
		else if (*P == '#' || (*P == '/' && P + 1 < End && P[1] == '/'))
			readUntilEndOfLine();
		else
			break;
	}
}

// Passes over whatever cannot start a number, separators and letters included, so in "1;,2" the
// second read goes straight to the 2.
void CXTokenReader::findNextNoneWhiteSpaceNumber()
{
	while (P < End && !isTokenDigit(*P) && *P != '-' && *P != '.')
	{
		if (*P == '#' || (*P == '/' && P + 1 < End && P[1] == '/'))
			readUntilEndOfLine();
		else
			++P;
	}
}

core::stringc CXTokenReader::getNextToken()
{
	if (BinaryFormat)
		return getNextBinaryToken();
	findNextNoneWhiteSpace();
	if (P >= End)
		return core::stringc();
	if (isDelimiter(*P))
		return core::stringc(P++, 1);
	const c8* start = P;
	while (P < End && !isWhiteSpace(*P) && !isDelimiter(*P))
		++P;
	return core::stringc(start, static_cast<u32>(P - start));
}

// A 16-bit code, followed for some codes by a payload. Names and strings return their text;
// numbers, lists and guids are stepped over and return a placeholder. A number list begun by
// readInt or readFloat has to be used up first, or its remaining bytes would be taken for codes.
core::stringc CXTokenReader::getNextBinaryToken()
{
	auto truncated = [this]()
	{
		P = End;
		return core::stringc();
	};
	if (End - P < 2)
		return truncated();
	const u16 token = core::readLE16(P);
	P += 2;
	switch (token)
	{
	case 1:
	case 2:
	{
		if (End - P < 4)
			return truncated();
		const u32 length = core::readLE32(P);
		P += 4;
		// Summed in 64 bits: a length of 0xffffffff plus 2 would wrap to 1 in 32 bits and pass the
		// check below.
		const u64 need = static_cast<u64>(length) + (token == 2 ? 2u : 0u);
		if (static_cast<u64>(End - P) < need)
			return truncated();
		core::stringc text(P, length);
		P += need;
		return text;
	}
	case 3:
		if (End - P < 4)
			return truncated();
		P += 4;
		return "<integer>";
	case 5:
		if (End - P < 16)
			return truncated();
		P += 16;
		return "<guid>";
	case 6:
	case 7:
	{
		if (End - P < 4)
			return truncated();
		const u64 count = core::readLE32(P);
		P += 4;
		const u64 need = count * (token == 6 ? 4u : static_cast<u32>(FloatSize));
		if (static_cast<u64>(End - P) < need)
			return truncated();
		P += need;
		return token == 6 ? "<int_list>" : "<flt_list>";
	}
	case 10:
		return "{";
	case 11:
		return "}";
	case 12:
		return "(";
	case 13:
		return ")";
	case 14:
		return "[";
	case 15:
		return "]";
	case 16:
		return "<";
	case 17:
		return ">";
	case 18:
		return ".";
	case 19:
		return ",";
	case 20:
		return ";";
	case 31:
		return "template";
	case 40:
		return "WORD";
	case 41:
		return "DWORD";
	case 42:
		return "FLOAT";
	case 43:
		return "DOUBLE";
	case 44:
		return "CHAR";
	case 45:
		return "UCHAR";
	case 46:
		return "SWORD";
	case 47:
		return "SDWORD";
	case 48:
		return "void";
	case 49:
		return "string";
	case 50:
		return "unicode";
	case 51:
		return "cstring";
	case 52:
		return "array";
	default:
		return core::stringc();
	}
}

// In text form the string must be quoted with a semicolon right behind the closing quote, and it
// is appended to out, even when that semicolon turns out to be missing. In binary form out is
// replaced and the result is true even for an empty token.
bool CXTokenReader::getNextTokenAsString(core::stringc& out)
{
	if (BinaryFormat)
	{
		out = getNextToken();
		return true;
	}
	findNextNoneWhiteSpace();
	if (P >= End || *P != '"')
		return false;
	++P;
	const c8* start = P;
	while (P < End && *P != '"')
		++P;
	if (P >= End)
		return false; // no closing quote
	out.append(core::stringc(start, static_cast<u32>(P - start)));
	++P;
	if (P >= End || *P != ';')
		return false;
	++P;
	return true;
}

// Does nothing while a list is still open. Otherwise it reads the next code: the wanted list sets
// the count, another code is taken as announcing one value. After code 6 with count 3, the first
// readInt passes the head and the next two go straight to their values.
bool CXTokenReader::readBinaryListHead(u16 listToken)
{
	if (BinaryNumCount != 0)
		return true;
	if (End - P < 2)
	{
		P = End;
		return false;
	}
	const u16 token = core::readLE16(P);
	P += 2;
	if (token == listToken)
	{
		if (End - P < 4)
		{
			P = End;
			return false;
		}
		BinaryNumCount = core::readLE32(P);
		P += 4;
	}
	else
		BinaryNumCount = 1;
	return true;
}

u32 CXTokenReader::readInt()
{
	if (BinaryFormat)
	{
		if (!readBinaryListHead(6))
			return 0;
		// A list of length zero leaves the count at 0, and decrementing that would wrap to
		// 4294967295.
		if (BinaryNumCount)
			--BinaryNumCount;
		if (End - P < 4)
		{
			P = End;
			return 0;
		}
		const u32 value = core::readLE32(P);
		P += 4;
		return value;
	}
	findNextNoneWhiteSpaceNumber();
	// The sign or point stays unread, so readFloat can still take it, while another readInt would
	// return 0 at the same place.
	if (P >= End || *P == '-' || *P == '.')
		return 0;
	u32 value = 0;
	while (P < End && isTokenDigit(*P))
		value = value * 10u + static_cast<u32>(*P++ - '0');
	return value;
}

f32 CXTokenReader::readFloat()
{
	if (BinaryFormat)
	{
		if (!readBinaryListHead(7))
			return 0.f;
		if (BinaryNumCount)
			--BinaryNumCount;
		if (FloatSize == 8)
		{
			if (End - P < 8)
			{
				P = End;
				return 0.f;
			}
			f64 value;
			std::memcpy(&value, P, 8);
			P += 8;
			return value == value ? core::narrowToF32(value) : static_cast<f32>(value);
		}
		if (End - P < 4)
		{
			P = End;
			return 0.f;
		}
		f32 value;
		std::memcpy(&value, P, 4);
		P += 4;
		return value;
	}

	findNextNoneWhiteSpaceNumber();
	if (P >= End)
		return 0.f;
	bool negative = false;
	if (*P == '-')
	{
		negative = true;
		++P;
	}
	// For "-12.5e2" the integer part is 12, the fraction 5 with one digit makes 12.5, the exponent
	// 2 makes 1250, and the sign is applied last.
	u32 integer = 0;
	while (P < End && isTokenDigit(*P))
		integer = integer * 10u + static_cast<u32>(*P++ - '0');
	f32 value = static_cast<f32>(integer);
	if (P < End && *P == '.')
	{
		++P;
		u32 fraction = 0;
		u32 digits = 0;
		while (P < End && isTokenDigit(*P))
		{
			// Digits past the table's fifteen add nothing a float could hold.
			if (digits < 15)
			{
				fraction = fraction * 10u + static_cast<u32>(*P - '0');
				++digits;
			}
			++P;
		}
		value += static_cast<f32>(fraction) * core::fast_atof_table[digits];
		if (P < End && *P == 'e')
		{
			++P;
			bool negativeExponent = false;
			if (P < End && *P == '-')
			{
				negativeExponent = true;
				++P;
			}
			s32 exponent = 0;
			while (P < End && isTokenDigit(*P))
			{
				// Keeps the s32 from overflowing: the largest value that can result is 99999 * 10
				// + 9.
				if (exponent < 100000)
					exponent = exponent * 10 + (*P - '0');
				++P;
			}
			// With a huge exponent pow gives infinity, and zero times infinity would be NaN.
			if (value != 0.f)
				value = core::narrowToF32(
				    static_cast<f64>(value) *
				    std::pow(10.0, static_cast<f64>(negativeExponent ? -exponent : exponent)));
		}
	}
	return negative ? -value : value;
}

bool CXTokenReader::readRGB(video::SColor& color)
{
	color.setRed(channel(readFloat()));
	color.setGreen(channel(readFloat()));
	color.setBlue(channel(readFloat()));
	color.setAlpha(255);
	return checkForOneFollowingSemicolons();
}

bool CXTokenReader::readRGBA(video::SColor& color)
{
	color.setRed(channel(readFloat()));
	color.setGreen(channel(readFloat()));
	color.setBlue(channel(readFloat()));
	color.setAlpha(channel(readFloat()));
	return checkForOneFollowingSemicolons();
}

// Binary data has no separators to check. In text the token is consumed even when it is not a
// semicolon.
bool CXTokenReader::checkForOneFollowingSemicolons()
{
	if (BinaryFormat)
		return true;
	return getNextToken() == ";";
}

bool CXTokenReader::checkForTwoFollowingSemicolons()
{
	if (BinaryFormat)
		return true;
	for (u32 i = 0; i < 2; ++i)
		if (getNextToken() != ";")
			return false;
	return true;
}

bool CXTokenReader::readMatrix(core::matrix4& matrix)
{
	for (u32 i = 0; i < 16; ++i)
		matrix[i] = readFloat();
	matrix.setDefinitelyIdentityMatrix(false);
	return P <= End;
}

// An upper bound for counts taken from the file; in text an item needs at least one character.
// With 100 binary bytes left and 12 per item, 8 items pass and 9 do not.
bool CXTokenReader::countFits(u32 count, u32 bytesPerItem) const
{
	const u64 perItem = BinaryFormat ? bytesPerItem : 1u;
	return static_cast<u64>(count) * perItem <= static_cast<u64>(End - P);
}

u64 CXTokenReader::itemsLeft(u32 bytesPerItem) const
{
	return BinaryFormat ? static_cast<u64>(End - P) / bytesPerItem : static_cast<u64>(End - P);
}

void CXTokenReader::skipTextChar(c8 c)
{
	if (!BinaryFormat && P < End && *P == c)
		++P;
}

void CXTokenReader::ungetTextChar()
{
	if (!BinaryFormat && P > FileData.data())
		--P;
}
} // namespace zov::scene
