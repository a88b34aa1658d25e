// The registered DLL's type library and resources, read back, against the declarations; and those against the engine.
#include <set>

#include "api/root.h"
#include "engine.h"
#include "server/catalog.h"
#include "support/library_support.h"
#include "xy/xy.h"

using namespace zintaro;
using TypeLibrary = WithRealEngine;

namespace {

// MEMBERID_NIL asks for the name of the type itself and not of one of its members.
std::string nameOf(const ComPtr<ITypeInfo>& type) {
  Bstr name;
  check(type->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr));
  return narrow(name.view());
}

// The temporary lives until the end of the full expression, long enough for the flags to be copied
// out.
WORD flagsOf(const ComPtr<ITypeInfo>& type) { return TypeAttributes(*type)->wTypeFlags; }

}  // namespace

TEST_F(TypeLibrary, DescribesEverySlotWithItsTypedDefaults) {
  for (ClassRef declared : allClasses()) {
    const ClassInfo& info = declared();
    const ComPtr<ITypeInfo> dispatch = registeredType(info.interfaceId());
    EXPECT_EQ(nameOf(dispatch), std::string("_") + info.name());
    // The dual view is needed because its functions carry the vtable offsets compared below.
    const ComPtr<ITypeInfo> dual = dualOf(*dispatch);
    // 0x1000 + 0x100 + 0x80 + 0x40 + 0x10, in the order of the message.
    EXPECT_EQ(flagsOf(dual), 0x11D0) << "dispatchable, automation, non-extensible, dual, hidden";

    UINT index = 0;
    for (const Slot& slot : info.slots()) {
      SCOPED_TRACE(std::string(info.name()) + "." + slot.member->name);
      const FunctionDescription function(*dual, index);
      // Stops the test before a missing description is read through.
      ASSERT_TRUE(function);
      EXPECT_EQ(function->memid, slot.id);
      // IUnknown takes three vtable slots and IDispatch four, so the first method is slot 7, at
      // byte 56 in a 64-bit process. The index moves on here, after its last use for this slot.
      EXPECT_EQ(function->oVft, (7 + index++) * sizeof(void*));
      ASSERT_EQ(function->cParams, slot.pointerCount());
      for (size_t i = 0; i < slot.parameters.size(); ++i) {
        const PARAMDESC& parameter = function->lprgelemdescParam[i].paramdesc;
        // 0x03 is in and out, and 0x10 adds optional. The mask leaves out the has-default bit,
        // 0x20, which is tested on its own next.
        EXPECT_EQ(parameter.wParamFlags & 0x1F, slot.parameters[i].isOptional ? 0x13 : 0x03);
        const bool hasDefault = parameter.wParamFlags & PARAMFLAG_FHASDEFAULT;
        // The default may be read only when its flag is set. Without one, the declaration must
        // hold the missing value.
        EXPECT_EQ(hasDefault ? shown(parameter.pparamdescex->varDefaultValue) : "missing", shown(slot.defaults[i]));
      }
      EXPECT_TRUE(std::string_view(slot.member->meaning).ends_with('.'));
    }
  }
}

TEST_F(TypeLibrary, KeepsOlderInterfacesAndCreatesOnlyTheRoot) {
  const HMODULE module = GetModuleHandleW(L"ruvidovo.dll");
  for (ClassRef declared : allClasses()) {
    const ClassInfo& info = declared();
    const std::vector<GUID>& ids = info.interfaceIds();
    // The last id is the current interface. Those before it are numbered from the oldest, as in
    // API___v0.
    for (size_t i = 0; i + 1 < ids.size(); ++i)
      EXPECT_EQ(nameOf(registeredType(ids[i])), info.name() + ("___v" + std::to_string(i)));

    const HRSRC resource = FindResourceA(module, (std::string("_IID_") + info.name()).c_str(), MAKEINTRESOURCEA(10));
    // The resource starts with its length in bytes, followed by the ids at 16 bytes each: three
    // interfaces would give 48.
    const auto* list = static_cast<const DWORD*>(LockResource(LoadResource(module, resource)));
    ASSERT_TRUE(list) << info.name();
    // Must hold before the memcmp, which takes its length from the resource and would otherwise
    // read past the ids.
    ASSERT_EQ(list[0], ids.size() * 16);
    EXPECT_EQ(std::memcmp(list + 1, ids.data(), list[0]), 0);

    // Creating the object and the type library's can-create flag must agree: both work for the
    // root and for no other class.
    const bool isRoot = std::string_view(info.name()) == "API";
    ComPtr<IUnknown> created;
    EXPECT_EQ(
        SUCCEEDED(CoCreateInstance(info.classId(), nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, created.putVoid())),
        isRoot);
    EXPECT_EQ((flagsOf(registeredType(info.classId())) & TYPEFLAG_FCANCREATE) != 0, isRoot);
  }
  for (const GUID& id : allClasses()[0]().interfaceIds()) {
    ComPtr<IDispatch> older;
    EXPECT_EQ(api.pdispVal->QueryInterface(id, older.putVoid()), S_OK);
    // Older interfaces are answered with the very same pointer, so a client built against one of
    // them uses the current vtable.
    EXPECT_EQ(older.get(), api.pdispVal);
  }
}

