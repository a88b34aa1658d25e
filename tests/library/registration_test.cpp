/*
 * Calls the COM entry points that the two loaded DLLs export and checks what they leave in the
 * registry, when they say they may be unloaded, and what the version block holds. The tests act on
 * the real registry and on the thread's own COM apartment, both of which outlive a single test.
 * Each test that takes something away therefore puts it back before it ends: the registration in
 * one, the apartment in the other.
 */
#include "support/library_support.h"

using Registration = WithRealEngine;

namespace {

// Looks only among modules already loaded, so the DLL must be in the process and must export the
// name.
HRESULT callEntryPoint(const wchar_t* dll, const char* name) {
  return reinterpret_cast<HRESULT(WINAPI*)()>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(dll), name)))();
}

// Without a name it reads the key's default value. Any failure gives "none", whether the key is
// absent or its value is not a text.
std::wstring registryText(const wchar_t* key, const wchar_t* name = nullptr) {
  wchar_t text[300];
  DWORD size = sizeof text;
  const LSTATUS status = RegGetValueW(HKEY_CLASSES_ROOT, key, name, RRF_RT_REG_SZ, nullptr, text, &size);
  return status == ERROR_SUCCESS ? text : L"none";
}

DWORD subkeyCount(const wchar_t* path) {
  HKEY key;
  DWORD count = 0;
  RegOpenKeyW(HKEY_CLASSES_ROOT, path, &key);
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr);
  RegCloseKey(key);
  return count;
}

}  // namespace

TEST_F(Registration, ComesAndGoesCleanly) {
  const auto both = [](const char* name) {
    // S_OK is 0, so the combined result equals S_OK only if both calls returned it.
    return callEntryPoint(L"ruvidovo.dll", name) | callEntryPoint(L"vizire.dll", name);
  };
  const auto keys = [] {
    return std::vector{subkeyCount(L""), subkeyCount(L"CLSID"), subkeyCount(L"Interface"), subkeyCount(L"TypeLib")};
  };
  constexpr wchar_t server[] = L"CLSID\\{D5BD4E11-C316-4009-9E52-4EAC8F3A92F3}\\InprocServer32";
  // Taken while both DLLs are registered, to compare with the counts after they have been removed
  // and added again.
  const std::vector<DWORD> registered = keys();

  EXPECT_EQ(both("DllUnregisterServer"), S_OK);
  for (const wchar_t* key :
       {server, L"Zintaro.API", L"Vizire.Zintaro", L"Interface\\{565E7BCA-3A84-46E7-93BB-CA4BF8628A56}",
        L"TypeLib\\{51719146-2FFF-447E-8BF7-48B5CAE3FA4F}\\2.7"}) {
    EXPECT_EQ(registryText(key), L"none") << key;
  }
  // Removing what is already gone must succeed too.
  EXPECT_EQ(both("DllUnregisterServer"), S_OK);

  EXPECT_EQ(both("DllRegisterServer"), S_OK);
  // Equal counts show that the round trip neither lost a key nor left one behind.
  EXPECT_EQ(keys(), registered);
  EXPECT_EQ(registryText(server, L"ThreadingModel"), L"Apartment");
}

TEST_F(Registration, TheDllSaysWhenItIsUnusedAndStaysLoaded) {
  EXPECT_EQ(callEntryPoint(L"ruvidovo.dll", "DllCanUnloadNow"), S_FALSE);
  // Drops the fixture's object, the last thing keeping this DLL in use.
  api = Variant();
  EXPECT_EQ(callEntryPoint(L"ruvidovo.dll", "DllCanUnloadNow"), S_OK);
  EXPECT_EQ(callEntryPoint(L"vizire.dll", "DllCanUnloadNow"), S_FALSE) << "the apartment's own engine";
  // Ending the apartment releases the engine it holds, after which the second DLL can report
  // itself unused.
  CoUninitialize();
  ASSERT_TRUE(GetModuleHandleW(L"ruvidovo.dll") && GetModuleHandleW(L"vizire.dll"));
  EXPECT_EQ(callEntryPoint(L"vizire.dll", "DllCanUnloadNow"), S_OK);
  CoInitialize(nullptr);
}

TEST_F(Registration, VersionBlock) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(GetModuleHandleW(L"ruvidovo.dll"), path, MAX_PATH);
  std::vector<char> block(GetFileVersionInfoSizeW(path, nullptr));
  ASSERT_TRUE(GetFileVersionInfoW(path, 0, block.size(), block.data()));
  for (const auto& [name, expected] : std::map<std::wstring, std::wstring>{{L"FileVersion", L"7.00"},
                                                                           {L"OriginalFilename", L"ruvidovo.dll"},
                                                                           {L"InternalName", L"ruvidovo"},
                                                                           {L"OLESelfRegister", L""}}) {
    void* text = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), (L"\\StringFileInfo\\040904B0\\" + name).c_str(), &text, &length));
    EXPECT_EQ(length ? static_cast<wchar_t*>(text) : L"", expected);
  }
}
