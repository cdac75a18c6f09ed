#pragma once

// The process-wide cache of sprite banks: each bank is read once under its
// name and shared; its images' textures come from the texture cache, all at
// creation or later for the images whose names match a pattern.
#include "Common/Singleton.h"
#include "Utility/Celbank.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using CelbankPtr = std::shared_ptr<Celbank>;

class CelbankManager : public Singleton<CelbankManager>
{
public:
	CelbankManager() = default;
	~CelbankManager() override = default;

	CelbankPtr GetCelbank(const char* name) const;
	// Empty when name is already cached, the file is missing or malformed, or
	// (with loadTextures) an image has no texture.
	CelbankPtr CreateCelbank(const char* name, const char* fileName, bool loadTextures);
	bool LoadSpriteImage(const CelbankPtr& bank, const char* pattern);
	bool LoadSpriteImage(const CelbankPtr& bank, const std::vector<std::string>& patterns);
	static bool CompareImageName(const char* pattern, const char* name);
	void RemoveCelbank(const CelbankPtr& bank);
	void RemoveAllCelbanks() { m_banks.clear(); }
	size_t GetCount() const { return m_banks.size(); }

private:
	static bool LoadImage(Celbank& bank, int image);

	std::map<std::string, CelbankPtr> m_banks;
};
