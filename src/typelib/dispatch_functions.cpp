// Late binding. Declared defaults are filled in here and nowhere else.
#include <algorithm>

#include "automation/floating_point.h"
#include "typelib/function_table.h"
#include "typelib/object.h"

namespace zintaro {
namespace {

using Self = Object::Interface*;

HRESULT STDMETHODCALLTYPE queryInterface(Self self, REFIID iid, void** result) {
  return self->owner->QueryInterface(iid, result);
}
ULONG STDMETHODCALLTYPE addRef(Self self) { return self->owner->AddRef(); }
ULONG STDMETHODCALLTYPE release(Self self) { return self->owner->Release(); }

HRESULT STDMETHODCALLTYPE getTypeInfoCount(Self, UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE getTypeInfo(Self self, UINT index, LCID, ITypeInfo** result) {
  return index == 0 ? loadTypeInfo(self->owner->info().interfaceId(), result) : DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE getIDsOfNames(Self self, REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0 || std::count(names, names + count, nullptr)) return E_INVALIDARG;
  std::fill_n(ids, count, DISPID_UNKNOWN);
  return guarded([&] {
    const std::span<const Slot> slots = self->owner->info().find(std::wstring_view(names[0]));
    if (slots.empty()) return DISP_E_UNKNOWNNAME;
    ids[0] = slots[0].id;
    for (UINT i = 1; i < count; ++i) {
      for (size_t position = 0; position < slots[0].parameters.size(); ++position) {
        if (sameName(names[i], slots[0].parameters[position].name)) ids[i] = static_cast<DISPID>(position);
      }
    }
    return std::count(ids, ids + count, DISPID_UNKNOWN) ? DISP_E_UNKNOWNNAME : S_OK;
  });
}

const Slot* chooseSlot(std::span<const Slot> slots, WORD flags) {
  for (const Slot& slot : slots) {
    switch (slot.kind) {
      case MemberKind::Let:
        if (flags & DISPATCH_PROPERTYPUT) return &slot;
        break;
      case MemberKind::Set:
        if (flags & DISPATCH_PROPERTYPUTREF) return &slot;
        break;
      default:
        // Hosts that cannot tell a property from a method ask for either.
        if (flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) return &slot;
    }
  }
  return nullptr;
}

// Matches positional and named arguments to parameters; `given` stays null where there is none.
HRESULT matchArguments(const Slot& slot, const DISPPARAMS& parameters, const VARIANT** given, UINT* badArgument) {
  const size_t count = slot.parameters.size();
  if (parameters.cArgs > count) return DISP_E_BADPARAMCOUNT;
  const UINT positional = parameters.cArgs - parameters.cNamedArgs;
  for (UINT i = 0; i < positional; ++i) given[i] = &parameters.rgvarg[parameters.cArgs - 1 - i];
  const bool assigns = slot.kind == MemberKind::Let || slot.kind == MemberKind::Set;
  for (UINT i = 0; i < parameters.cNamedArgs; ++i) {
    const DISPID id = parameters.rgdispidNamedArgs[i];
    const size_t position = assigns && id == DISPID_PROPERTYPUT ? count - 1 : static_cast<size_t>(id);
    if (position >= count || given[position]) {
      if (badArgument) *badArgument = i;
      return DISP_E_PARAMNOTFOUND;
    }
    given[position] = &parameters.rgvarg[i];
  }
  return S_OK;
}

HRESULT invokeSlot(Object& object, const Slot& slot, const DISPPARAMS& parameters, Variant& result, UINT* badArgument) {
  const VARIANT* given[maxArguments] = {};
  if (const HRESULT status = matchArguments(slot, parameters, given, badArgument); FAILED(status)) return status;

  Call call(object, slot);
  Variant converted;  // ClassInfo refuses a member with more than one typed parameter
  for (size_t i = 0; i < call.size(); ++i) {
    const Parameter& parameter = slot.parameters[i];
    if (given[i]) call.setArgument(i, *given[i]);
    if (!given[i] || call[i].isMissing()) {
      if (!parameter.isOptional)
        return given[i] || parameters.cNamedArgs ? DISP_E_PARAMNOTOPTIONAL : DISP_E_BADPARAMCOUNT;
      // A variable that holds the missing value stays the caller's, so that the member may store into it.
      const bool keepsVariable = given[i] && call.isByReference(i) && parameter.defaultValue.type == VT_EMPTY;
      if (!keepsVariable) call.setArgument(i, slot.defaults[i]);
    } else if (parameter.type != VT_VARIANT && call[i].vt != parameter.type) {
      if (FAILED(VariantChangeType(&converted, const_cast<Variant*>(&call[i]), 0, parameter.type))) {
        if (badArgument) *badArgument = static_cast<UINT>(given[i] - parameters.rgvarg);
        return DISP_E_TYPEMISMATCH;
      }
      call.setArgument(i, converted);
    }
  }
  result = call.run();
  if (slot.result == Result::Nothing) result = Variant();
  return S_OK;
}

// Scripts write `api.defaultPalette(8)`, which arrives as a call of the field with an index.
bool indexesField(const Slot& slot, const DISPPARAMS& parameters) {
  return slot.member->kind == MemberKind::Field && parameters.cArgs == slot.parameters.size() + 1 &&
         parameters.cNamedArgs <= slot.parameters.size();
}

HRESULT invokeElement(Object& object, const Slot& slot, const DISPPARAMS& parameters, Variant& result) {
  const Variant& array = object.fieldAt(slot.member->tag);
  if (!array.isArray()) return DISP_E_BADPARAMCOUNT;
  const long index = Variant::view(dereferenced(parameters.rgvarg[parameters.cArgs - 1])).toLong();
  if (slot.kind == MemberKind::Get) {
    result = array.at(index);
  } else {
    array.setAt(index, Variant::view(dereferenced(parameters.rgvarg[0])));
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE invokeMember(Self self, DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                       VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
  if (!parameters || parameters->cNamedArgs > parameters->cArgs) return E_INVALIDARG;
  if ((parameters->cArgs && !parameters->rgvarg) || (parameters->cNamedArgs && !parameters->rgdispidNamedArgs)) {
    return E_INVALIDARG;
  }
  Object& object = *self->owner;
  const Slot* slot = chooseSlot(object.info().find(id), flags);
  if (!slot) return DISP_E_MEMBERNOTFOUND;
  return guarded(
      [&] {
        // The library computes too (the finance chart's indicators), so it shields that from the host's settings.
        const automation::HostFloatingPoint floatingPoint;
        Variant value;
        const HRESULT status = indexesField(*slot, *parameters)
                                   ? invokeElement(object, *slot, *parameters, value)
                                   : invokeSlot(object, *slot, *parameters, value, badArgument);
        if (result && SUCCEEDED(status)) *result = value.detach();
        return status;
      },
      exception);
}

}  // namespace

std::vector<const void*> dispatchFunctions() {
  const auto address = [](auto function) { return reinterpret_cast<const void*>(function); };
  return {address(queryInterface), address(addRef),        address(release),     address(getTypeInfoCount),
          address(getTypeInfo),    address(getIDsOfNames), address(invokeMember)};
}

}  // namespace zintaro
