#pragma once

// The engine's XML writer: unbuffered, several small writes per element; only
// escaped texts are built in memory first.
#include "io/IXMLWriter.h"

namespace zov::io
{
// Characters the writer escapes, ended by a pair of zeros.
struct XMLWSChar
{
	wchar_t Character;
	const wchar_t* Symbol;
};
extern const XMLWSChar XMLWSChars[];

class CXMLWriter : public IXMLWriter
{
public:
	explicit CXMLWriter(IWriteFile* file);
	~CXMLWriter() override;

	void writeXMLHeader() override;
	void writeElement(const wchar_t* name, bool empty = false, const wchar_t* attr1Name = nullptr,
	                  const wchar_t* attr1Value = nullptr, const wchar_t* attr2Name = nullptr,
	                  const wchar_t* attr2Value = nullptr, const wchar_t* attr3Name = nullptr,
	                  const wchar_t* attr3Value = nullptr, const wchar_t* attr4Name = nullptr,
	                  const wchar_t* attr4Value = nullptr, const wchar_t* attr5Name = nullptr,
	                  const wchar_t* attr5Value = nullptr) override;
	void writeElement(const wchar_t* name, bool empty, core::array<core::stringw>& names,
	                  core::array<core::stringw>& values) override;
	void writeComment(const wchar_t* comment) override;
	void writeClosingTag(const wchar_t* name) override;
	void writeText(const wchar_t* text) override;
	void writeLineBreak() override;

private:
	// Writes `count` characters as 32-bit little-endian units.
	void writeChars(const wchar_t* text, u32 count);
	void writeString(const wchar_t* text);
	void writeTabs(s32 count);
	void writeAttribute(const wchar_t* name, const wchar_t* value);
	void closeElementTag(bool empty);

	IWriteFile* File;
	// Current nesting depth; goes negative on unbalanced closing tags.
	s32 Tabs = 0;
	bool TextWrittenLast = false;
};
} // namespace zov::io
