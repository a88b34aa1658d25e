#include "typelib/class_info.h"

#include <algorithm>
#include <stdexcept>

#include "typelib/function_table.h"
#include "typelib/object.h"

namespace zintaro {
namespace {

constexpr DISPID firstFieldId = 0x40030001;
constexpr DISPID firstProcedureId = 0x60030000;

template <class Text>
std::string lowerCase(Text name) {
  std::string lower(name.size(), 0);
  std::transform(name.begin(), name.end(), lower.begin(), [](unsigned unit) {
    return static_cast<char>(unit - 'A' < 26 ? unit + ('a' - 'A') : unit < 0x80 ? unit : '?');
  });
  return lower;
}

template <class Map, class Key>
std::span<const Slot> lookUp(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? std::span<const Slot>() : found->second;
}

}  // namespace

ClassInfo::ClassInfo(ClassDeclaration declaration)
    : declaration_(std::move(declaration)), classId_(parseGuid(declaration_.identity.classId)) {
  for (const char* id : declaration_.identity.olderInterfaceIds) interfaceIds_.push_back(parseGuid(id));
  interfaceIds_.push_back(parseGuid(declaration_.identity.interfaceId));

  DISPID nextFieldId = firstFieldId, nextProcedureId = firstProcedureId;
  for (const Run& run : declaration_.runs) {
    nextFieldId += run.skippedFields;
    nextProcedureId += run.skippedProcedures;
    for (const Member* member : run.members) {
      if (member->kind == MemberKind::Field) {
        for (MemberKind kind : {MemberKind::Get, MemberKind::Let, MemberKind::Set}) addSlot(*member, kind, nextFieldId);
        ++nextFieldId;
      } else if (!slots_.empty() && std::string_view(slots_.back().member->name) == member->name) {
        addSlot(*member, member->kind, slots_.back().id);  // the other half of a property
      } else {
        addSlot(*member, member->kind, member->kind == MemberKind::Method ? nextProcedureId++ : nextFieldId++);
      }
    }
  }
  index();
}

void ClassInfo::addSlot(const Member& member, MemberKind kind, DISPID id) {
  // A call converts one argument at most to its declared type (invokeSlot).
  const auto isTyped = [](const Parameter& parameter) { return parameter.type != VT_VARIANT; };
  if (std::count_if(member.parameters.begin(), member.parameters.end(), isTyped) > 1) {
    throw std::logic_error(std::string(name()) + "." + member.name + " has more than one typed parameter");
  }
  Slot slot{&member, kind, id, member.parameters, member.result};
  if (member.kind == MemberKind::Field && kind != MemberKind::Get) {
    slot.parameters = {"value"};
    slot.result = Result::Nothing;
  }
  for (const Parameter& parameter : slot.parameters) slot.defaults.push_back(parameter.defaultValue.toVariant());
  for (const std::string& request : member.requests) slot.requests.emplace_back(request.c_str());
  slots_.push_back(std::move(slot));
}

void ClassInfo::index() {
  for (auto first = slots_.cbegin(); first != slots_.cend();) {
    const auto end = std::find_if(first, slots_.cend(), [&](const Slot& slot) { return slot.id != first->id; });
    byId_[first->id] = {first, end};
    if (!byLowerCaseName_.try_emplace(lowerCase(std::string_view(first->member->name)), first, end).second) {
      throw std::logic_error(std::string(name()) + " declares " + first->member->name + " twice");
    }
    first = end;
  }
  functionTable_ = dispatchFunctions();
  for (const Slot& slot : slots_) {
    std::vector<const Slot*>& alike = bySignature_.at(slot.pointerCount());
    functionTable_.push_back(slotFunction(slot.pointerCount(), alike.size()));
    alike.push_back(&slot);
  }
}

bool ClassInfo::implements(const GUID& interfaceId) const {
  return std::find(interfaceIds_.begin(), interfaceIds_.end(), interfaceId) != interfaceIds_.end();
}

std::span<const Slot> ClassInfo::find(DISPID id) const { return lookUp(byId_, id); }
std::span<const Slot> ClassInfo::find(std::wstring_view name) const {
  return lookUp(byLowerCaseName_, lowerCase(name));
}
std::span<const Slot> ClassInfo::find(std::string_view name) const { return lookUp(byLowerCaseName_, lowerCase(name)); }

ComPtr<Object> ClassInfo::create() const { return ComPtr<Object>::adopt(declaration_.construct(*this)); }

}  // namespace zintaro
