/*
 * Lets C++ functions be called by name through IDispatch. Members are first added to a list, each
 * with an id; a caller then turns a name into an id with GetIDsOfNames and runs the member with
 * Invoke. The default member and the enumerator are ordinary entries whose ids are replaced by the
 * reserved ones. Exceptions thrown by a member become COM errors at the edge of Invoke.
 */
#include "automation/late_bound_object.h"

#include <algorithm>

namespace automation {
namespace {

class Enumerator : public Implements<IEnumVARIANT> {
 public:
  Enumerator(std::vector<Variant> elements, size_t next) : elements_(std::move(elements)), next_(next) {}

  STDMETHODIMP Next(ULONG wanted, VARIANT* elements, ULONG* fetched) override {
    // Only a caller that asks for one element may leave out the count.
    if ((wanted && !elements) || (wanted > 1 && !fetched)) return E_POINTER;
    return guarded([&] {
      ULONG count = 0;
      while (count < wanted && next_ < elements_.size()) elements[count++] = Variant(elements_[next_++]).detach();
      if (fetched) *fetched = count;
      // With three elements left and five wanted, three are handed out, the count says 3 and
      // S_FALSE marks the end.
      return count == wanted ? S_OK : S_FALSE;
    });
  }
  // The position may pass the end; Next then hands out nothing.
  STDMETHODIMP Skip(ULONG count) override { return (next_ += count) <= elements_.size() ? S_OK : S_FALSE; }
  STDMETHODIMP Reset() override { return next_ = 0, S_OK; }
  STDMETHODIMP Clone(IEnumVARIANT** copy) override {
    if (!copy) return E_POINTER;
    // The copy has its own elements and starts at the current position, so the two advance
    // independently.
    return guarded([&] { return *copy = make<Enumerator>(elements_, next_).detach(), S_OK; });
  }

 private:
  std::vector<Variant> elements_;
  size_t next_;
};

}  // namespace

void LateBoundObject::addMember(const char* name, Member member) {
  // Ids start at 1, leaving 0, which is DISPID_VALUE, for the default member. They come from the
  // list's length, so removing entries could give an id twice.
  entries_.push_back({static_cast<DISPID>(entries_.size() + 1), name, std::move(member)});
}

void LateBoundObject::addFunction(const char* name, Function function) {
  addMember(name, [function = std::move(function)](const Arguments& arguments, Variant* result) {
    Variant value = function(arguments);
    // The function runs even when the caller wants no result.
    if (result) *result = std::move(value);
  });
}

void LateBoundObject::addConstant(const char* name, Variant value) {
  addFunction(name, [value = std::move(value)](const Arguments&) { return value; });
}

void LateBoundObject::setDefaultMember(Function function) {
  addFunction("Item", std::move(function));
  // Changes the entry just added, so it has to follow addFunction directly.
  entries_.back().id = DISPID_VALUE;
}

void LateBoundObject::setElements(std::vector<Variant> elements) {
  addFunction("_NewEnum", [elements = std::move(elements)](const Arguments&) {
    // Each request makes a new enumerator at the start, so nested loops over one object do not
    // disturb each other.
    return Variant::unknown(make<Enumerator>(elements, 0).get());
  });
  entries_.back().id = DISPID_NEWENUM;
}

STDMETHODIMP LateBoundObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

STDMETHODIMP LateBoundObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0 || std::count(names, names + count, nullptr)) return E_INVALIDARG;
  std::fill_n(ids, count, DISPID_UNKNOWN);
  for (const Entry& entry : entries_) {
    if (sameName(names[0], entry.name)) ids[0] = entry.id;
  }
  // Names after the first are argument names, which are not supported here. Asking for them fails,
  // though the member's own id is still filled in.
  return ids[0] == DISPID_UNKNOWN || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

// The kind of call is not looked at, so a method call and a property read reach the same function.
STDMETHODIMP LateBoundObject::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* exception, UINT*) {
  if (!parameters || (parameters->cArgs && !parameters->rgvarg)) return E_INVALIDARG;
  const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  if (entry == entries_.end()) return DISP_E_MEMBERNOTFOUND;
  return guarded(
      [&] {
        Variant value;
        entry->member(Arguments(*parameters), result ? &value : nullptr);
        // Written only once the member has returned, so a member that throws leaves the caller's
        // result as it was.
        if (result) *result = value.detach();
        return S_OK;
      },
      exception);
}

}  // namespace automation
