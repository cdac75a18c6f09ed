#pragma once
// Reads a whole file into memory, or writes a buffer to a file in one piece,
// through the engine's file system (archives and the application folder).
class CFileStream
{
public:
	CFileStream() = default;
	~CFileStream() { Clean(); }
	CFileStream(const CFileStream&) = delete;
	CFileStream& operator=(const CFileStream&) = delete;

	// False when the file cannot be opened (the old buffer is kept), is empty
	// or could not be read whole.
	bool RequestRead(const char* path);
	// Creates or truncates the file; true when every byte was written.
	bool RequestWrite(const char* path, void* data, unsigned long len);
	void Clean();

	unsigned char* GetBuffer() const { return mpBuffer; }
	unsigned long GetLength() const { return mLength; }
	// Hands the buffer to the caller (delete[]); the stream is left empty.
	unsigned char* Release();

private:
	unsigned char* mpBuffer = nullptr;
	unsigned long mLength = 0;
};
