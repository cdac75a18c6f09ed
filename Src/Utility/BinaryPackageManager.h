#pragma once

// Process-wide cache of named byte packages, released at shut-down with the
// other singletons. Nothing in the game fills it yet.
#include "Common/Singleton.h"
#include "Utility/BinaryPackage.h"

#include <map>
#include <memory>
#include <string>

class BinaryPackageManager : public Singleton<BinaryPackageManager>
{
public:
	std::shared_ptr<BinaryPackage> Get(const std::string& name) const
	{
		auto it = m_packages.find(name);
		return it == m_packages.end() ? nullptr : it->second;
	}
	void Add(const std::string& name, std::shared_ptr<BinaryPackage> package)
	{
		m_packages[name] = std::move(package);
	}

private:
	std::map<std::string, std::shared_ptr<BinaryPackage>> m_packages;
};
