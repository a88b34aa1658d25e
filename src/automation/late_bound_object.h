#pragma once

#include "automation/variant.h"

namespace automation {

// An object that is only ever called by name, and has no type information.
class LateBoundObject : public Implements<IDispatch> {
 public:
  // A call's arguments in the caller's order; an assignment's value comes last.
  class Arguments {
   public:
    explicit Arguments(const DISPPARAMS& parameters) : parameters_(parameters) {}
    size_t size() const { return parameters_.cArgs; }
    const VARIANT& asPassed(size_t index) const { return parameters_.rgvarg[size() - 1 - index]; }
    Variant operator[](size_t index) const {
      return index < size() ? Variant::view(dereferenced(asPassed(index))) : Variant::missing();
    }

   private:
    const DISPPARAMS& parameters_;
  };

  // `result` is null when the caller wants none.
  using Member = std::function<void(const Arguments&, Variant* result)>;
  using Function = std::function<Variant(const Arguments&)>;

  void addMember(const char* name, Member member);
  void addFunction(const char* name, Function function);
  void addConstant(const char* name, Variant value);
  void setDefaultMember(Function function);
  void setElements(std::vector<Variant> elements);  // makes it enumerable

  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                      UINT*) override;

 private:
  struct Entry {
    DISPID id;
    std::string name;
    Member member;
  };
  std::vector<Entry> entries_;
};

}  // namespace automation
