#include "automation/server.h"

#include <atomic>

namespace automation {
namespace {

std::atomic<long> moduleUses;

HMODULE thisModule(DWORD flags) {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flags, reinterpret_cast<LPCWSTR>(&moduleUses), &module);
  return module;
}

class ClassFactory : public Implements<IClassFactory> {
 public:
  explicit ClassFactory(std::function<Variant()> create) : create_(std::move(create)) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return guarded([&] { return create_().object()->QueryInterface(iid, result); });
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    moduleUses += lock ? 1 : -1;
    return S_OK;
  }

 private:
  std::function<Variant()> create_;
};

}  // namespace

ModuleUse::ModuleUse() { moduleUses.fetch_add(1, std::memory_order_relaxed); }
ModuleUse::~ModuleUse() { moduleUses.fetch_sub(1, std::memory_order_release); }
bool moduleInUse() { return moduleUses > 0; }

std::wstring modulePath() {
  std::wstring path(32768, 0);
  path.resize(GetModuleFileNameW(thisModule(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT), path.data(), path.size()));
  return path;
}

ComPtr<IClassFactory> classFactory(std::function<Variant()> create) {
  return ComPtr<IClassFactory>::adopt(new ClassFactory(std::move(create)));
}

HRESULT CreatableClass::getClassObject(REFCLSID asked, REFIID iid, void** result) const noexcept {
  if (!result) return E_POINTER;
  *result = nullptr;
  if (asked != id) return CLASS_E_CLASSNOTAVAILABLE;
  thisModule(GET_MODULE_HANDLE_EX_FLAG_PIN);
  return guarded([&] { return classFactory(create)->QueryInterface(iid, result); });
}

void CreatableClass::registerClass() const {
  const std::wstring key = registryKey(), name = programmaticId;
  writeRegistry(key, nullptr, name);
  writeRegistry(key + L"\\InprocServer32", nullptr, modulePath());
  writeRegistry(key + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
  writeRegistry(key + L"\\ProgID", nullptr, name);
  writeRegistry(name, nullptr, name);
  writeRegistry(name + L"\\CLSID", nullptr, guidText(id));
}

void CreatableClass::unregisterClass() const {
  deleteRegistry(registryKey());
  deleteRegistry(programmaticId);
}

void writeRegistry(const std::wstring& key, const wchar_t* name, const std::wstring& text) {
  const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  check(HRESULT_FROM_WIN32(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, text.c_str(), size)));
}

void deleteRegistry(const std::wstring& key) {
  const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  if (status != ERROR_FILE_NOT_FOUND) check(HRESULT_FROM_WIN32(status));
}

}  // namespace automation
