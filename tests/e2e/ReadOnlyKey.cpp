/*
 * Replaces a registry key's permission list with one that only lets everyone read it, keeping the
 * old list so Unlock can restore it and then close the key. The constructor then checks that a
 * write open is really refused.
 */
#include "ReadOnlyKey.h"

#include <aclapi.h>
#include <sddl.h>

namespace e2e {

ReadOnlyKey::ReadOnlyKey(HKEY root, const wchar_t* path) {
    // Each early return leaves locked_ and enforced_ false, so Enforced() reports false.
    if (RegOpenKeyExW(root, path, 0, READ_CONTROL | WRITE_DAC, &key_) != 0) return;
    // oldDacl_ points into old_, so old_ is freed only after Unlock has restored oldDacl_.
    if (GetSecurityInfo(key_, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, &oldDacl_, nullptr,
                        &old_) != 0) {
        return;
    }
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly,
                                                              nullptr)) {
        return;
    }
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    GetSecurityDescriptorDacl(readOnly, &present, &dacl, &defaulted);
    // The protected flag keeps the parent's inherited entries out, so only the read entry applies.
    locked_ = SetSecurityInfo(key_, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, dacl, nullptr) == 0;
    LocalFree(readOnly);
    HKEY probe = nullptr;
    // Enforced only when opening the key for writing now fails.
    enforced_ = locked_ && RegOpenKeyExW(root, path, 0, KEY_SET_VALUE, &probe) != 0;
    if (probe) RegCloseKey(probe);
}

void ReadOnlyKey::Unlock() {
    if (locked_) {
        // The unprotected flag lets inherited entries apply again.
        SetSecurityInfo(key_, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION,
                        nullptr, nullptr, oldDacl_, nullptr);
        locked_ = false;
    }
    if (old_) LocalFree(old_);
    old_ = nullptr;
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
}

}  // namespace e2e
