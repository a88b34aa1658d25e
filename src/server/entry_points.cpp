#include "api/root.h"
#include "server/catalog.h"

using namespace zintaro;

namespace {

CreatableClass rootObject() {
  return {rootClass().classId(), L"Zintaro.API", [] { return Variant(rootClass().create()->dispatch()); }};
}

std::wstring interfaceKey(const GUID& id) { return L"Interface\\" + guidText(id); }

// Between apartments, an older interface is marshalled as the current one.
void registerOlderInterfaces(const ClassInfo& info) {
  constexpr wchar_t typeLibraryMarshaller[] = L"{00020424-0000-0000-C000-000000000046}";
  for (const GUID& id : info.interfaceIds()) {
    if (id == info.interfaceId()) continue;
    writeRegistry(interfaceKey(id), nullptr, widen(info.name()));
    writeRegistry(interfaceKey(id) + L"\\Forward", nullptr, guidText(info.interfaceId()));
    writeRegistry(interfaceKey(id) + L"\\ProxyStubClsid32", nullptr, typeLibraryMarshaller);
  }
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** result) {
  return guarded([&] { return rootObject().getClassObject(classId, iid, result); });
}

STDAPI DllCanUnloadNow() { return moduleInUse() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() {
  return guarded([] {
    std::wstring path = modulePath();
    ComPtr<ITypeLib> library;
    check(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.put()));
    check(RegisterTypeLib(library.get(), path.data(), nullptr));
    for (ClassRef info : allClasses()) registerOlderInterfaces(info());

    const CreatableClass root = rootObject();
    root.registerClass();
    writeRegistry(root.registryKey() + L"\\TypeLib", nullptr, guidText(parseGuid(libraryId)));
    writeRegistry(root.registryKey() + L"\\Version", nullptr,
                  std::to_wstring(libraryMajorVersion) + L"." + std::to_wstring(libraryMinorVersion));
    return S_OK;
  });
}

STDAPI DllUnregisterServer() {
  return guarded([] {
    rootObject().unregisterClass();
    // This fails when the library is not registered, which is as good as done.
    UnRegisterTypeLib(parseGuid(libraryId), libraryMajorVersion, libraryMinorVersion, libraryLocale,
                      sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
    for (ClassRef info : allClasses()) {
      for (const GUID& id : info().interfaceIds()) deleteRegistry(interfaceKey(id));
    }
    return S_OK;
  });
}
