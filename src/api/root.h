#pragma once

#include "bridge/wrapper.h"

namespace zintaro {

// The root object, API.
class Root : public EngineClient {
 public:
  explicit Root(const ClassInfo& info);
  Variant& fieldAt(int index) override { return constants_[index]; }

 private:
  std::vector<Variant> constants_;
};

const ClassInfo& rootClass();
const ClassInfo& dbTableClass();

const Family& constantMembers();
std::vector<Variant> initialConstants(const startup::ApartmentState& apartment);

const Family& factoryMembers();
const Family& timeMembers();
const Family& encoderMembers();
const Family& arrayMembers();

// Applies the root object's member `single` to each element of the call's one argument, from index 0.
Variant eachElement(Call& call, const char* single);

}  // namespace zintaro
