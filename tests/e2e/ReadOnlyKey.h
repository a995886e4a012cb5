#pragma once
// A registry key with a permission set that lets everybody read it and nobody change it, as the
// machine-wide start list stands for a user without administrator rights; the old permissions
// come back at the end.

#include <windows.h>

namespace e2e {

class ReadOnlyKey {
public:
    ReadOnlyKey(HKEY root, const wchar_t* path);
    ~ReadOnlyKey() { Unlock(); }
    void Unlock();
    ReadOnlyKey(const ReadOnlyKey&) = delete;
    ReadOnlyKey& operator=(const ReadOnlyKey&) = delete;
    // The system keeps the user out of the key.
    bool Enforced() const { return enforced_; }

private:
    HKEY key_ = nullptr;
    PACL oldDacl_ = nullptr;
    PSECURITY_DESCRIPTOR old_ = nullptr;
    bool locked_ = false;
    bool enforced_ = false;
};

}  // namespace e2e
