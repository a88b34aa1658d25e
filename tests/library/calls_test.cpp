// The two roads into a member: by name and by slot.
#include <stdexcept>

#include "support/library_support.h"
#include "typelib/class_info.h"

using Calls = WithRecordingEngine;

namespace {

// The slot of a member, as a compiler would take it from the type library.
int slotOf(const Variant& object, const char* name, INVOKEKIND kind = INVOKE_FUNC) {
  // The search goes from the dispatch description to its dual counterpart, whose functions carry
  // the slot offsets. A property's get, put and putref share one identifier, so the kind has to
  // match too. The loop has no bound of its own: it ends when an index past the last function
  // gives an empty description, and the missing slot is then reported as a logic error.
  ComPtr<ITypeInfo> dispatch;
  check(object.pdispVal->GetTypeInfo(0, 0, dispatch.put()));
  const ComPtr<ITypeInfo> dual = dualOf(*dispatch);
  const DISPID id = memberId(*object.pdispVal, name);
  for (UINT i = 0;; ++i) {
    const FunctionDescription function(*dual, i);
    if (!function) throw std::logic_error(std::string("no slot for ") + name);
    // oVft is an offset in bytes, so it is divided by the size of a pointer: 56 becomes slot 7
    // where pointers take 8 bytes.
    if (function->memid == id && function->invkind == kind) return function->oVft / sizeof(void*);
  }
}

// The first name is the member and the others name arguments, so there must be at least one name.
// The values go in as DISPPARAMS wants them: those of the named arguments first, in the order of
// their names, then the positional ones from last to first.
HRESULT invokeWith(const Variant& object, std::vector<const wchar_t*> names, std::vector<Variant> reversed) {
  std::vector<DISPID> ids(names.size());
  const HRESULT found =
      object.pdispVal->GetIDsOfNames(IID_NULL, const_cast<wchar_t**>(names.data()), names.size(), 0, ids.data());
  // An unknown member or argument name ends the call here, so the caller sees the lookup's status
  // and Invoke never runs.
  if (FAILED(found)) return found;
  DISPPARAMS parameters{reversed.data(), ids.data() + 1, static_cast<UINT>(reversed.size()),
                        static_cast<UINT>(ids.size() - 1)};
  return object.pdispVal->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
}

}  // namespace

