/*
 * Creates the wide and the narrow XML reader through one shared template, which answers a null
 * file with a null reader. The parser loads its whole text during construction, so a callback on
 * the stack is enough.
 */
#include "CXMLReaderImpl.h"

#include "CZovXMLFileReadCallBack.h"
#include "io/IReadFile.h"

namespace zov::io
{
template class CXMLReaderImpl<wchar_t, IReferenceCounted>;
template class CXMLReaderImpl<char, IReferenceCounted>;

namespace
{
template <typename char_type>
IZovXMLReader<char_type, IReferenceCounted>* createReader(IReadFile* file)
{
	if (!file)
		return nullptr;
	// The callback holds the file only while the text is loaded.
	CZovXMLFileReadCallBack callback(file);
	return new (EMH_DEFAULT) CXMLReaderImpl<char_type, IReferenceCounted>(&callback, file->getFileName());
}
} // namespace

IXMLReader* createIXMLReader(IReadFile* file)
{
	return createReader<wchar_t>(file);
}

IXMLReaderUTF8* createIXMLReaderUTF8(IReadFile* file)
{
	return createReader<char>(file);
}
} // namespace zov::io
