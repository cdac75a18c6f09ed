#pragma once

// The XML pull parser behind both readers. The whole text is loaded and
// converted to the reader's character type once; every read() then parses one
// node straight out of that buffer, and names, values and texts are handed out
// in place rather than copied. The buffer always ends in a zero character and
// every scan stops there, so malformed or truncated text ends the node stream
// instead of running past the buffer.
#include "XMLScan.h"
#include "core/fast_atof.h"
#include "core/zovArray.h"
#include "core/zovMemory.h"
#include "core/zovString.h"
#include "io/IFileReadCallBack.h"
#include "io/IZovXMLReader.h"
#include "os/Printer.h"

#include <bit>
#include <climits>
#include <cstring>
#include <cwchar>
#include <type_traits>

namespace zov::io
{
template <typename char_type, typename super_class>
class CXMLReaderImpl : public IZovXMLReader<char_type, super_class>
{
public:
	// Loads the whole text from the callback, which is not used afterwards.
	// `sourceName` only labels log messages.
	CXMLReaderImpl(IFileReadCallBack* callback, const char* sourceName)
	    : TargetFormat(std::is_same_v<char_type, char> ? ETF_UTF8 : ETF_UTF32_LE), SourceName(sourceName)
	{
		if (callback)
			readFile(callback);
		createSpecialCharacterList();
		P = TextBegin;
	}

	~CXMLReaderImpl() override { delete[] TextData; }

	bool read() override
	{
		// An empty element reports its own end without moving on.
		if (this->isEmptyElement())
		{
			CurrentNodeType = EXN_ELEMENT_END;
			IsEmptyElement = false;
			clearAttributes();
			return true;
		}
		if (!P || P >= TextEnd)
			return false;
		return parseCurrentNode();
	}

	EXML_NODE getNodeType() const override { return CurrentNodeType; }

	int getAttributeCount() const override { return static_cast<int>(AttributeCount); }

	const char_type* getAttributeName(int idx) const override
	{
		if (static_cast<u32>(idx) >= AttributeCount)
			return nullptr;
		return Attributes[static_cast<u32>(idx)].Name;
	}

	const char_type* getAttributeValue(int idx) const override
	{
		if (static_cast<u32>(idx) >= AttributeCount)
			return nullptr;
		return Attributes[static_cast<u32>(idx)].Value;
	}

	const char_type* getAttributeValue(const char_type* name) const override
	{
		const SAttribute* attribute = getAttributeByName(name);
		return attribute ? attribute->Value : nullptr;
	}

	const char_type* getAttributeValueSafe(const char_type* name) const override
	{
		const SAttribute* attribute = getAttributeByName(name);
		return attribute ? attribute->Value : EmptyString;
	}

	int getAttributeValueAsInt(const char_type* name) const override
	{
		return truncateToInt(this->getAttributeValueAsFloat(name));
	}

	int getAttributeValueAsInt(int idx) const override
	{
		return truncateToInt(this->getAttributeValueAsFloat(idx));
	}

	float getAttributeValueAsFloat(const char_type* name) const override
	{
		return toFloat(getAttributeValue(name));
	}

	float getAttributeValueAsFloat(int idx) const override { return toFloat(getAttributeValue(idx)); }

	const char_type* getNodeName() const override { return NodeName; }
	const char_type* getNodeData() const override { return NodeName; }
	bool isEmptyElement() const override { return IsEmptyElement; }
	ETEXT_FORMAT getSourceFormat() const override { return SourceFormat; }
	ETEXT_FORMAT getParserFormat() const override { return TargetFormat; }

private:
	// Both point into the text, each terminated in place.
	struct SAttribute
	{
		const char_type* Name = nullptr;
		const char_type* Value = nullptr;
	};

