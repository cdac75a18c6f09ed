#pragma once

// Disk file opened by its full path that answers with the name it was asked for.
#include "io/CReadFile.h"

namespace zov::io
{
class CUnzipReadFile : public CReadFile
{
public:
	CUnzipReadFile(const char* realName, const char* hashName);

	const char* getFileName() const override;

private:
	core::stringc CallFileName;
};
} // namespace zov::io