TEST(Requests, TheEngineAnswersExactlyThoseThatTheLibrarySends) {
  std::set<std::string> sent;
  for (ClassRef info : allClasses()) {
    for (const Slot& slot : info().slots()) sent.insert(slot.member->requests.begin(), slot.member->requests.end());
    // Classes without a destroy request return null, which must not reach the std::string built by
    // insert.
    if (info().destroyRequest()) sent.insert(info().destroyRequest());
  }
  const auto& answered = vizire::requestTable().requests();
  // Compared in both directions, so a request renamed on one side shows up twice, once under each
  // name.
  for (const std::string& name : sent) EXPECT_TRUE(answered.contains(name)) << "the engine does not answer " << name;
  for (const auto& [name, request] : answered) EXPECT_TRUE(sent.contains(name)) << "the library never sends " << name;
}

TEST(Requests, APlainForwarderAndItsRequestHaveTheSameParameters) {
  const auto& answered = vizire::requestTable().requests();
  for (ClassRef info : allClasses()) {
    for (const Slot& slot : info().slots()) {
      const Member& member = *slot.member;
      // Members with a handler build their arguments themselves, so their counts may differ. A
      // request the engine lacks is left to the test above.
      if (member.handler || member.requests.empty() || !answered.contains(member.requests[0])) continue;
      const vizire::Texts& taken = answered.at(member.requests[0]).parameters;
      // The library supplies the handle itself, so a leading one is not counted: a request with
      // six parameters, handle first, matches a member with five.
      const size_t count = taken.size() - (!taken.empty() && taken[0] == "handle");
      // Outside BaseChart itself, halfColor has no parameter.
      if (member.requests[0] == "BaseChart.halfColor") continue;
      EXPECT_EQ(count, member.parameters.size()) << member.requests[0];
    }
  }
}

TEST(Requests, EveryXyLayerRepeatsAllTheLayerMembers) {
  for (ClassRef info : allClasses()) {
    const auto& slots = info().slots();
    // A class counts as a layer as soon as one of its members sends a request that starts with
    // "Layer.".
    const bool isLayer = std::any_of(slots.begin(), slots.end(), [](const Slot& slot) {
      return !slot.member->requests.empty() && slot.member->requests[0].starts_with("Layer.");
    });
    if (!isLayer) continue;
    for (const Member& member : layerMembers().members())
      EXPECT_FALSE(info().find(std::string_view(member.name)).empty()) << info().name() << " lacks " << member.name;
  }
}

TEST_F(TypeLibrary, NumbersTheChartsProceduresInTheOrderTheyCameIn) {
  const ComPtr<ITypeInfo> chart = registeredType(xyChartClass().interfaceId());
  // Compiled clients keep these numbers instead of the names, so a member inserted in the middle
  // would shift the later ones and make such clients call the wrong procedure.
  const std::pair<const wchar_t*, DISPID> pinned[] = {
      {L"Init", 0x60030000},    {L"yAxis", 0x60030002},   {L"addInterLineLayer", 0x6003001c},
      {L"setSize", 0x6003001d}, {L"addAxis", 0x60030047}, {L"ptr", 0x40030001}};
  for (auto [name, id] : pinned) {
    // GetIDsOfNames takes pointers to non-const text, hence the cast.
    wchar_t* names[] = {const_cast<wchar_t*>(name)};
    DISPID found = 0;
    ASSERT_EQ(chart->GetIDsOfNames(names, 1, &found), S_OK);
    EXPECT_EQ(found, id) << narrow(name);
  }
  const ComPtr<ITypeInfo> rootType = registeredType(rootClass().interfaceId());
  wchar_t* version[] = {const_cast<wchar_t*>(L"getVersion")};
  DISPID found = 0;
  ASSERT_EQ(rootType->GetIDsOfNames(version, 1, &found), S_OK);
  EXPECT_EQ(found, 0x60030001);
}

TEST(Classes, SixtyOneWithTheirOlderInterfaces) {
  size_t older = 0;
  // One less than the number of ids, since the last is the current interface.
  for (ClassRef info : allClasses()) older += info().interfaceIds().size() - 1;
  EXPECT_EQ(allClasses().size(), 61u);
  EXPECT_EQ(older, 187u) << "aliases of older interface versions";
}
