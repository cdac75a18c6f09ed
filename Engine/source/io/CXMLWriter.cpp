/*
 * Writes XML to an engine file as 32-bit little-endian characters, piece by piece. Fixed markup
 * goes through writeString and caller text through writeText, which escapes it; both end in
 * writeChars, where the byte order is settled. Two members carry state between calls: the nesting
 * depth, raised by an element left open and lowered by a closing tag, and a flag telling whether
 * text came last. Elements and closing tags add no line breaks, so the caller asks for them.
 */
#include "CXMLWriter.h"

#include "io/IWriteFile.h"

#include <bit>
#include <cwchar>

namespace zov::io
{
const XMLWSChar XMLWSChars[] = {
    {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'"', L"&quot;"}, {0, nullptr}};

namespace
{
const XMLWSChar* findEscape(wchar_t c)
{
	// The search stops at the zero character, so that pair has to stay last in the table.
	for (const XMLWSChar* entry = XMLWSChars; entry->Character; ++entry)
		if (entry->Character == c)
			return entry;
	return nullptr;
}
} // namespace

IXMLWriter* createIXMLWriter(IWriteFile* file)
{
	return new (EMH_DEFAULT) CXMLWriter(file);
}

CXMLWriter::CXMLWriter(IWriteFile* file) : File(file)
{
	if (File)
		File->grab();
}

CXMLWriter::~CXMLWriter()
{
	if (File)
		File->drop();
}

void CXMLWriter::writeChars(const wchar_t* text, u32 count)
{
	if (!count)
		return;
	// On a little-endian machine the memory already has the output layout and goes out as it is,
	// which relies on a four-byte wchar_t. Otherwise each unit is split lowest byte first, so
	// 0xFEFF becomes FF FE 00 00.
	if constexpr (std::endian::native == std::endian::little)
	{
		File->write(text, count * 4);
	}
	else
	{
		core::array<u8> bytes(count * 4);
		for (u32 i = 0; i < count; ++i)
		{
			const u32 unit = static_cast<u32>(text[i]);
			for (u32 b = 0; b < 4; ++b)
				bytes.push_back(static_cast<u8>(unit >> (8 * b)));
		}
		File->write(bytes.pointer(), count * 4);
	}
}

void CXMLWriter::writeString(const wchar_t* text)
{
	writeChars(text, static_cast<u32>(std::wcslen(text)));
}

void CXMLWriter::writeTabs(s32 count)
{
	for (s32 i = 0; i < count; ++i)
		writeString(L"\t");
}

void CXMLWriter::writeXMLHeader()
{
	if (!File)
		return;
	const wchar_t mark = 0xFEFF;
	writeChars(&mark, 1);
	writeString(L"<?xml version=\"1.0\"?>");
	writeLineBreak();
	TextWrittenLast = false;
}

void CXMLWriter::writeAttribute(const wchar_t* name, const wchar_t* value)
{
	if (!name || !value)
		return;
	writeString(L" ");
	writeString(name);
	writeString(L"=\"");
	// writeText escapes quotes and markup in the value. It also sets TextWrittenLast, which
	// closeElementTag clears again once the attributes are done.
	writeText(value);
	writeString(L"\"");
}

void CXMLWriter::closeElementTag(bool empty)
{
	if (empty)
		writeString(L" />");
	else
	{
		writeString(L">");
		++Tabs;
	}
	TextWrittenLast = false;
}

void CXMLWriter::writeElement(const wchar_t* name, bool empty, const wchar_t* attr1Name,
                              const wchar_t* attr1Value, const wchar_t* attr2Name, const wchar_t* attr2Value,
                              const wchar_t* attr3Name, const wchar_t* attr3Value, const wchar_t* attr4Name,
                              const wchar_t* attr4Value, const wchar_t* attr5Name, const wchar_t* attr5Value)
{
	if (!File || !name)
		return;
	writeTabs(Tabs);
	writeString(L"<");
	writeString(name);
	writeAttribute(attr1Name, attr1Value);
	writeAttribute(attr2Name, attr2Value);
	writeAttribute(attr3Name, attr3Value);
	writeAttribute(attr4Name, attr4Value);
	writeAttribute(attr5Name, attr5Value);
	closeElementTag(empty);
}

void CXMLWriter::writeElement(const wchar_t* name, bool empty, core::array<core::stringw>& names,
                              core::array<core::stringw>& values)
{
	if (!File || !name)
		return;
	writeTabs(Tabs);
	writeString(L"<");
	writeString(name);
	for (u32 i = 0; i < names.size() && i < values.size(); ++i)
		writeAttribute(names[i].c_str(), values[i].c_str());
	closeElementTag(empty);
}

void CXMLWriter::writeComment(const wchar_t* comment)
{
	if (!File || !comment)
		return;
	writeString(L"<!--");
	writeText(comment);
	writeString(L"-->");
}

void CXMLWriter::writeClosingTag(const wchar_t* name)
{
	if (!File || !name)
		return;
	// The depth drops before indenting, so the closing tag lines up with its opening tag: an
	// element opened at depth 1 raises it to 2, and closing brings it back to 1 and writes one
	// tab.
	--Tabs;
	// Text at this level keeps the closing tag on its line.
	if (Tabs > 0 && !TextWrittenLast)
		writeTabs(Tabs);
	writeString(L"</");
	writeString(name);
	writeString(L">");
	TextWrittenLast = false;
}

void CXMLWriter::writeText(const wchar_t* text)
{
	if (!File || !text)
		return;
	// Size the result first, so it is built in one block and written in one call.
	u32 length = 0;
	for (const wchar_t* c = text; *c; ++c)
	{
		const XMLWSChar* entry = findEscape(*c);
		length += entry ? static_cast<u32>(std::wcslen(entry->Symbol)) : 1;
	}
	core::array<wchar_t> escaped(length);
	for (const wchar_t* c = text; *c; ++c)
	{
		if (const XMLWSChar* entry = findEscape(*c))
			for (const wchar_t* s = entry->Symbol; *s; ++s)
				escaped.push_back(*s);
		else
			escaped.push_back(*c);
	}
	writeChars(escaped.pointer(), escaped.size());
	TextWrittenLast = true;
}

void CXMLWriter::writeLineBreak()
{
	if (!File)
		return;
	writeString(L"\r");
}
} // namespace zov::io
