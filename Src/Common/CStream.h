#pragma once
// Base of the byte streams: typed little-endian helpers over Read and Write.
class CStream
{
public:
	virtual ~CStream() = default;
	// Bytes actually read / written.
	virtual unsigned long Read(void* dst, unsigned long len) = 0;
	virtual unsigned long Write(void* src, unsigned long len) = 0;

	// Values past the end of the stream read as zero bytes.
	unsigned char ReadUChar();
	short ReadShort();
	int ReadInt();
	float ReadFloat();

	void WriteUChar(unsigned char v);
	void WriteShort(short v);
	void WriteShort(short* v);
	void WriteInt(int v);
};
