#pragma once

// An opt-in record of the files a run reads, for checking where a program's
// data comes from: when the environment variable ZOV_OPEN_LOG names a file,
// every file opened for reading is appended to it, one absolute path a line.
namespace zov::io
{
// Notes a file that was opened for reading; does nothing unless ZOV_OPEN_LOG is set.
void noteFileRead(const char* path);
} // namespace zov::io
