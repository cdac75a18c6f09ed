/*
 * Reads from the real path but reports the name it was requested under.
 */
#include "io/CUnzipReadFile.h"

namespace zov::io
{
CUnzipReadFile::CUnzipReadFile(const char* realName, const char* hashName)
    : CReadFile(realName), CallFileName(hashName)
{
}

const char* CUnzipReadFile::getFileName() const
{
	return CallFileName.c_str();
}
} // namespace zov::io
