#pragma once

#include <ocidl.h>

#include "automation/server.h"
#include "typelib/class_info.h"

namespace zintaro {

// An instance of a public class.
class Object : public Implements<ISupportErrorInfo, IProvideClassInfo> {
 public:
  // What a pointer to the class's dual interface points at.
  struct Interface {
    const void* const* functionTable;
    Object* owner;
  };

  explicit Object(const ClassInfo& info) : interface_{info.functionTable(), this}, info_(info) {}

  const ClassInfo& info() const { return info_; }
  IDispatch* dispatch() { return reinterpret_cast<IDispatch*>(&interface_); }

  // Calls another member of this object with exactly these values: no default is filled in.
  Variant callOwn(std::string_view name, Values arguments);

  // The storage of the field that was declared with this index.
  virtual Variant& fieldAt(int index);
  // Carries out a member that has no handler.
  virtual Variant forward(Call& call);

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override { return info_.implements(iid) ? S_OK : S_FALSE; }
  STDMETHODIMP GetClassInfo(ITypeInfo** result) override;

 private:
  ModuleUse use_;
  Interface interface_;
  const ClassInfo& info_;
};

// One call of a member, whichever way it came in. Its arguments are the caller's own values, not copies.
class Call {
 public:
  Call(Object& object, const Slot& slot) : object_(object), slot_(slot) {}

  const Slot& slot() const { return slot_; }
  int tag() const { return slot_.member->tag; }
  template <class T = Object>
  T& self() const {
    return static_cast<T&>(object_);
  }

  size_t size() const { return slot_.parameters.size(); }
  const Variant& operator[](size_t index) const { return Variant::view(values_[index]); }
  std::span<const VARIANT> values() const { return {values_, size()}; }

  // The argument as it was passed, to hand a reference on.
  const Variant& asPassed(size_t index) const { return Variant::view(passed_[index]); }
  bool isByReference(size_t index) const { return passed_[index].vt & VT_BYREF; }
  // Stores into the caller's variable, if the argument is one. Read the argument first: it is Empty afterwards.
  void writeBack(size_t index, const Variant& value);

  Variant own(std::string_view name, Values arguments = {}) const { return object_.callOwn(name, arguments); }

  void setArgument(size_t index, const VARIANT& passed);
  Variant run();

 private:
  Object& object_;
  const Slot& slot_;
  VARIANT passed_[maxArguments];
  VARIANT values_[maxArguments];
};

// The description of a class or interface in the library's own type library.
HRESULT loadTypeInfo(const GUID& id, ITypeInfo** result) noexcept;

}  // namespace zintaro
