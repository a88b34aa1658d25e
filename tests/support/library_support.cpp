/*
 * Gives the library's tests a COM apartment, and an engine that writes down what it is asked in
 * place of drawing. WithRecordingEngine registers a class factory for the engine's class, and each
 * engine made through it adds its calls to one shared log. The log is text made by shown, so
 * expectRequests can compare a call's requests with a plain string. The base's constructor must
 * have started COM before the factory is registered, and the factory is revoked before the
 * apartment ends.
 */
#include "support/library_support.h"

#include <cstdio>

#include "automation/server.h"

std::string shown(const VARIANT& passed) {
  if (passed.vt & VT_BYREF) return "&" + shown(dereferenced(passed));
  const Variant& value = Variant::view(passed);
  char text[40];
  if (value.isArray()) {
    std::string list;
    value.forEach([&](const Variant& element) { return list += (list.empty() ? "" : ", ") + shown(element), true; });
    return "[" + list + "]";
  }
  switch (value.vt) {
    case VT_EMPTY: return "Empty";
    case VT_NULL: return "Null";
    case VT_ERROR: return "missing";
    // VARIANT_TRUE is -1, so a Boolean that holds 1 shows as bad.
    case VT_BOOL: return value.boolVal == VARIANT_TRUE ? "True" : value.boolVal ? "a bad Boolean" : "False";
    case VT_I2: return std::to_string(value.iVal);
    case VT_I4:
      // The half shifts the test to fit the uneven 16-bit range: -32768 and 32767 both give
      // 32767.5 and stay decimal, while 32768 gives 32768.5 and shows as 0x8000L.
      return std::snprintf(text, sizeof text, std::abs(value.lVal + 0.5) > 0x8000 ? "0x%lX" : "%ldL", value.lVal), text;
    case VT_R8:
      // The format drops a zero fraction, so 5 prints as "5" and gets ".0" to tell it from an
      // integer. Text with a point or an exponent stays as it is.
      return std::snprintf(text, sizeof text, "%.12g", value.dblVal),
             text + std::string(std::strpbrk(text, ".e") ? "" : ".0");
    case VT_BSTR: return '"' + narrow(value.toText()) + '"';
    case VT_DISPATCH: return value.pdispVal ? "object" : "Nothing";
    default: return "type " + std::to_string(value.vt);
  }
}

Variant arrayOf(Values elements) {
  std::vector<Variant> copies;
  for (const Lent& element : elements) copies.push_back(element.get());
  return Variant::array(std::move(copies));
}

int errorOf(const std::function<void()>& action) {
  try {
    action();
    return 0;
  } catch (const Error& error) {
    // Errors of the control facility carry the script's number in their low 16 bits: 0x800A000D
    // gives 13. Others keep their whole status.
    return HRESULT_FACILITY(error.status) == FACILITY_CONTROL ? HRESULT_CODE(error.status) : error.status;
  }
}

// The static pointer is set on the first call and never released, so later calls share one loaded
// library.
ComPtr<ITypeInfo> registeredType(const GUID& id) {
  // Its identity, which compiled clients hold. Loading it reads the whole file again each time.
  static ITypeLib* const library = [] {
    ITypeLib* loaded;
    check(LoadRegTypeLib(parseGuid("51719146-2FFF-447E-8BF7-48B5CAE3FA4F"), 2, 7, 1033, &loaded));
    return loaded;
  }();
  ComPtr<ITypeInfo> type;
  check(library->GetTypeInfoOfGuid(id, type.put()));
  return type;
}

ComPtr<ITypeInfo> dualOf(ITypeInfo& dispatch) {
  HREFTYPE reference;
  ComPtr<ITypeInfo> dual;
  // The index -1 asks a dual dispatch interface for its other half, the one with the slots.
  check(dispatch.GetRefTypeOfImplType(-1, &reference));
  check(dispatch.GetRefTypeInfo(reference, dual.put()));
  return dual;
}

WithRealEngine::WithRealEngine() { check(CoInitialize(nullptr)); }
WithRealEngine::~WithRealEngine() { CoUninitialize(); }

WithRecordingEngine::WithRecordingEngine() {
  CLSID engine;
  check(CLSIDFromProgID(L"Vizire.Zintaro", &engine));
  const auto factory = classFactory([this] { return makeEngine(); });
  check(CoRegisterClassObject(engine, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration_));
}

// The apartment holds an engine that counts into this object, so it ends here and the base gets a new one to end.
WithRecordingEngine::~WithRecordingEngine() {
  CoRevokeClassObject(registration_);
  CoUninitialize();
  // Read only after the apartment has ended, since until then COM may still hold engines.
  EXPECT_EQ(enginesAlive, 0) << "something outlived its apartment";
  CoInitialize(nullptr);
}

Variant WithRecordingEngine::makeEngine() {
  ++enginesMade, ++enginesAlive;
  // A shared_ptr runs its deleter even for a null pointer. The engine's member keeps a copy, so
  // the count falls when the last holder of that member goes.
  const std::shared_ptr<void> lifetime(nullptr, [this](void*) { --enginesAlive; });
  const auto engine = make<LateBoundObject>();
  engine->addMember("callMethod", [this, lifetime](const Arguments& arguments, Variant* result) {
    const std::string name = narrow(arguments[0].toText());
    log_ += (log_.empty() ? "" : "; ") + name + "(";
    for (size_t i = 1; i < arguments.size(); ++i) log_ += (i > 1 ? ", " : "") + shown(arguments.asPassed(i));
    log_ += result ? ")?" : ")";
    const auto answer = answers.find(name);
    if (answer != answers.end()) {
      // A set answer runs even if the caller wants no result, so it can also act or raise an
      // error.
      const Variant value = answer->second(arguments);
      if (result) *result = value;
    } else if (result) {
      *result = L"h" + std::to_wstring(++handles_);
    }
  });
  return engine;
}

std::string WithRecordingEngine::sent() { return std::exchange(log_, {}); }

void WithRecordingEngine::expectRequests(const Variant& object, const std::vector<Case>& cases) {
  std::string handle;
  // An object without `ptr` raises an error that is dropped here; the handle then stays empty and
  // the replacement below is skipped.
  errorOf([&] { handle = "&" + shown(object.call("ptr")); });
  for (const Case& test : cases) {
    // Drops what `ptr` or earlier calls have logged, so each case sees its own requests alone.
    sent();
    Variant result;
    const std::vector<VARIANT> arguments(test.arguments.begin(), test.arguments.end());
    const int error = errorOf([&] { result = object.call(test.member, arguments); });
    std::string requests = sent();
    for (size_t at; !handle.empty() && (at = requests.find(handle)) != std::string::npos;)
      requests.replace(at, handle.size(), "h");
    if (error) requests += "error " + std::to_string(error);
    EXPECT_EQ(requests, test.requests) << test.member;
  }
}
