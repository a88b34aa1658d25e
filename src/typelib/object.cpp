/*
 * Answers COM's questions about an object from its class description, and runs single member calls
 * on it. callOwn, like the slot functions, fills a Call with one value per parameter; Call::run
 * then goes to the member's handler, to the object's forward, or to a field's storage from
 * fieldAt. The base fieldAt and forward throw, so a class that declares fields or members without
 * a handler has to override them.
 */
#include "typelib/object.h"

#include <stdexcept>

namespace zintaro {

STDMETHODIMP Object::QueryInterface(REFIID iid, void** result) {
  // IUnknown, IDispatch and the class's own interfaces get the same pointer, which keeps COM
  // identity; a null result is left to the base.
  if (!result || (iid != IID_IUnknown && iid != IID_IDispatch && !info_.implements(iid))) {
    return Implements::QueryInterface(iid, result);
  }
  AddRef();
  *result = dispatch();
  return S_OK;
}

STDMETHODIMP Object::GetClassInfo(ITypeInfo** result) { return loadTypeInfo(info_.classId(), result); }

Variant Object::callOwn(std::string_view name, Values arguments) {
  for (const Slot& slot : info_.find(name)) {
    if (slot.parameters.size() != arguments.size()) continue;
    Call call(*this, slot);
    size_t index = 0;
    for (const Lent& argument : arguments) call.setArgument(index++, argument.get());
    return call.run();
  }
  throw std::logic_error(std::string(info_.name()) + " has no such member as " + std::string(name));
}

Variant& Object::fieldAt(int) { throw std::logic_error(std::string(info_.name()) + " has no fields"); }

Variant Object::forward(Call&) { throw std::logic_error(std::string(info_.name()) + " sends no requests"); }

void Call::setArgument(size_t index, const VARIANT& passed) {
  passed_[index] = passed;
  values_[index] = dereferenced(passed);
}

void Call::writeBack(size_t index, const Variant& value) {
  storeThrough(passed_[index], value);
  // The unowned copy may point at what the store has just replaced, so it is emptied.
  values_[index] = {};
}

Variant Call::run() {
  const Member& member = *slot_.member;
  if (member.handler) return member.handler(*this);
  if (member.kind != MemberKind::Field) return object_.forward(*this);

  Variant& field = object_.fieldAt(member.tag);
  if (slot_.kind == MemberKind::Get) return field;
  const Variant& value = (*this)[0];
  if (slot_.kind == MemberKind::Set && !value.isObject()) throw Error(RuntimeError::ObjectRequired);
  field = value;
  return {};
}

HRESULT loadTypeInfo(const GUID& id, ITypeInfo** result) noexcept {
  if (!result) return E_POINTER;
  *result = nullptr;
  return guarded([&] {
    ComPtr<ITypeLib> library;
    check(LoadTypeLibEx(modulePath().c_str(), REGKIND_NONE, library.put()));
    return library->GetTypeInfoOfGuid(id, result);
  });
}

}  // namespace zintaro
