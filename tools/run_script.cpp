// Runs VBScript or JScript as cscript does, but says why a script died and exits with a failure, which Wine's does not.
//   run_script [--include FILE]... FILE [ARGUMENTS]
#include <fcntl.h>
#include <io.h>

#include "script_host.h"

using namespace automation;

int wmain(int count, wchar_t** arguments) try {
  for (FILE* stream : {stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  std::vector<std::filesystem::path> files;
  int next = 1;
  for (; next + 1 < count && std::wstring_view(arguments[next]) == L"--include"; next += 2)
    files.push_back(arguments[next + 1]);
  if (next >= count) throw Error(E_INVALIDARG, L"run_script", L"no script is named");
  files.push_back(arguments[next++]);

  check(CoInitialize(nullptr));
  script_host::run(files, std::vector<Variant>(arguments + next, arguments + count), [](const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    script_host::quit(1);
  });
  CoUninitialize();
  return 0;
} catch (const Error& error) {
  std::fprintf(stderr, "%s: %s (0x%08lX)\n", narrow(error.source).c_str(), narrow(error.description).c_str(),
               error.status);
  return 1;
}
