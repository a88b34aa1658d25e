// What a public member is. Dispatch, slots, the type library and the reference are all derived from these.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "automation/operators.h"

namespace zintaro {

using namespace automation;

class Call;
class ClassInfo;

// Classes refer to each other through their accessors, so that each is set up only when first used.
using ClassRef = const ClassInfo& (*)();
using Handler = Variant (*)(Call&);

// A value known at compile time, with its automation type. A plain whole number is a 16-bit integer where it fits;
// write 1285L to have a small one in 32 bits.
struct Literal {
  constexpr Literal() = default;
  constexpr Literal(bool value) : type(VT_BOOL), number(value) {}
  constexpr Literal(int value) : type(value == static_cast<short>(value) ? VT_I2 : VT_I4), number(value) {}
  constexpr Literal(long value) : type(VT_I4), number(value) {}
  constexpr Literal(unsigned bits) : type(VT_I4), number(static_cast<int>(bits)) {}
  constexpr Literal(double value) : type(VT_R8), number(value) {}
  constexpr Literal(const char* value) : type(VT_BSTR), text(value) {}

  Variant toVariant() const;

  VARTYPE type = VT_EMPTY;
  double number = 0;
  const char* text = nullptr;
};

// How an argument travels to the engine.
enum class Marshal : unsigned char {
  AsReceived,
  Handle,               // its `ptr`
  HandleUnlessOmitted,  // its `ptr`, or the absent-object marker when omitted; by reference
  PointerOf,
};

// "x" is required, {"x", 5} has a default, optional("x") arrives as the missing value when omitted.
struct Parameter {
  constexpr Parameter(const char* named) : name(named) {}
  constexpr Parameter(const char* named, Literal byDefault) : name(named), defaultValue(byDefault), isOptional(true) {}

  const char* name;
  Literal defaultValue;
  bool isOptional = false;
  Marshal marshal = Marshal::AsReceived;
  VARTYPE type = VT_VARIANT;
};
using Parameters = std::initializer_list<Parameter>;

constexpr Parameter optional(Parameter parameter) { return parameter.isOptional = true, parameter; }
constexpr Parameter typed(VARTYPE type, Parameter parameter) { return parameter.type = type, parameter; }
constexpr Parameter handleOf(Parameter parameter) { return parameter.marshal = Marshal::Handle, parameter; }
constexpr Parameter pointerOf(Parameter parameter) { return parameter.marshal = Marshal::PointerOf, parameter; }
constexpr Parameter optionalHandleOf(Parameter parameter) {
  return parameter.marshal = Marshal::HandleUnlessOmitted, optional(parameter);
}

enum class Result : unsigned char {
  Nothing,
  Value,
  AlwaysEmpty,  // declared as a value, but the engine is not asked for one
  Boolean,
  Object,           // typed as `resultClass`
  ObjectInVariant,  // of `resultClass`
  Picture,
};

enum class MemberKind : unsigned char {
  Method,
  Get,
  Let,
  Set,
  Field,  // a read-write value: a get, a let and a set record
};

struct Member {
  // The member's request is "<the family's engine class>.<its name>" unless it says otherwise here. A name with a
  // point in it is taken whole.
  Member&& sends(const char* request) &&;
  Member&& orSends(const char* request) &&;
  // A function that does more than forward, and may send the member's requests.
  Member&& handledBy(Handler function) &&;
  // A function that sends no request of its own.
  Member&& computedBy(Handler function) &&;
  Member&& returning(Result resultKind) &&;

  const char* name;
  std::vector<Parameter> parameters;
  const char* meaning;
  MemberKind kind = MemberKind::Method;
  Result result = Result::Nothing;
  ClassRef resultClass = nullptr;
  std::vector<std::string> requests;
  Handler handler = nullptr;  // none: a plain forwarder
  int tag = 0;                // lets members share one handler; for a field, which one it is
};

Member procedure(const char* name, Parameters parameters, const char* meaning);
Member function(const char* name, Parameters parameters, const char* meaning);
Member maker(ClassRef resultClass, const char* name, Parameters parameters, const char* meaning);
Member field(const char* name, int index, const char* meaning);
Member propertyGet(const char* name, Handler read, const char* meaning);
Member propertyLet(const char* name, Handler write, const char* meaning);
Member tagged(int tag, Member member);
// Members that another class declares alike, with its own lines of meaning where its members do otherwise.
std::vector<Member> withMeanings(std::vector<Member> members,
                                 std::initializer_list<std::pair<std::string_view, const char*>> meanings);

// Members that stand next to each other in an interface, or dispatch identifiers that it passes over.
struct Run {
  std::vector<const Member*> members;
  int skippedProcedures = 0;
  int skippedFields = 0;
};
inline Run skipProcedureId() { return {{}, 1, 0}; }
inline Run skipFieldId() { return {{}, 0, 1}; }

// Members that are declared together, and may be repeated by several classes.
class Family {
 public:
  // Without an engine class, requests go by their bare names. A family may be declared in pieces, one after another,
  // where a piece is members that other families declare alike.
  Family(const char* engineClass, std::vector<Member> members, std::vector<Member> piece2 = {},
         std::vector<Member> piece3 = {}, std::vector<Member> piece4 = {}, std::vector<Member> piece5 = {});
  Family(const Family&) = delete;

  const std::vector<Member>& members() const { return members_; }
  Run all() const;
  Run run(std::string_view first, std::string_view last) const;
  Run one(std::string_view name) const { return run(name, name); }

 private:
  std::vector<Member> members_;
};

}  // namespace zintaro
