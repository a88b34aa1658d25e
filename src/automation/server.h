// What the two in-process servers have in common: lifetime, class factory and registration.
#pragma once

#include "automation/variant.h"

namespace automation {

// While one of these exists, the DLL answers that it is in use.
class ModuleUse {
 public:
  ModuleUse();
  ModuleUse(const ModuleUse&) = delete;
  ~ModuleUse();
};

bool moduleInUse();
std::wstring modulePath();

ComPtr<IClassFactory> classFactory(std::function<Variant()> create);

struct CreatableClass {
  GUID id;
  const wchar_t* programmaticId;
  Variant (*create)();

  // DllGetClassObject. Keeps the DLL loaded from then on.
  HRESULT getClassObject(REFCLSID asked, REFIID iid, void** result) const noexcept;
  void registerClass() const;
  void unregisterClass() const;
  std::wstring registryKey() const { return L"CLSID\\" + guidText(id); }
};

// Under HKEY_CLASSES_ROOT. A null name is the key's default value.
void writeRegistry(const std::wstring& key, const wchar_t* name, const std::wstring& text);
void deleteRegistry(const std::wstring& key);

}  // namespace automation
