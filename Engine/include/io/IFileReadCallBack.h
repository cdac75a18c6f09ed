#pragma once

// Source of the XML reader's bytes: the reader asks for the size once and then
// reads the whole text in one go.
namespace zov::io
{
class IFileReadCallBack
{
public:
	virtual ~IFileReadCallBack() = default;

	// Returns the number of bytes read.
	virtual int read(void* buffer, int sizeToRead) = 0;
	// Total size in bytes; below zero when it is not known.
	virtual int getSize() = 0;
};
} // namespace zov::io