TEST_F(Calls, NamedArgumentsAndWrongCalls) {
  // S takes 30 and m takes 3, which leaves 2024 as the first positional argument. The parameters
  // not given get their defaults, 1, 0 and 0, and CHARTTIME shows that case does not matter.
  EXPECT_EQ(invokeWith(api, {L"CHARTTIME", L"S", L"m"}, {30_i2, 3_i2, 2024_i2}), S_OK);
  EXPECT_EQ(sent(), "chartTime(2024, 3, 1, 0, 0, 30)?");

  EXPECT_EQ(invokeWith(api, {L"chartTime9"}, {}), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(invokeWith(api, {L"chartTime", L"q"}, {1}), DISP_E_UNKNOWNNAME);
  // xySize takes exactly two arguments. In the call with an omitted value the count is right, but
  // the list is reversed, so it is the first parameter that is missing, and that is a different
  // error from a wrong count.
  EXPECT_EQ(invokeWith(api, {L"xySize"}, {1}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(invokeWith(api, {L"xySize"}, {1, 2, 3}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(invokeWith(api, {L"xySize"}, {1, omitted}), DISP_E_PARAMNOTOPTIONAL);
  // Both q above and w here are wrong names for their member, yet the codes differ: q is an
  // unknown name, w a parameter that was not found.
  EXPECT_EQ(invokeWith(api, {L"xySize", L"w"}, {1, 2}), DISP_E_PARAMNOTFOUND);
  EXPECT_EQ(errorOf([&] { api.assign("xySize", {1}); }), 438);
  // None of the refused calls may have reached the engine.
  EXPECT_EQ(sent(), "");
}

TEST_F(Calls, SlotsGiveWhatNamesGive) {
  Variant result, five = 5_i2, color = 0xFF112233, missing = omitted;
  // Slots 0 to 2 belong to IUnknown and 3 to 6 to IDispatch, so 7 is the first that is the
  // library's own.
  EXPECT_EQ(callSlot(api, 7, result.put()), S_OK);  // BottomLeft
  EXPECT_EQ(shown(result), "1");
  EXPECT_EQ(callSlot(api, slotOf(api, "NoValue", INVOKE_PROPERTYPUT), &five), S_OK);
  EXPECT_EQ(shown(api.call("NoValue")), "5");
  // Put and putref have the same name and differ in slot. After this one the member holds api
  // itself, and the assignment of 0 below replaces that object before the test goes on.
  EXPECT_EQ(callSlot(api, slotOf(api, "NoValue", INVOKE_PROPERTYPUTREF), &api), S_OK);
  EXPECT_TRUE(api.call("NoValue").isSameObject(api));
  api.assign("NoValue", {0});

  EXPECT_EQ(callSlot(api, slotOf(api, "StarShape"), &five, result.put()), S_OK);
  EXPECT_EQ(shown(result), "20493L");
  EXPECT_EQ(callSlot(api, slotOf(api, "NColor"), &color, result.put()), S_OK);
  // Two texts run together here: the result, 0x332211, with the order of the bytes turned round,
  // and then the argument as it reads after the call, 0x112233, without the FF that it started
  // with.
  EXPECT_EQ(shown(result) + shown(color), "0x3322110x112233");
  // Defaults are the compiler's business on this road.
  EXPECT_EQ(callSlot(api, slotOf(api, "softLighting"), &five, &missing, result.put()), S_OK);
  EXPECT_EQ(sent(), "softLighting(5, missing)?");
  // A null pointer for an argument is refused, unlike a pointer to a missing value, which is
  // passed on above.
  EXPECT_EQ(callSlot(api, slotOf(api, "StarShape"), nullptr, result.put()), E_POINTER);
}

TEST_F(Calls, AnEngineErrorArrivesUnchangedOnBothRoads) {
  constexpr HRESULT status = 0x80041234;
  answers["getVersion"] = [](const Arguments&) -> Variant { throw Error(status, L"there", L"why"); };
  try {
    api.call("getVersion");
    FAIL();
  } catch (const Error& error) {
    EXPECT_EQ(error.status, status);
    EXPECT_EQ(error.source + L" " + error.description, L"there why");
  }

  // A slot can return only the status, so the source and the description travel in the thread's
  // error object. GetErrorInfo also clears that object, which is why it is read once and right
  // after the call.
  Variant result;
  EXPECT_EQ(callSlot(api, slotOf(api, "getVersion"), &result), status);
  ComPtr<IErrorInfo> info;
  ASSERT_EQ(GetErrorInfo(0, info.put()), S_OK);
  Bstr source, description;
  info->GetSource(source.put()), info->GetDescription(description.put());
  EXPECT_EQ(source.view(), L"there");
  EXPECT_EQ(description.view(), L"why");
  // COM clients ask this before they rely on the error object, so a refusal here would cost them
  // the source and the description.
  EXPECT_EQ(api.object().as<ISupportErrorInfo>()->InterfaceSupportsErrorInfo(
                parseGuid("565E7BCA-3A84-46E7-93BB-CA4BF8628A56")),
            S_OK);
}

TEST_F(Calls, AnArrayReachesTheEngineWithoutBeingCopied) {
  const Variant data = arrayOf({1, 2});
  const SAFEARRAY* received = nullptr;
  // The comma stores the pointer and then returns Empty as the engine's answer. Comparing
  // descriptors below, not contents, is what shows that there was no copy: a copy would have equal
  // elements at another address.
  answers["flatBorder"] = [&](const Arguments& values) { return received = values.asPassed(1).parray, Variant(); };
  api.call("flatBorder", {byReference(data)});
  EXPECT_EQ(received, data.parray);
}

// A call converts one argument to its declared type at most.
TEST(Declarations, AMemberWithTwoTypedParametersIsRefused) {
  // Building the ClassInfo is the whole check: a declaration that breaks a rule throws from the
  // constructor, so nothing has to be called.
  const auto declare = [](const zintaro::Member& member) {
    zintaro::ClassInfo(zintaro::ClassDeclaration{
        {"Sample", "11111111-2222-3333-4444-555555555555", "11111111-2222-3333-4444-555555555556", {}},
        "A class.",
        nullptr,
        {zintaro::Run{{&member}}}});
  };
  // Only "a" has a declared type here. A second parameter without one is allowed, so the rule
  // counts typed parameters and not parameters.
  const zintaro::Member one = zintaro::procedure("one", {zintaro::typed(VT_BSTR, "a"), "b"}, "Takes a text.");
  EXPECT_NO_THROW(declare(one));
  const zintaro::Member two =
      zintaro::procedure("two", {zintaro::typed(VT_BSTR, "a"), zintaro::typed(VT_I4, "b")}, "Takes two.");
  try {
    declare(two);
    FAIL() << "declared";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Sample.two has more than one typed parameter");
  }
}

// Interfaces that hosts call directly, and may call with null pointers.
TEST_F(Calls, NullPointersAreRefused) {
  const auto list = make<LateBoundObject>();
  list->setElements({1, 2, 3});
  // _NewEnum gives a bare IUnknown, as For Each expects, so the enumerator interface has to be
  // queried for.
  const Variant enumerator = Variant(list).call("_NewEnum");
  ASSERT_EQ(enumerator.vt, VT_UNKNOWN);
  const ComPtr<IEnumVARIANT> elements = ComPtr<IUnknown>(enumerator.punkVal).as<IEnumVARIANT>();
  Variant first[2];
  // Starts at a number that a list of three elements cannot give, so that the 2 expected below
  // must have been written by Next.
  ULONG fetched = 9;
  EXPECT_EQ(elements->Next(1, nullptr, &fetched), E_POINTER);
  EXPECT_EQ(elements->Next(2, first[0].put(), nullptr), E_POINTER) << "the count is left out only for one";
  EXPECT_EQ(elements->Clone(nullptr), E_POINTER);
  // The refused calls before this one must not have moved the enumerator: this takes element 1,
  // and the next call then finds 2 and 3. If a refused call had advanced it, fewer than two would
  // be left.
  EXPECT_EQ(elements->Next(1, first[0].put(), nullptr), S_OK);
  EXPECT_EQ(elements->Next(2, first[0].put(), &fetched), S_OK);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(shown(first[0]) + shown(first[1]), "2L3L") << "after the first";
  EXPECT_EQ(elements->Next(0, nullptr, nullptr), S_OK);

  wchar_t name[] = L"ptr";
  // The array starts with a null name, while names + 1 points to a good one. So each call below
  // has just one thing wrong with it.
  wchar_t* names[] = {nullptr, name};
  DISPID ids[2];
  for (IDispatch* object : {static_cast<IDispatch*>(list.get()), api.pdispVal}) {
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, ids), E_INVALIDARG);
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names + 1, 1, 0, nullptr), E_INVALIDARG);
    // Claims one argument but has no array to read it from.
    DISPPARAMS noArray{nullptr, nullptr, 1, 0};
    EXPECT_EQ(object->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &noArray, nullptr, nullptr, nullptr), E_INVALIDARG);
  }
}

