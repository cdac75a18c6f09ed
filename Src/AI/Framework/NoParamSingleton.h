#pragma once
// The one instance of a state class, built on first use and destroyed at exit.
template <typename T>
class NoParamSingleton
{
public:
	virtual ~NoParamSingleton() = default;
	static T* GetSingletonPtr()
	{
		static T instance;
		return &instance;
	}
};
