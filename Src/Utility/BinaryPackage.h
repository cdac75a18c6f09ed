#pragma once

// One byte buffer held under a name by the BinaryPackageManager.
#include <cstdint>
#include <vector>

class BinaryPackage
{
public:
	explicit BinaryPackage(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
	const uint8_t* GetData() const { return m_bytes.data(); }
	size_t GetSize() const { return m_bytes.size(); }

private:
	std::vector<uint8_t> m_bytes;
};
