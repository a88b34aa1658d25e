// Runs VBScript or JScript as cscript does, but says why a script died and exits with a failure, which Wine's does not.
//   run_script [--include FILE]... FILE [ARGUMENTS]
#include <activscp.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "automation/late_bound_object.h"
#include "automation/operators.h"

using namespace automation;
using Arguments = LateBoundObject::Arguments;

namespace {

std::wstring readScript(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error(E_FAIL, L"run_script", L"cannot read " + path.wstring());
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  if (bytes.starts_with("\xFF\xFE")) return {reinterpret_cast<const wchar_t*>(bytes.data()) + 1, bytes.size() / 2 - 1};
  return widen(std::string_view(bytes).substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

[[noreturn]] void quit(long code) {
  std::fflush(nullptr);
  ExitProcess(code);
}

Variant argumentList(std::vector<Variant> values) {
  const auto list = make<LateBoundObject>();
  list->addConstant("Count", static_cast<long>(values.size()));
  list->addConstant("Length", static_cast<long>(values.size()));
  list->setElements(values);
  list->setDefaultMember(
      [array = Variant::array(values)](const Arguments& index) { return array.at(index[0].toLong()); });
  return list;
}

Variant wscriptObject(const std::filesystem::path& script, std::vector<Variant> arguments) {
  const auto host = make<LateBoundObject>();
  host->addConstant("ScriptFullName", std::filesystem::absolute(script).make_preferred().wstring());
  host->addConstant("ScriptName", script.filename().wstring());
  host->addFunction("Arguments", [list = argumentList(std::move(arguments))](const Arguments& index) {
    return index.size() ? list.item(index[0]) : list;
  });
  host->addFunction("CreateObject", [](const Arguments& name) { return createObject(name[0].toText().c_str()); });
  host->addMember("Sleep", [](const Arguments& time, Variant*) { Sleep(time[0].toLong()); });
  host->addMember("Quit", [](const Arguments& code, Variant*) { quit(code.size() ? code[0].toLong() : 0); });
  host->addMember("Echo", [](const Arguments& values, Variant*) {
    std::wstring line;
    for (size_t i = 0; i < values.size(); ++i)
      line += (i ? L" " : L"") + (values[i].isNull() ? L"null" : values[i].toText());
    std::puts(narrow(line).c_str());
    std::fflush(stdout);
  });
  return host;
}

class Site : public Implements<IActiveScriptSite> {
 public:
  explicit Site(Variant host) : host_(std::move(host)) {}

  std::wstring currentFile;

  STDMETHODIMP OnScriptError(IActiveScriptError* failure) override {
    EXCEPINFO exception{};
    DWORD context = 0;
    ULONG line = 0;
    LONG column = 0;
    failure->GetExceptionInfo(&exception);
    failure->GetSourcePosition(&context, &line, &column);
    const Error error = Error::take(exception);
    std::fprintf(stderr, "%s(%lu, %ld) %s: %s (0x%08lX)\n", narrow(currentFile).c_str(), line + 1, column + 1,
                 narrow(error.source).c_str(), narrow(error.description).c_str(), error.status);
    quit(1);
  }

  STDMETHODIMP GetItemInfo(LPCOLESTR, DWORD wanted, IUnknown** item, ITypeInfo**) override {
    if (wanted != SCRIPTINFO_IUNKNOWN) return TYPE_E_ELEMENTNOTFOUND;
    *item = host_.object().detach();
    return S_OK;
  }

  STDMETHODIMP GetLCID(LCID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
  STDMETHODIMP OnEnterScript() override { return S_OK; }
  STDMETHODIMP OnLeaveScript() override { return S_OK; }

 private:
  Variant host_;
};

void run(const std::vector<std::filesystem::path>& files, std::vector<Variant> arguments) {
  CLSID language;
  check(CLSIDFromProgID(files.back().extension() == L".js" ? L"JScript" : L"VBScript", &language));
  ComPtr<IActiveScript> engine;
  check(CoCreateInstance(language, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, engine.putVoid()));
  const auto parser = engine.as<IActiveScriptParse>();
  const auto site = make<Site>(wscriptObject(files.back(), std::move(arguments)));
  check(parser->InitNew());
  check(engine->SetScriptSite(site.get()));
  for (const wchar_t* name : {L"WScript", L"WSH"}) check(engine->AddNamedItem(name, SCRIPTITEM_ISVISIBLE));
  check(engine->SetScriptState(SCRIPTSTATE_STARTED));
  for (const std::filesystem::path& file : files) {
    site->currentFile = file.wstring();
    check(parser->ParseScriptText(readScript(file).c_str(), nullptr, nullptr, nullptr, 0, 0, SCRIPTTEXT_ISVISIBLE,
                                  nullptr, nullptr));
  }
  engine->Close();
}

}  // namespace

int wmain(int count, wchar_t** arguments) try {
  for (FILE* stream : {stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  std::vector<std::filesystem::path> files;
  int next = 1;
  for (; next + 1 < count && std::wstring_view(arguments[next]) == L"--include"; next += 2)
    files.push_back(arguments[next + 1]);
  if (next >= count) throw Error(E_INVALIDARG, L"run_script", L"no script is named");
  files.push_back(arguments[next++]);

  check(CoInitialize(nullptr));
  run(files, std::vector<Variant>(arguments + next, arguments + count));
  CoUninitialize();
  return 0;
} catch (const Error& error) {
  std::fprintf(stderr, "%s: %s (0x%08lX)\n", narrow(error.source).c_str(), narrow(error.description).c_str(),
               error.status);
  return 1;
}
