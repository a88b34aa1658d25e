#include "typelib/member.h"

#include <algorithm>
#include <stdexcept>

namespace zintaro {

Variant Literal::toVariant() const {
  switch (type) {
    case VT_BOOL: return number != 0;
    case VT_I2: return static_cast<short>(number);
    case VT_I4: return static_cast<long>(number);
    case VT_R8: return number;
    case VT_BSTR: return text;
    default: return Variant::missing();
  }
}

Member&& Member::sends(const char* request) && {
  requests = {request};
  return std::move(*this);
}

Member&& Member::orSends(const char* request) && {
  requests.push_back(request);
  return std::move(*this);
}

Member&& Member::handledBy(Handler function) && {
  handler = function;
  return std::move(*this);
}

Member&& Member::computedBy(Handler function) && {
  requests.clear();
  return std::move(*this).handledBy(function);
}

Member&& Member::returning(Result resultKind) && {
  result = resultKind;
  return std::move(*this);
}

Member procedure(const char* name, Parameters parameters, const char* meaning) {
  return {.name = name, .parameters = parameters, .meaning = meaning, .requests = {name}};
}

Member function(const char* name, Parameters parameters, const char* meaning) {
  return procedure(name, parameters, meaning).returning(Result::Value);
}

Member maker(ClassRef resultClass, const char* name, Parameters parameters, const char* meaning) {
  Member member = procedure(name, parameters, meaning).returning(Result::Object);
  member.resultClass = resultClass;
  return member;
}

Member field(const char* name, int index, const char* meaning) {
  return {.name = name, .meaning = meaning, .kind = MemberKind::Field, .result = Result::Value, .tag = index};
}

Member propertyGet(const char* name, Handler read, const char* meaning) {
  return {.name = name, .meaning = meaning, .kind = MemberKind::Get, .result = Result::Value, .handler = read};
}

Member propertyLet(const char* name, Handler write, const char* meaning) {
  return {.name = name, .parameters = {"value"}, .meaning = meaning, .kind = MemberKind::Let, .handler = write};
}

Member tagged(int tag, Member member) {
  member.tag = tag;
  return member;
}

std::vector<Member> withMeanings(std::vector<Member> members,
                                 std::initializer_list<std::pair<std::string_view, const char*>> meanings) {
  for (const auto& [name, meaning] : meanings) {
    const auto member = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
    if (member == members.end()) throw std::logic_error("no member " + std::string(name) + " to describe");
    member->meaning = meaning;
  }
  return members;
}

Family::Family(const char* engineClass, std::vector<Member> members, std::vector<Member> piece2,
               std::vector<Member> piece3, std::vector<Member> piece4, std::vector<Member> piece5)
    : members_(std::move(members)) {
  for (std::vector<Member>* piece : {&piece2, &piece3, &piece4, &piece5}) {
    members_.insert(members_.end(), std::make_move_iterator(piece->begin()), std::make_move_iterator(piece->end()));
  }
  if (!engineClass) return;
  for (Member& member : members_) {
    for (std::string& request : member.requests) {
      if (request.find('.') == std::string::npos) request = std::string(engineClass) + "." + request;
    }
  }
}

Run Family::all() const { return run(members_.front().name, members_.back().name); }

Run Family::run(std::string_view first, std::string_view last) const {
  const auto named = [](std::string_view name) { return [name](const Member& member) { return member.name == name; }; };
  const auto begin = std::find_if(members_.begin(), members_.end(), named(first));
  const auto end = std::find_if(members_.rbegin(), members_.rend(), named(last)).base();
  if (begin >= end) throw std::logic_error("no run of members from " + std::string(first) + " to " + std::string(last));
  Run run;
  for (auto member = begin; member != end; ++member) run.members.push_back(&*member);
  return run;
}

}  // namespace zintaro
