/*
 * Keeps loaded banks in a map by name and hands them out as shared pointers, so a bank lives on
 * with its holders after it leaves the map. Textures are bound image by image in LoadImage, which
 * both CreateCelbank and the pattern loaders use.
 */
#include "Utility/CelbankManager.h"

#include <algorithm>

CelbankPtr CelbankManager::GetCelbank(const char* name) const
{
	if (!name)
		return {};
	auto it = m_banks.find(name);
	return it == m_banks.end() ? CelbankPtr() : it->second;
}

bool CelbankManager::LoadImage(Celbank& bank, int image)
{
	std::string name = bank.GetTexNameById(image);
	// Backslashes become slashes first, so that the fetch and the mapping below use the same name.
	std::replace(name.begin(), name.end(), '\\', '/');
	if (name.empty())
		return false;
	if (!Celbank::FetchTexture(name.c_str()))
		return false;
	return bank.MapTex(image, name.c_str());
}

CelbankPtr CelbankManager::CreateCelbank(const char* name, const char* fileName, bool loadTextures)
{
	if (!name || !fileName || m_banks.count(name))
		return {};
	auto bank = std::make_shared<Celbank>();
	if (!bank->Load(fileName))
		return {};
	if (loadTextures)
		for (int i = 0; i < bank->GetNumberOfImages(); ++i)
			if (!LoadImage(*bank, i))
				return {};
	// Stored only once everything has loaded, so a failed attempt leaves the name free for another
	// try.
	m_banks.emplace(name, bank);
	return bank;
}

bool CelbankManager::LoadSpriteImage(const CelbankPtr& bank, const char* pattern)
{
	if (!bank)
		return false;
	for (int i = 0; i < bank->GetNumberOfImages(); ++i)
	{
		// An image that already has a texture is passed over, so overlapping patterns do no work
		// twice.
		if (bank->GetTex(i) || !CompareImageName(pattern, bank->GetTexNameById(i)))
			continue;
		if (!LoadImage(*bank, i))
			return false;
	}
	return true;
}

bool CelbankManager::LoadSpriteImage(const CelbankPtr& bank, const std::vector<std::string>& patterns)
{
	for (const std::string& p : patterns)
		if (!LoadSpriteImage(bank, p.c_str()))
			return false;
	return true;
}

bool CelbankManager::CompareImageName(const char* pattern, const char* name)
{
	if (!pattern || !name)
		return false;
	// Iterative glob with one backtrack point: linear in practice, never recursive.
	const char* starP = nullptr;
	const char* starN = nullptr;
	while (*name)
	{
		if (*pattern == '*')
		{
			while (*pattern == '*')
				++pattern;
			starP = pattern;
			starN = name;
			continue;
		}
		if (*pattern && (*pattern == '?' || *pattern == *name))
		{
			++pattern;
			++name;
			continue;
		}
		if (!starP)
			return false;
		// On a mismatch the last star swallows one more character. "*b" against "abcb" first
		// matches the inner b, fails on c, returns here and then matches the final b.
		pattern = starP;
		name = ++starN;
	}
	while (*pattern == '*')
		++pattern;
	return *pattern == 0;
}

void CelbankManager::RemoveCelbank(const CelbankPtr& bank)
{
	for (auto it = m_banks.begin(); it != m_banks.end(); ++it)
		if (it->second == bank)
		{
			m_banks.erase(it);
			return;
		}
}
