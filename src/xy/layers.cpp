// The kinds of layer: bars, lines, areas, symbols and steps.
#include "xy/xy.h"

namespace zintaro {
namespace {

const ClassInfo& layerKind(const char* name, const char* meaning, const char* classId, const char* interfaceId,
                           std::vector<const char*> older) {
  return *new ClassInfo({
      .identity = {name, classId, interfaceId, std::move(older)},
      .meaning = meaning,
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), layerMembers().all()},
  });
}

}  // namespace

const ClassInfo& barLayerClass() {
  static const ClassInfo& info = layerKind(
      "BarLayer", "A layer of bars.", "20F153D4-5831-47F5-B7D6-164F29224891", "07180EB4-70F1-4F2A-94B6-51383DA2BCB2",
      {"7B187AB6-3D36-4768-8C39-D093BD4F7C94", "0B78C13B-4996-4D63-849C-0D32A7E34B8E",
       "E09D49CF-8112-4E57-9CF4-2C6025580222", "745BF7DC-79B7-43CF-98D1-88B59A1F98D8"});
  return info;
}

const ClassInfo& lineLayerClass() {
  static const ClassInfo& info =
      layerKind("LineLayer", "A layer of lines through the points.", "434F4724-6CF9-4234-B3A0-D655C120EECE",
                "7191A267-338A-4016-8749-54AEBE3F47D6",
                {"3FA80671-E162-4C79-A8D2-20A194ABAD16", "53190AE6-49FC-4A5B-B1A9-86B6308BAEB1",
                 "98CAA6C9-DCD3-4F63-8C85-103F7A39B02A", "48B65663-96E2-43FA-A68C-AC60482DC8A9"});
  return info;
}

const ClassInfo& areaLayerClass() {
  static const ClassInfo& info =
      layerKind("AreaLayer", "A layer of filled areas.", "A0901E66-D885-463C-8F52-227763A737F5",
                "B89560D4-DFEE-4461-81B9-D087A68F62CC",
                {"AA00CAB8-8C2C-4DEE-89B3-3F17EA785E53", "9CBC48F2-73DD-419B-A255-55C72651628C"});
  return info;
}

const ClassInfo& scatterLayerClass() {
  static const ClassInfo& info =
      layerKind("ScatterLayer", "A layer of symbols at x and y positions.", "C31C7ADA-5B14-495A-9298-AC49BA9C4F48",
                "B90DCB3E-01E0-48B1-9C98-96F051BB492C",
                {"6ADCD45F-67A8-434D-B648-F1644FE0520D", "2E96398E-01D6-4F41-9763-8A5A3B9AF7F7"});
  return info;
}

const ClassInfo& stepLineLayerClass() {
  static const ClassInfo& info =
      layerKind("StepLineLayer", "A layer of lines that go in steps.", "B327D51C-315B-403D-B333-59B48754CA07",
                "94880558-8FEE-49CE-8385-AE75062AEAC2",
                {"9F3ABE05-5BE4-4B4F-8E05-31B48F6311C5", "EA2F875B-0EB1-40F4-B9C4-36194D510D6F"});
  return info;
}

}  // namespace zintaro
