/*
 * Passes reads and size queries through to the engine file. A read without a file, a buffer or a
 * positive size gives 0 bytes, and a missing file has size -1.
 */
#include "CZovXMLFileReadCallBack.h"

#include "io/IReadFile.h"

#include <climits>

namespace zov::io
{
CZovXMLFileReadCallBack::CZovXMLFileReadCallBack(IReadFile* file) : File(file)
{
	if (File)
		File->grab();
}

CZovXMLFileReadCallBack::~CZovXMLFileReadCallBack()
{
	if (File)
		File->drop();
}

int CZovXMLFileReadCallBack::read(void* buffer, int sizeToRead)
{
	if (!File || !buffer || sizeToRead <= 0)
		return 0;
	return File->read(buffer, static_cast<unsigned int>(sizeToRead));
}

int CZovXMLFileReadCallBack::getSize()
{
	if (!File)
		return -1;
	const long size = File->getSize();
	if (size > INT_MAX)
		return -1;
	return static_cast<int>(size);
}
} // namespace zov::io
