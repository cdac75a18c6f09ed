#pragma once

// Forward-only pull parser over a whole XML text held in memory: one node per
// read(), no validation, no tree. A wide and an 8-bit reader exist; the wide
// one serves engine and game files.
#include "IReferenceCounted.h"
#include "core/zovTypes.h"

namespace zov::io
{
class IReadFile;

enum EXML_NODE
{
	EXN_NONE = 0,
	EXN_ELEMENT = 1,
	EXN_ELEMENT_END = 2,
	EXN_TEXT = 3,
	EXN_COMMENT = 4,
	EXN_CDATA = 5,
	EXN_UNKNOWN = 6
};

enum ETEXT_FORMAT
{
	ETF_ASCII = 0,
	ETF_UTF8 = 1,
	ETF_UTF16_BE = 2,
	ETF_UTF16_LE = 3,
	ETF_UTF32_BE = 4,
	ETF_UTF32_LE = 5
};

template <typename char_type, typename super_class>
class IZovXMLReader : public super_class
{
public:
	~IZovXMLReader() override = default;

	// Moves to the next node; false when there is none.
	virtual bool read() = 0;
	virtual EXML_NODE getNodeType() const = 0;

	// Attributes of the current element (none for other nodes). Returned
	// pointers stay valid until the next read().
	virtual int getAttributeCount() const = 0;
	virtual const char_type* getAttributeName(int idx) const = 0;
	virtual const char_type* getAttributeValue(int idx) const = 0;
	// First attribute of exactly this name, or null.
	virtual const char_type* getAttributeValue(const char_type* name) const = 0;
	// Like getAttributeValue, but an empty text instead of null.
	virtual const char_type* getAttributeValueSafe(const char_type* name) const = 0;
	// Numbers go through the float reader and are truncated toward zero; 0 when missing.
	virtual int getAttributeValueAsInt(const char_type* name) const = 0;
	virtual int getAttributeValueAsInt(int idx) const = 0;
	virtual float getAttributeValueAsFloat(const char_type* name) const = 0;
	virtual float getAttributeValueAsFloat(int idx) const = 0;

	// Element or closing-tag name, or the text of a text, comment or CDATA node.
	virtual const char_type* getNodeName() const = 0;
	virtual const char_type* getNodeData() const = 0;
	// True while the current element was written <name ... />.
	virtual bool isEmptyElement() const = 0;

	// The format the file was detected as, and the reader's own character format.
	virtual ETEXT_FORMAT getSourceFormat() const = 0;
	virtual ETEXT_FORMAT getParserFormat() const = 0;
};

// The wide reader (4-byte characters).
using IXMLReader = IZovXMLReader<wchar_t, IReferenceCounted>;
// The 8-bit reader (characters are bytes).
using IXMLReaderUTF8 = IZovXMLReader<char, IReferenceCounted>;

// Both read the whole file at once and no longer need it afterwards; null for
// a null file. A file that cannot be read still gives a reader, whose first
// read() returns false. The caller drops the reader.
IXMLReader* createIXMLReader(IReadFile* file);
IXMLReaderUTF8* createIXMLReaderUTF8(IReadFile* file);
} // namespace zov::io
