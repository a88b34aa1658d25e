// A host for VBScript and JScript in this process, as cscript is: the WScript object, and a site that hands each
// error of the script to the caller.
#pragma once

#include <activscp.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "automation/late_bound_object.h"
#include "automation/operators.h"

namespace script_host {

using namespace automation;
using Arguments = LateBoundObject::Arguments;

inline std::wstring readScript(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error(E_FAIL, L"run_script", L"cannot read " + path.wstring());
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  // UTF-16 text: the mark at its start is one wchar_t, skipped in both the address and the length,
  // so 10 bytes give 4 characters.
  if (bytes.starts_with("\xFF\xFE")) return {reinterpret_cast<const wchar_t*>(bytes.data()) + 1, bytes.size() / 2 - 1};
  // Other text is taken as narrow, without the three bytes of a UTF-8 mark if it has one.
  return widen(std::string_view(bytes).substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

[[noreturn]] inline void quit(long code) {
  // ExitProcess does not unwind the stack, so no caller's destructors run; buffered output is
  // written out first.
  std::fflush(nullptr);
  ExitProcess(code);
}

inline Variant argumentList(std::vector<Variant> values) {
  const auto list = make<LateBoundObject>();
  list->addConstant("Count", static_cast<long>(values.size()));
  list->addConstant("Length", static_cast<long>(values.size()));
  list->setElements(values);
  // Lets a script write list(0). The function holds an array of its own, so it needs nothing of
  // this call once the list is returned.
  list->setDefaultMember(
      [array = Variant::array(values)](const Arguments& index) { return array.at(index[0].toLong()); });
  return list;
}

inline Variant wscriptObject(const std::filesystem::path& script, std::vector<Variant> arguments) {
  const auto host = make<LateBoundObject>();
  host->addConstant("ScriptFullName", std::filesystem::absolute(script).make_preferred().wstring());
  host->addConstant("ScriptName", script.filename().wstring());
  // With an index this gives the element, without one the list, so both WScript.Arguments(0) and
  // WScript.Arguments.Count work. The list is made once and shared by these calls.
  host->addFunction("Arguments", [list = argumentList(std::move(arguments))](const Arguments& index) {
    return index.size() ? list.item(index[0]) : list;
  });
  host->addFunction("CreateObject", [](const Arguments& name) { return createObject(name[0].toText().c_str()); });
  host->addMember("Sleep", [](const Arguments& time, Variant*) { Sleep(time[0].toLong()); });
  // Does not return to the script. Without a code the process ends with 0.
  host->addMember("Quit", [](const Arguments& code, Variant*) { quit(code.size() ? code[0].toLong() : 0); });
  host->addMember("Echo", [](const Arguments& values, Variant*) {
    std::wstring line;
    // Values are joined by single spaces, and a Null gets a word of its own: "a" and Null print as
    // "a null".
    for (size_t i = 0; i < values.size(); ++i)
      line += (i ? L" " : L"") + (values[i].isNull() ? L"null" : values[i].toText());
    std::puts(narrow(line).c_str());
    std::fflush(stdout);
  });
  return host;
}

// What a script died of: "FILE(LINE, COLUMN) SOURCE: DESCRIPTION (0xSTATUS)".
using Failure = std::function<void(const std::string& message)>;

// The engine's way back to its host. It asks GetItemInfo for the objects behind the names that run
// adds, and reports errors to OnScriptError, which makes one line of each and passes it to the
// callback.
class Site : public Implements<IActiveScriptSite> {
 public:
  Site(Variant host, Failure failed) : host_(std::move(host)), failed_(std::move(failed)) {}

  // Set by run before it parses each file, since an error's position has a line and a column but
  // no file.
  std::wstring currentFile;

  STDMETHODIMP OnScriptError(IActiveScriptError* failure) override {
    EXCEPINFO exception{};
    DWORD context = 0;
    ULONG line = 0;
    LONG column = 0;
    failure->GetExceptionInfo(&exception);
    failure->GetSourcePosition(&context, &line, &column);
    const Error error = Error::take(exception);
    char text[100];
    // The engine counts lines and columns from 0, so an error at its very start shows as (1, 1).
    std::snprintf(text, sizeof text, "(%lu, %ld) ", line + 1, column + 1);
    char status[20];
    std::snprintf(status, sizeof status, " (0x%08lX)", error.status);
    failed_(narrow(currentFile) + text + narrow(error.source) + ": " + narrow(error.description) + status);
    // Tells the engine that the error has been dealt with. It is reached only if the callback
    // returns, which one that calls quit does not.
    return S_OK;
  }

  STDMETHODIMP GetItemInfo(LPCOLESTR, DWORD wanted, IUnknown** item, ITypeInfo**) override {
    // Only a request for the object alone is met; one that also wants type information is refused.
    // The name is not looked at, so each named item is the same host object.
    if (wanted != SCRIPTINFO_IUNKNOWN) return TYPE_E_ELEMENTNOTFOUND;
    *item = host_.object().detach();
    return S_OK;
  }

  // Not implemented here, which leaves the engine to use the system's locale.
  STDMETHODIMP GetLCID(LCID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
  STDMETHODIMP OnEnterScript() override { return S_OK; }
  STDMETHODIMP OnLeaveScript() override { return S_OK; }

 private:
  Variant host_;
  Failure failed_;
};

// Runs the files in turn as one script, in the language of the last one's extension.
inline void run(const std::vector<std::filesystem::path>& files, std::vector<Variant> arguments, Failure failed) {
  CLSID language;
  // The list must hold at least one file. With a last file of a.js all the files are read as
  // JScript, whatever their own extensions; an extension other than .js means VBScript.
  check(CLSIDFromProgID(files.back().extension() == L".js" ? L"JScript" : L"VBScript", &language));
  ComPtr<IActiveScript> engine;
  check(CoCreateInstance(language, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, engine.putVoid()));
  const auto parser = engine.as<IActiveScriptParse>();
  const auto site = make<Site>(wscriptObject(files.back(), std::move(arguments)), std::move(failed));
  check(parser->InitNew());
  // The site comes before the named items and the script text, because the engine turns to it for
  // both objects and errors.
  check(engine->SetScriptSite(site.get()));
  for (const wchar_t* name : {L"WScript", L"WSH"}) check(engine->AddNamedItem(name, SCRIPTITEM_ISVISIBLE));
  // Once started, the engine runs each file's global code as it is parsed, so what one file
  // defines is there for the next.
  check(engine->SetScriptState(SCRIPTSTATE_STARTED));
  for (const std::filesystem::path& file : files) {
    site->currentFile = file.wstring();
    check(parser->ParseScriptText(readScript(file).c_str(), nullptr, nullptr, nullptr, 0, 0, SCRIPTTEXT_ISVISIBLE,
                                  nullptr, nullptr));
  }
  // Makes the engine let go of the site and the host object, which it would otherwise still hold.
  engine->Close();
}

}  // namespace script_host