TEST_F(Calls, DispatchIdentifiersAreFixed) {
  // A client that binds early keeps these numbers in its own binary, so a member that is added or
  // moved must not change them. Here the constants start with 0x4003 and the methods with 0x6003,
  // and the low half tells the members apart.
  EXPECT_EQ(memberId(*api.pdispVal, "BottomLeft"), 0x40030001);
  EXPECT_EQ(memberId(*api.pdispVal, "TopLeft2"), 0x40030058);
  EXPECT_EQ(memberId(*api.pdispVal, "getVersion"), 0x60030001);
  // After the factories of PieChart, XYChart and PolarChart, and of DrawArea, ArrayMath and RanTable.
  EXPECT_EQ(memberId(*api.pdispVal, "MultiChart"), 0x6003000B);
  EXPECT_EQ(memberId(*api.pdispVal, "DBTable"), 0x6003000F);
}

using Slots = WithRealEngine;

// A compiled client reads every constant, and converts dates, through the slots, with what a script gets by name.
TEST_F(Slots, ConstantsAndDatesAreTheSameThroughTheSlots) {
  ComPtr<ITypeInfo> dispatch;
  check(api.pdispVal->GetTypeInfo(0, 0, dispatch.put()));
  const ComPtr<ITypeInfo> dual = dualOf(*dispatch);
  int constants = 0;
  // Walks the whole dual interface, and an empty description marks its end. The total checked
  // afterwards guards against a loop that ends early or matches nothing, which would otherwise
  // pass without comparing anything.
  for (UINT i = 0;; ++i) {
    const FunctionDescription function(*dual, i);
    if (!function) break;
    if (function->invkind == INVOKE_PROPERTYGET) {
      Bstr name;
      UINT count;
      check(dual->GetNames(function->memid, name.put(), 1, &count));
      Variant viaSlot;
      EXPECT_EQ(callSlot(api, function->oVft / sizeof(void*), viaSlot.put()), S_OK);
      EXPECT_EQ(shown(viaSlot), shown(api.call(narrow(name.view()).c_str()))) << narrow(name.view());
      ++constants;
    }
  }
  EXPECT_EQ(constants, 187);

  // Through the slot every parameter needs a value, so minute and second are passed as omitted. By
  // name they are simply left out, and both must give the same time.
  Variant year = 2024_i2, month = 3_i2, day = 5_i2, hour = 10_i2, minute = omitted, second = omitted, time, date;
  EXPECT_EQ(callSlot(api, slotOf(api, "chartTime"), &year, &month, &day, &hour, &minute, &second, time.put()), S_OK);
  EXPECT_EQ(shown(time), shown(api.call("chartTime", {2024_i2, 3_i2, 5_i2, 10_i2})));
  EXPECT_EQ(callSlot(api, slotOf(api, "NTime"), &time, date.put()), S_OK);
  EXPECT_EQ(date.vt, VT_DATE);
  // Day 45356 of the OLE calendar is 5 March 2024, and ten hours are 10/24 of a day. The divisor
  // has to be 24.0, as whole numbers would give 0.
  EXPECT_EQ(static_cast<VARIANT&>(date).date, 45356 + 10 / 24.0);
  // Back from the date to the chart time, which must be the one that the first conversion started
  // from.
  Variant back;
  EXPECT_EQ(callSlot(api, slotOf(api, "CTime"), &date, back.put()), S_OK);
  EXPECT_EQ(shown(back), shown(time));
}