	static bool isWhiteSpace(char_type c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

	// Character classes for the scanning loops: one table look-up per character.
	enum : u8
	{
		CC_WHITE = 1,
		CC_NAME_END = 2,      // ends an element name: white space, '>' and the final zero
		CC_ATTRIBUTE_END = 4, // ends an attribute name: white space, '=' and the final zero
		CC_QUOTE = 8          // starts a value: either quote and the final zero
	};

	static constexpr struct CharClasses
	{
		u8 Table[256] = {};
		constexpr CharClasses()
		{
			for (unsigned char c : {' ', '\t', '\n', '\r'})
				Table[c] = CC_WHITE | CC_NAME_END | CC_ATTRIBUTE_END;
			Table[0] = CC_NAME_END | CC_ATTRIBUTE_END | CC_QUOTE;
			Table[static_cast<unsigned char>('>')] = CC_NAME_END;
			Table[static_cast<unsigned char>('=')] = CC_ATTRIBUTE_END;
			Table[static_cast<unsigned char>('"')] = CC_QUOTE;
			Table[static_cast<unsigned char>('\'')] = CC_QUOTE;
		}
	} Classes{};

	static u8 classOf(char_type c)
	{
		if constexpr (std::is_same_v<char_type, char>)
			return Classes.Table[static_cast<unsigned char>(c)];
		else
			return static_cast<u32>(c) < 256 ? Classes.Table[static_cast<u32>(c)] : 0;
	}

	// First `c` in [begin, end), or `end`.
	static char_type* findChar(char_type* begin, char_type* end, char_type c)
	{
		// Most runs between markup are short: a plain loop beats a library call there.
		for (int i = 0; i < 16; ++i, ++begin)
		{
			if (begin >= end)
				return end;
			if (*begin == c)
				return begin;
		}
		if constexpr (std::is_same_v<char_type, char>)
		{
			void* found = std::memchr(begin, c, static_cast<std::size_t>(end - begin));
			return found ? static_cast<char_type*>(found) : end;
		}
		else
		{
			wchar_t* found = std::wmemchr(begin, c, static_cast<std::size_t>(end - begin));
			return found ? found : end;
		}
	}

	// Names, values and texts are never copied: each is cut out of the text by
	// a zero written at its end. Parsing only moves forward and never looks
	// back, so the character a zero replaces has always been read already,
	// except the '<' that ends a text node (see OpenConsumed).
	static const char_type* terminate(char_type* begin, char_type* end)
	{
		*end = 0;
		return begin;
	}

	void logError(const char* text) const { os::Printer::log(text, SourceName.c_str(), ELL_ERROR); }

	// The parse ends at the final zero; the next read() returns false.
	bool stopAtEnd(const char* text)
	{
		logError(text);
		P = TextEnd;
		return false;
	}

	// The records stay allocated for the next element; only the count drops.
	void clearAttributes() { AttributeCount = 0; }

	SAttribute& addAttribute()
	{
		if (AttributeCount == Attributes.size()) [[unlikely]]
			Attributes.push_back(SAttribute());
		return Attributes[AttributeCount++];
	}

	bool parseCurrentNode()
	{
		char_type* start = P;
		// After an element or closing tag the next '<' usually follows at once.
		char_type* open = start;
		bool entities = false;
		if (!OpenConsumed && *start != '<')
		{
			// The scan stops at the final zero at the latest: no zero lies between P and TextEnd.
			open = xmlscan::findEither<char_type>(start, '<', '&');
			if (*open == '&')
			{
				entities = true;
				open = xmlscan::findEither<char_type>(open, '<', '<');
			}
		}
		OpenConsumed = false;
		if (open == TextEnd)
		{
			// Text after the last markup is never reported.
			for (char_type* c = start; c < TextEnd; ++c)
				if (!isWhiteSpace(*c))
				{
					logError("Text after the last XML tag ignored");
					break;
				}
			P = TextEnd;
			return false;
		}

		if (open != start)
		{
			// One or two white-space characters between tags are dropped; anything else is text.
			const bool shortWhiteSpace =
			    open - start <= 2 && isWhiteSpace(start[0]) && (open - start == 1 || isWhiteSpace(start[1]));
			if (!shortWhiteSpace)
			{
				CurrentNodeType = EXN_TEXT;
				char_type* end = entities ? replaceSpecialCharacters(start, open) : open;
				// The zero may replace the '<' itself; the next node starts there all the same.
				NodeName = terminate(start, end);
				OpenConsumed = true;
				P = open;
				return true;
			}
		}

		P = open + 1;
		switch (*P)
		{
		case '/':
			return parseClosingTag();
		case '?':
			return ignoreDefinition();
		case '!':
			if (P[1] == '[')
				return parseCDATA();
			return parseComment();
		default:
			return parseOpeningXMLElement();
		}
	}

	bool ignoreDefinition()
	{
		char_type* close = findChar(P, TextEnd, '>');
		if (close == TextEnd)
			return stopAtEnd("Unterminated XML declaration");
		CurrentNodeType = EXN_UNKNOWN;
		P = close + 1;
		return true;
	}

	bool parseClosingTag()
	{
		char_type* begin = P + 1;
		char_type* close = findChar(begin, TextEnd, '>');
		if (close == TextEnd)
			return stopAtEnd("Unterminated XML closing tag");
		CurrentNodeType = EXN_ELEMENT_END;
		IsEmptyElement = false;
		clearAttributes();
		NodeName = terminate(begin, close);
		P = close + 1;
		return true;
	}

	// P stands on the '!'.
	bool parseComment()
	{
		char_type* bang = P;
		char_type* c = P + 1;
		// Angle brackets nest inside a comment.
		int depth = 1;
		for (; c < TextEnd; ++c)
		{
			if (*c == '<')
				++depth;
			else if (*c == '>' && --depth == 0)
				break;
		}
		if (c == TextEnd)
			return stopAtEnd("Unterminated XML comment");

		CurrentNodeType = EXN_COMMENT;
		// Drop the two dashes after the '!' and the two before the '>'; too short leaves nothing.
		if (c - bang > 5)
			NodeName = terminate(bang + 3, c - 2);
		else
			NodeName = EmptyString;
		P = c + 1;
		return true;
	}

	// P stands on the '!'.
	bool parseCDATA()
	{
		CurrentNodeType = EXN_CDATA;
		// Skip the opener, whatever its eight characters are.
		char_type* begin = P;
		for (int i = 0; i < 8 && begin < TextEnd; ++i)
			++begin;
		if (begin == TextEnd)
		{
			logError("Unterminated XML CDATA section");
			P = TextEnd;
			return true;
		}

		for (char_type* c = findChar(begin, TextEnd, '>'); c != TextEnd; c = findChar(c + 1, TextEnd, '>'))
		{
			if (c - begin >= 2 && c[-1] == ']' && c[-2] == ']')
			{
				NodeName = terminate(begin, c - 2);
				P = c + 1;
				return true;
			}
		}
		logError("Unterminated XML CDATA section");
		NodeName = EmptyString;
		P = TextEnd;
		return true;
	}

	bool parseOpeningXMLElement()
	{
		CurrentNodeType = EXN_ELEMENT;
		IsEmptyElement = false;
		clearAttributes();

		// A local cursor keeps the scans in registers; P is written back on leaving.
		char_type* p = P;
		char_type* nameBegin = p;
		while (!(classOf(*p) & CC_NAME_END))
			++p;
		char_type* nameEnd = p;

		while (*p != '>')
		{
			if (!*p)
				return stopAtEnd("Unterminated XML tag");
			if (isWhiteSpace(*p))
			{
				++p;
				continue;
			}
			if (*p == '/')
			{
				IsEmptyElement = true;
				++p;
				break;
			}

			char_type* attributeNameBegin = p;
			while (!(classOf(*p) & CC_ATTRIBUTE_END))
				++p;
			if (!*p)
				return stopAtEnd("Unterminated XML tag");
			char_type* attributeNameEnd = p;
			++p;

			// The value starts at the next quote of either kind, wherever it is.
			while (!(classOf(*p) & CC_QUOTE))
				++p;
			if (!*p)
				return failInAttributeValue();
			const char_type quote = *p;
			char_type* valueBegin = ++p;
			// One pass finds the closing quote and notes whether entities need replacing.
			p = xmlscan::findEither(p, quote, static_cast<char_type>('&'));
			const bool entities = *p == '&';
			if (entities)
				p = xmlscan::findEither(p, quote, quote);
			if (!*p)
				return failInAttributeValue();
			char_type* valueEnd = p;
			++p;

			SAttribute& attribute = addAttribute();
			attribute.Name = terminate(attributeNameBegin, attributeNameEnd);
			attribute.Value =
			    terminate(valueBegin, entities ? replaceSpecialCharacters(valueBegin, valueEnd) : valueEnd);
		}

		// After a '/', p stands on the character that follows it, normally the '>'.
		if (!*p)
		{
			IsEmptyElement = false;
			return stopAtEnd("Unterminated XML tag");
		}

		if (nameEnd > nameBegin && nameEnd[-1] == '/')
		{
			IsEmptyElement = true;
			--nameEnd;
		}
		NodeName = terminate(nameBegin, nameEnd);
		P = p + 1;
		return true;
	}

	// A quote that never opens or closes: the element keeps the attributes read
	// so far, and the text ends here.
	bool failInAttributeValue()
	{
		logError("Unterminated XML attribute value");
		P = TextEnd;
		return true;
	}

	// Replaces the five predefined entities in [begin, end) in place (the
	// result is never longer, and the range is never parsed again); returns the
	// new end. Unknown entities and character references stay as written.
	char_type* replaceSpecialCharacters(char_type* begin, char_type* end)
	{
		char_type* amp = findChar(begin, end, '&');
		if (amp == end)
			return end;

		char_type* out = amp;
		char_type* copyFrom = amp;
		char_type* p = amp;
		while (p != end && end - p > 2)
		{
			u32 match = SpecialCharacters.size();
			for (u32 i = 0; i < SpecialCharacters.size(); ++i)
			{
				const core::string<char_type>& entity = SpecialCharacters[i];
				const u32 nameLength = entity.size() - 1;
				if (static_cast<std::size_t>(end - p - 1) < nameLength)
					continue;
				u32 k = 0;
				while (k < nameLength && p[1 + k] == entity[1 + k])
					++k;
				if (k == nameLength)
				{
					match = i;
					break;
				}
			}

			out = moveDown(out, copyFrom, p);
			if (match < SpecialCharacters.size())
			{
				*out++ = SpecialCharacters[match][0];
				p += SpecialCharacters[match].size();
			}
			else
			{
				*out++ = '&';
				++p;
			}
			copyFrom = p;
			p = findChar(p, end, '&');
		}
		return moveDown(out, copyFrom, end);
	}

	// Moves [from, to) down to `out` (out <= from); returns the end of the copy.
	static char_type* moveDown(char_type* out, char_type* from, char_type* to)
	{
		const std::size_t count = static_cast<std::size_t>(to - from);
		if (out != from && count)
			std::memmove(out, from, count * sizeof(char_type));
		return out + count;
	}

	static bool sameText(const char_type* a, const char_type* b)
	{
		while (*a && *a == *b)
			++a, ++b;
		return *a == *b;
	}

	const SAttribute* getAttributeByName(const char_type* name) const
	{
		if (!name)
			return nullptr;
		for (u32 i = 0; i < AttributeCount; ++i)
			if (sameText(Attributes[i].Name, name))
				return &Attributes[i];
		return nullptr;
	}

	static float toFloat(const char_type* value)
	{
		if (!value)
			return 0.f;
		if constexpr (std::is_same_v<char_type, char>)
			return core::fast_atof(value);
		else
		{
			// Wide characters are cut to their low 8 bits first.
			const core::stringc narrow(value);
			return core::fast_atof(narrow.c_str());
		}
	}

	// Toward zero; values beyond int (and NaN) are clamped rather than converted undefined.
	static int truncateToInt(float value)
	{
		if (!(value == value))
			return 0;
		if (value >= 2147483648.f)
			return INT_MAX;
		if (value <= -2147483648.f)
			return INT_MIN;
		return static_cast<int>(value);
	}

	void createSpecialCharacterList()
	{
		// Each entry: the replacement, then the entity's name and semicolon.
		static const char* const entities[] = {"&amp;", "<lt;", ">gt;", "\"quot;", "'apos;"};
		for (const char* entity : entities)
			SpecialCharacters.push_back(core::string<char_type>(entity));
	}

	// Bytes of the unit at `at` in the given order.
	static u32 unit16(const unsigned char* at, bool bigEndian)
	{
		return bigEndian ? (u32(at[0]) << 8) | at[1] : at[0] | (u32(at[1]) << 8);
	}

	static u32 unit32(const unsigned char* at, bool bigEndian)
	{
		return bigEndian ? (u32(at[0]) << 24) | (u32(at[1]) << 16) | (u32(at[2]) << 8) | at[3]
		                 : at[0] | (u32(at[1]) << 8) | (u32(at[2]) << 16) | (u32(at[3]) << 24);
	}

	static char_type fromUnit(u32 unit)
	{
		if constexpr (std::is_same_v<char_type, char>)
			return static_cast<char>(static_cast<unsigned char>(unit & 0xFF));
		else
			return static_cast<wchar_t>(unit);
	}

	void readFile(IFileReadCallBack* callback)
	{
		const int reportedSize = callback->getSize();
		if (reportedSize < 0)
		{
			logError("Could not get the size of the XML file");
			return;
		}
		if (reportedSize == 0)
		{
			logError("XML file is empty");
			return;
		}

		// The first bytes give the format, and with it the size of the text block.
		unsigned char head[4] = {};
		const int headWanted = reportedSize < 4 ? reportedSize : 4;
		const int headGot = callback->read(head, headWanted);
		if (headGot <= 0)
		{
			logError("Could not read the XML file");
			return;
		}
		std::size_t size = static_cast<std::size_t>(reportedSize);
		if (headGot < headWanted)
			size = static_cast<std::size_t>(headGot);

		std::size_t markBytes = 0;
		std::size_t unitBytes = 1;
		if (size >= 4 && head[0] == 0 && head[1] == 0 && head[2] == 0xFE && head[3] == 0xFF)
		{
			SourceFormat = ETF_UTF32_BE;
			markBytes = unitBytes = 4;
		}
		else if (size >= 4 && head[0] == 0xFF && head[1] == 0xFE && head[2] == 0 && head[3] == 0)
		{
			SourceFormat = ETF_UTF32_LE;
			markBytes = unitBytes = 4;
		}
		else if (size >= 2 && head[0] == 0xFE && head[1] == 0xFF)
		{
			SourceFormat = ETF_UTF16_BE;
			markBytes = unitBytes = 2;
		}
		else if (size >= 2 && head[0] == 0xFF && head[1] == 0xFE)
		{
			SourceFormat = ETF_UTF16_LE;
			markBytes = unitBytes = 2;
		}
		else
			SourceFormat = ETF_ASCII;

		// One block holds first the bytes after the mark, then, converted in
		// place, the text and its final zero.
		const std::size_t maxRaw = size - markBytes;
		const std::size_t rawChars = (maxRaw + sizeof(char_type) - 1) / sizeof(char_type);
		const std::size_t maxUnits = maxRaw / unitBytes;
		const std::size_t blockChars = (rawChars > maxUnits ? rawChars : maxUnits) + 1;
		// The padding lets the scans test several characters at once near the end.
		char_type* block = new (EMH_DEFAULT) char_type[blockChars + xmlscan::Padding];
		unsigned char* bytes = reinterpret_cast<unsigned char*>(block);

		std::size_t raw = static_cast<std::size_t>(headGot) - markBytes;
		std::memcpy(bytes, head + markBytes, raw);
		if (size > static_cast<std::size_t>(headGot))
		{
			const int rest = static_cast<int>(size) - headGot;
			const int got = callback->read(bytes + raw, rest);
			if (got < rest)
				logError("XML file shorter than its size; reading what there is");
			if (got > 0)
				raw += static_cast<std::size_t>(got < rest ? got : rest);
		}
		else if (size < static_cast<std::size_t>(reportedSize))
			logError("XML file shorter than its size; reading what there is");

		const std::size_t units = raw / unitBytes;
		if (raw % unitBytes)
			logError("XML file ends inside a character; the broken character is ignored");
		const bool bigEndian = SourceFormat == ETF_UTF16_BE || SourceFormat == ETF_UTF32_BE;

		// The text ends at its first zero unit; nothing after it is converted or parsed.
		std::size_t length = 0;
		if (unitBytes == 1)
			length = strnlen(reinterpret_cast<const char*>(bytes), units);
		else
		{
			auto isZero = [&](std::size_t i)
			{
				for (std::size_t b = 0; b < unitBytes; ++b)
					if (bytes[i * unitBytes + b])
						return false;
				return true;
			};
			while (length < units && !isZero(length))
				++length;
		}

		if constexpr (std::is_same_v<char_type, char>)
		{
			// Narrowing keeps each unit's low byte; moving forward never overtakes the source.
			if (unitBytes == 2)
				for (std::size_t i = 0; i < length; ++i)
					block[i] = fromUnit(unit16(bytes + i * 2, bigEndian));
			else if (unitBytes == 4)
				for (std::size_t i = 0; i < length; ++i)
					block[i] = fromUnit(unit32(bytes + i * 4, bigEndian));
		}
		else
		{
			// Widening runs backward so no unit is overwritten before it is read.
			if (unitBytes == 1)
			{
				// 8-bit text widens by sign extension, as engine strings do; chunks
				// are copied aside first so the loop may overlap its source.
				std::size_t i = length;
				while (i > 0)
				{
					const std::size_t n = i < 64 ? i : 64;
					i -= n;
					signed char chunk[64];
					std::memcpy(chunk, bytes + i, n);
					for (std::size_t j = 0; j < n; ++j)
						block[i + j] = static_cast<char_type>(chunk[j]);
				}
			}
			else if (unitBytes == 2)
			{
				for (std::size_t i = length; i-- > 0;)
					block[i] = fromUnit(unit16(bytes + i * 2, bigEndian));
			}
			else if (bigEndian || std::endian::native != std::endian::little)
			{
				for (std::size_t i = 0; i < length; ++i)
					block[i] = fromUnit(unit32(bytes + i * 4, bigEndian));
			}
		}
		block[length] = 0;
		TextData = TextBegin = block;
		TextEnd = TextBegin + length;
		TextSize = length + 1;
	}

	char_type* TextData = nullptr;
	char_type* P = nullptr;
	char_type* TextBegin = nullptr;
	// Characters up to and including the first zero.
	std::size_t TextSize = 0;
	EXML_NODE CurrentNodeType = EXN_NONE;
	ETEXT_FORMAT SourceFormat = ETF_ASCII;
	ETEXT_FORMAT TargetFormat;
	// The current node's name or text, inside the text (or the empty text).
	const char_type* NodeName = EmptyString;
	static constexpr char_type EmptyString[1] = {0};
	bool IsEmptyElement = false;
	core::array<core::string<char_type>> SpecialCharacters;
	core::array<SAttribute> Attributes;
	// Attributes of the current element: the first records of the list.
	u32 AttributeCount = 0;
	// The final zero of the text.
	char_type* TextEnd = nullptr;
	// The last text node's zero replaced the '<' at P.
	bool OpenConsumed = false;
	core::stringc SourceName;
};
} // namespace zov::io
