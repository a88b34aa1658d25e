/*
 * Keeps COM reference counts balanced, with a smart pointer for code that holds objects and a base
 * class for code that implements them. The pointer counts up when it is copied or built from a raw
 * pointer, and down when it is destroyed or overwritten. A new object already has one reference,
 * which make hands to a pointer without counting it again.
 */
#pragma once

#include <windows.h>

#include <ole2.h>

#include <utility>

namespace automation {

// Owns one reference to a COM object.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(other.detach()) {}
  // The argument is already a counted copy or a moved pointer, so the swap leaves the old object
  // for it to release, and self-assignment keeps the object alive.
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~ComPtr() {
    if (object_) object_->Release();
  }

  // Takes over a reference that is already counted.
  static ComPtr adopt(T* object) {
    ComPtr owner;
    owner.object_ = object;
    return owner;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  T* detach() { return std::exchange(object_, nullptr); }

  // For out-parameters.
  T** put() {
    *this = nullptr;
    return &object_;
  }
  void** putVoid() { return reinterpret_cast<void**>(put()); }

  // Null when the object lacks the interface.
  template <class Other>
  ComPtr<Other> as() const {
    ComPtr<Other> other;
    if (object_) object_->QueryInterface(__uuidof(Other), other.putVoid());
    return other;
  }

 private:
  T* object_ = nullptr;
};

template <class T, class... Arguments>
ComPtr<T> make(Arguments&&... arguments) {
  // The constructor that takes a pointer would count a second reference, and the object would
  // never be freed.
  return ComPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

// Reference counting and interface query for an object that implements the given interfaces. Starts with one reference.
template <class First, class... Others>
class Implements : public First, public Others... {
 public:
  Implements() = default;
  Implements(const Implements&) = delete;
  virtual ~Implements() = default;

  // IUnknown is answered with the First base whichever interface is asked, since COM compares that
  // pointer to tell objects apart.
  STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
    if (!result) return E_POINTER;
    *result = iid == IID_IUnknown || iid == __uuidof(First) ? static_cast<First*>(this) : nullptr;
    ((iid == __uuidof(Others) ? * result = static_cast<Others*>(this) : nullptr), ...);
    if (!*result) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    // The count is kept in a local because references_ no longer exists once the object has
    // deleted itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

 private:
  LONG references_ = 1;
};

}  // namespace automation
