#pragma once

#include <array>
#include <unordered_map>

#include "typelib/member.h"

namespace zintaro {

class Object;

// With the result's, the most pointers that a slot takes.
constexpr size_t maxArguments = 12;

// These never change: compiled clients hold them.
struct Identity {
  const char* name;
  const char* classId;
  const char* interfaceId;
  std::vector<const char*> olderInterfaceIds;  // oldest first
};

// One entry of a class's interface.
struct Slot {
  const Member* member;
  MemberKind kind;  // never Field
  DISPID id;
  std::vector<Parameter> parameters;
  Result result;
  std::vector<Variant> defaults;  // one for each parameter; the missing value where there is none
  std::vector<Variant> requests;  // the member's, ready to send

  size_t pointerCount() const { return parameters.size() + (result != Result::Nothing); }
};

struct ClassDeclaration {
  Identity identity;
  const char* meaning;
  Object* (*construct)(const ClassInfo&);
  std::vector<Run> runs;                 // in slot order
  const char* destroyRequest = nullptr;  // for a class that owns its engine object
};

template <class T>
Object* instanceOf(const ClassInfo& info) {
  return new T(info);
}

// A public class, with the tables that answer calls on it.
class ClassInfo {
 public:
  explicit ClassInfo(ClassDeclaration declaration);
  ClassInfo(const ClassInfo&) = delete;

  const char* name() const { return declaration_.identity.name; }
  const char* meaning() const { return declaration_.meaning; }
  const char* destroyRequest() const { return declaration_.destroyRequest; }
  const GUID& classId() const { return classId_; }
  const GUID& interfaceId() const { return interfaceIds_.back(); }
  const std::vector<GUID>& interfaceIds() const { return interfaceIds_; }  // oldest first, the current one last
  bool implements(const GUID& interfaceId) const;

  const std::vector<Slot>& slots() const { return slots_; }  // from slot 7 on
  // The records of one member stand together; none when there is no such member.
  std::span<const Slot> find(DISPID id) const;
  std::span<const Slot> find(std::wstring_view name) const;
  std::span<const Slot> find(std::string_view name) const;

  // The slot that is the `ordinal`-th of those taking `pointerCount` pointers.
  const Slot& slotBySignature(size_t pointerCount, size_t ordinal) const {
    return *bySignature_[pointerCount][ordinal];
  }
  const void* const* functionTable() const { return functionTable_.data(); }

  ComPtr<Object> create() const;

 private:
  void addSlot(const Member& member, MemberKind kind, DISPID id);
  void index();

  ClassDeclaration declaration_;
  GUID classId_;
  std::vector<GUID> interfaceIds_;
  std::vector<Slot> slots_;
  std::unordered_map<DISPID, std::span<const Slot>> byId_;
  std::unordered_map<std::string, std::span<const Slot>> byLowerCaseName_;
  std::array<std::vector<const Slot*>, maxArguments + 1> bySignature_;
  std::vector<const void*> functionTable_;
};

}  // namespace zintaro
