#pragma once

// Feeds the XML reader from an engine read file; holds a reference to the file
// for as long as it lives.
#include "io/IFileReadCallBack.h"

namespace zov::io
{
class IReadFile;

class CZovXMLFileReadCallBack : public IFileReadCallBack
{
public:
	explicit CZovXMLFileReadCallBack(IReadFile* file);
	~CZovXMLFileReadCallBack() override;

	int read(void* buffer, int sizeToRead) override;
	// -1 when the file is too large for an int.
	int getSize() override;

private:
	IReadFile* File;
};
} // namespace zov::io
