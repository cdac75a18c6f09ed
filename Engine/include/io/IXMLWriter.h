#pragma once

// Streaming writer of wide-character XML straight into a write file: the
// caller emits header, elements, texts, comments and closing tags in order;
// the writer escapes texts and values and indents elements with tabs.
// Characters reach the file as 32-bit little-endian units.
#include "IReferenceCounted.h"
#include "core/zovArray.h"
#include "core/zovString.h"

namespace zov::io
{
class IWriteFile;

class IXMLWriter : public virtual IReferenceCounted
{
public:
	// Byte-order mark, <?xml version="1.0"?> and a line break.
	virtual void writeXMLHeader() = 0;

	// An opening (or, when `empty`, self-closing) tag indented by the current
	// depth; pairs with a null name or value are left out.
	virtual void writeElement(const wchar_t* name, bool empty = false, const wchar_t* attr1Name = nullptr,
	                          const wchar_t* attr1Value = nullptr, const wchar_t* attr2Name = nullptr,
	                          const wchar_t* attr2Value = nullptr, const wchar_t* attr3Name = nullptr,
	                          const wchar_t* attr3Value = nullptr, const wchar_t* attr4Name = nullptr,
	                          const wchar_t* attr4Value = nullptr, const wchar_t* attr5Name = nullptr,
	                          const wchar_t* attr5Value = nullptr) = 0;

	// The same with the pairs names[i], values[i].
	virtual void writeElement(const wchar_t* name, bool empty, core::array<core::stringw>& names,
	                          core::array<core::stringw>& values) = 0;

	virtual void writeComment(const wchar_t* comment) = 0;
	virtual void writeClosingTag(const wchar_t* name) = 0;
	// Escapes & < > and " (not the apostrophe).
	virtual void writeText(const wchar_t* text) = 0;
	// A single carriage return.
	virtual void writeLineBreak() = 0;
};

// A writer over `file` (grabbed while the writer lives); a null file gives a
// writer that writes nothing. The caller drops the writer.
IXMLWriter* createIXMLWriter(IWriteFile* file);
} // namespace zov::io
