#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "automation/late_bound_object.h"
#include "automation/operators.h"

using namespace automation;
using Arguments = LateBoundObject::Arguments;

// A value with its type: 5 is 16-bit, 5L 32-bit (hexadecimal beyond 16 bits), 5.0 a double, &x a reference to x.
std::string shown(const VARIANT& value);

Variant arrayOf(Values elements);
inline const Variant& omitted = Variant::missing();

// The number that a script would find in Err.Number; 0 when nothing is raised.
int errorOf(const std::function<void()>& action);

// Calls a slot of a dual interface, as a compiled client does.
template <class... Pointers>
HRESULT callSlot(const Variant& object, int slot, Pointers... pointers) {
  using Function = HRESULT(STDMETHODCALLTYPE*)(IDispatch*, Pointers...);
  return (*reinterpret_cast<Function**>(object.pdispVal))[slot](object.pdispVal, pointers...);
}

// A type's attributes, or the description of one of its functions, given back to the type when this ends.
template <class Record>
class TypeRecord {
 public:
  explicit TypeRecord(ITypeInfo& type) requires std::same_as<Record, TYPEATTR> : type_(&type) {
    check(type.GetTypeAttr(&record_));
  }
  // Nothing where the type has no function at `index`.
  TypeRecord(ITypeInfo& type, UINT index) requires std::same_as<Record, FUNCDESC> : type_(&type) {
    if (FAILED(type.GetFuncDesc(index, &record_))) record_ = nullptr;
  }
  TypeRecord(const TypeRecord&) = delete;
  TypeRecord& operator=(const TypeRecord&) = delete;
  ~TypeRecord() {
    if constexpr (std::same_as<Record, TYPEATTR>) {
      if (record_) type_->ReleaseTypeAttr(record_);
    } else {
      if (record_) type_->ReleaseFuncDesc(record_);
    }
  }

  explicit operator bool() const { return record_ != nullptr; }
  const Record* operator->() const { return record_; }

 private:
  ComPtr<ITypeInfo> type_;
  Record* record_ = nullptr;
};
using TypeAttributes = TypeRecord<TYPEATTR>;
using FunctionDescription = TypeRecord<FUNCDESC>;

// What the registered type library says of an interface or a class. The library is loaded once, for the program.
ComPtr<ITypeInfo> registeredType(const GUID& id);
// The dual interface of a dispatch interface, which describes its slots.
ComPtr<ITypeInfo> dualOf(ITypeInfo& dispatch);

// An apartment with the registered DLLs, and a root object.
class WithRealEngine : public testing::Test {
 protected:
  WithRealEngine();
  ~WithRealEngine() override;
  void SetUp() override { api = createObject(L"Zintaro.API"); }
  void TearDown() override { api = Variant(); }

  Variant api;
};

// The same with an engine in the real one's place that writes down its requests, and answers "h1", "h2" and so on.
class WithRecordingEngine : public WithRealEngine {
 protected:
  WithRecordingEngine();
  ~WithRecordingEngine() override;

  // The requests since the last call, as `Box.setPos(&"h1", 10, 20)`, joined by "; ". One that asks for a result
  // ends in a question mark.
  std::string sent();

  // A call and the requests that it leads to, with `h` for the handle by reference, then "error N" if it fails.
  struct Case {
    const char* member;
    std::vector<Variant> arguments;
    const char* requests;
  };
  void expectRequests(const Variant& object, const std::vector<Case>& cases);

  std::map<std::string, std::function<Variant(const Arguments&)>> answers;  // by request name
  int enginesMade = 0, enginesAlive = 0;

 private:
  Variant makeEngine();

  std::string log_;
  int handles_ = 0;
  DWORD registration_ = 0;
};
