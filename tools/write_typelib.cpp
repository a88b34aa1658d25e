// Writes the type library, and the resource script with each class's interface identifiers, from the declarations.
//   write_typelib 32|64 LIBRARY.tlb INTERFACES.rc
#include <ocidl.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "server/catalog.h"

using namespace zintaro;

namespace {

// Wine's ICreateTypeLib2 cannot store a double or True as a default. It is given a placeholder string instead, and
// the string's record in the saved file (type, length, eight characters) is overwritten with the real one.
class Placeholders {
 public:
  // False takes this path as well as True; a default of another type goes to the library as it is.
  static bool neededFor(const Variant& value) { return value.vt == VT_R8 || value.vt == VT_BOOL; }

  // Returns the string to store in place of value and remembers, under that string, the bytes that
  // replaceIn later writes over it. The record begins with the two bytes of the real type and
  // continues with eight bytes for a double or four for a Boolean.
  Variant standIn(const Variant& value) {
    std::string record(reinterpret_cast<const char*>(&value.vt), 2);
    // The cast to 16 bits stops sign extension: True is -1, so it becomes 0000FFFF here and not
    // FFFFFFFF.
    const std::uint32_t boolean = static_cast<std::uint16_t>(value.boolVal);
    if (value.vt == VT_R8) record.append(reinterpret_cast<const char*>(&value.dblVal), 8);
    if (value.vt == VT_BOOL) record.append(reinterpret_cast<const char*>(&boolean), 4);
    // Counting from 100000 keeps each text at eight characters, and the growing map makes each one
    // new: the first is @@100000, the next @@100001.
    const std::string text = "@@" + std::to_string(100000 + records_.size());
    records_[text] = record;
    return text.c_str();
  }

  // Works on the saved file, so it must follow SaveAllChanges. The file is rewritten only after
  // every placeholder was found; if one is missing, the exception leaves the file as it was saved.
  void replaceIn(const std::filesystem::path& path) const {
    std::ifstream input(path, std::ios::binary);
    std::string file(std::istreambuf_iterator<char>(input), {});
    input.close();
    for (const auto& [text, record] : records_) {
      const size_t position = file.find(text);
      if (position == std::string::npos) throw std::logic_error("a default is not in the saved file");
      // The type (two bytes) and the length (four) stand before the characters, hence the 6. A
      // double's ten bytes cover both and the first four characters; a Boolean's six end just
      // before the characters. As many bytes go in as come out, so nothing else in the file moves.
      file.replace(position - 6, record.size(), record);
    }
    std::ofstream(path, std::ios::binary) << file;
  }

 private:
  std::map<std::string, std::string> records_;
};

class Writer {
 public:
  Writer(SYSKIND system, const wchar_t* path) : path_(path) {
    check(CreateTypeLib2(system, path, library_.put()));
    check(library_->SetName(text("Zintaro")));
    check(library_->SetDocString(text("Zintaro charting library")));
    check(library_->SetGuid(parseGuid(libraryId)));
    check(library_->SetVersion(libraryMajorVersion, libraryMinorVersion));
    check(library_->SetLcid(libraryLocale));

    ComPtr<ITypeLib> standard;
    check(LoadTypeLib(L"stdole2.tlb", standard.put()));
    check(standard->GetTypeInfoOfGuid(IID_IDispatch, dispatch_.put()));
    check(standard->GetTypeInfoOfGuid(IID_IPicture, picture_.put()));
  }

  void write() {
    // Members refer to each other's interfaces, so all are named first.
    for (ClassRef info : allClasses()) declareInterface(info());
    for (ClassRef info : allClasses()) addMembers(info());
    // Only the first class of the catalogue is marked as creatable; scripts get the others through
    // its members.
    for (ClassRef info : allClasses()) addClassAndAliases(info(), info == allClasses().front());
    check(library_->SaveAllChanges());
    placeholders_.replaceIn(path_);
  }

 private:
  // The type library calls take mutable, null-terminated wide strings. The pointer stays valid as
  // long as the Writer, because texts_ keeps the string.
  wchar_t* text(const std::string& utf8) { return texts_.emplace_back(widen(utf8)).data(); }

  ComPtr<ICreateTypeInfo> addType(const std::string& name, TYPEKIND kind, const GUID& id, UINT flags) {
    ComPtr<ICreateTypeInfo> type;
    check(library_->CreateTypeInfo(text(name), kind, type.put()));
    check(type->SetGuid(id));
    check(type->SetTypeFlags(flags));
    return type;
  }

  // A reference handle has meaning only inside the type description that made it, so one is
  // requested for each type that mentions the target and is never shared between types.
  static HREFTYPE referTo(const ComPtr<ITypeInfo>& target, ICreateTypeInfo& from) {
    HREFTYPE reference = 0;
    check(from.AddRefTypeInfo(target.get(), &reference));
    return reference;
  }

  // `user` names what refers to the class, which must be one of the catalogue's.
  ComPtr<ITypeInfo> interfaceOf(const ClassInfo& info, const std::string& user) {
    const auto found = interfaces_.find(&info);
    if (found == interfaces_.end()) {
      throw std::logic_error(user + " gives a " + info.name() +
                             ", a class missing from allClasses() (server/catalog.cpp)");
    }
    // The object being built also answers as ITypeInfo, so other types can refer to it before its
    // members are added.
    return found->second.as<ITypeInfo>();
  }

  void declareInterface(const ClassInfo& info) {
    const UINT flags =
        TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FHIDDEN;
    // The underscore leaves the plain name free for the coclass that addClassAndAliases adds to
    // the same library.
    const auto type = addType(std::string("_") + info.name(), TKIND_INTERFACE, info.interfaceId(), flags);
    check(type->AddImplType(0, referTo(dispatch_, *type)));
    interfaces_[&info] = type;
  }

  // The descriptor holds the address of its target, so the target is stored in types_ and not on
  // the stack.
  TYPEDESC pointerTo(TYPEDESC target) { return {{.lptdesc = &types_.emplace_back(target)}, VT_PTR}; }
  static TYPEDESC plain(VARTYPE type) { return {{}, type}; }
  static TYPEDESC userDefined(HREFTYPE reference) { return {{.hreftype = reference}, VT_USERDEFINED}; }

  // Gives the type before the pointer that addMember puts round it: a member returning an object
  // of class X yields _X* here and _X** in the signature. An object in a Variant takes the default
  // branch, and Result::Nothing is not passed in.
  TYPEDESC resultType(const Slot& slot, ICreateTypeInfo& type) {
    switch (slot.result) {
      case Result::Boolean: return plain(VT_BOOL);
      case Result::Object: {
        const ComPtr<ITypeInfo> result = interfaceOf(slot.member->resultClass(), slot.member->name);
        return pointerTo(userDefined(referTo(result, type)));
      }
      case Result::Picture: return pointerTo(userDefined(referTo(picture_, type)));
      default: return plain(VT_VARIANT);
    }
  }

  // Describes one slot as a function that returns an HRESULT and passes its result through a last,
  // extra parameter. The parameters and that result together must fit in maxArguments. The local
  // arrays must live until AddFuncDesc returns, since the description points into them.
  void addMember(ICreateTypeInfo& type, UINT index, const Slot& slot) {
    // Indexed by MemberKind, so the order must stay method, get, let, set.
    constexpr INVOKEKIND kinds[] = {INVOKE_FUNC, INVOKE_PROPERTYGET, INVOKE_PROPERTYPUT, INVOKE_PROPERTYPUTREF};
    ELEMDESC elements[maxArguments] = {};
    PARAMDESCEX defaults[maxArguments] = {};
    Variant values[maxArguments];
    // The member's own name comes first, then those of its parameters.
    std::vector<wchar_t*> names = {text(slot.member->name)};
    SHORT optionalCount = 0;

    for (size_t i = 0; i < slot.parameters.size(); ++i) {
      const Parameter& parameter = slot.parameters[i];
      PARAMDESC& description = elements[i].paramdesc;
      elements[i].tdesc = pointerTo(plain(parameter.type));
      description.wParamFlags = PARAMFLAG_FIN | PARAMFLAG_FOUT | (parameter.isOptional ? PARAMFLAG_FOPT : 0);
      optionalCount += parameter.isOptional;
      if (const Variant& value = slot.defaults[i]; !value.isMissing()) {
        values[i] = Placeholders::neededFor(value) ? placeholders_.standIn(value) : value;
        defaults[i] = {sizeof(PARAMDESCEX), values[i]};
        // This replaces the whole description, so the flags set above are carried over. An
        // optional parameter without a default keeps a null pointer and lacks
        // PARAMFLAG_FHASDEFAULT.
        description = {&defaults[i], static_cast<USHORT>(description.wParamFlags | PARAMFLAG_FHASDEFAULT)};
      }
      // The value assigned to a property has no name.
      if (slot.kind == MemberKind::Method) names.push_back(text(parameter.name));
    }
    if (slot.result != Result::Nothing) {
      elements[slot.parameters.size()] = {pointerTo(resultType(slot, type)),
                                          {.paramdesc = {nullptr, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}};
    }

    FUNCDESC function{};
    function.memid = slot.id;
    function.funckind = FUNC_PUREVIRTUAL;
    function.invkind = kinds[static_cast<int>(slot.kind)];
    function.callconv = CC_STDCALL;
    function.cParams = static_cast<SHORT>(slot.pointerCount());
    function.cParamsOpt = optionalCount;
    function.lprgelemdescParam = elements;
    function.elemdescFunc.tdesc = plain(VT_HRESULT);
    check(type.AddFuncDesc(index, &function));
    check(type.SetFuncAndParamNames(index, names.data(), static_cast<UINT>(names.size())));
    check(type.SetFuncDocString(index, text(slot.member->meaning)));
  }

  void addMembers(const ClassInfo& info) {
    ICreateTypeInfo& type = *interfaces_.at(&info);  // each of the catalogue's was declared
    UINT index = 0;
    // The order of the slots becomes the order in the vtable, after the seven entries of IUnknown
    // and IDispatch: index 0 is slot 7.
    for (const Slot& slot : info.slots()) addMember(type, index++, slot);
    check(type.LayOut());
  }

  void addClassAndAliases(const ClassInfo& info, bool creatable) {
    const auto coclass = addType(info.name(), TKIND_COCLASS, info.classId(), creatable ? TYPEFLAG_FCANCREATE : 0);
    check(coclass->SetDocString(text(info.meaning())));
    check(coclass->AddImplType(0, referTo(interfaceOf(info, info.name()), *coclass)));
    check(coclass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT));
    check(coclass->LayOut());

    // The list runs from oldest to newest, and each identifier but the last gets a hidden alias of
    // the present interface: three identifiers give ___v0 and ___v1. Adding 1 on the left, instead
    // of subtracting it from the size, keeps an empty list from wrapping round.
    for (size_t version = 0; version + 1 < info.interfaceIds().size(); ++version) {
      const std::string name = info.name() + ("___v" + std::to_string(version));
      const auto alias = addType(name, TKIND_ALIAS, info.interfaceIds()[version], TYPEFLAG_FHIDDEN);
      TYPEDESC target = userDefined(referTo(interfaceOf(info, info.name()), *alias));
      check(alias->SetTypeDescAlias(&target));
      check(alias->LayOut());
    }
  }

  std::filesystem::path path_;
  ComPtr<ICreateTypeLib2> library_;
  ComPtr<ITypeInfo> dispatch_, picture_;
  // Keyed by address, so a ClassRef must return the same ClassInfo object at each call.
  std::map<const ClassInfo*, ComPtr<ICreateTypeInfo>> interfaces_;
  // A deque, here and for types_, because adding to its end leaves earlier elements where they
  // are; a vector would move them and break the pointers already handed out.
  std::deque<std::wstring> texts_;
  std::deque<TYPEDESC> types_;
  Placeholders placeholders_;
};

// For each class a resource _IID_<NAME>: a byte count, then the identifiers, oldest first.
void writeInterfaceLists(const std::filesystem::path& path) {
  std::ofstream script(path);
  for (ClassRef info : allClasses()) {
    std::string name = info().name();
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    // The L makes the count a 32-bit number, while the plain numbers after it take 16 bits each.
    // Two identifiers give 32L and then sixteen words.
    script << "_IID_" << name << " RCDATA { " << info().interfaceIds().size() * sizeof(GUID) << "L";
    for (const GUID& id : info().interfaceIds()) {
      std::uint16_t words[8];
      // Copying the GUID as it lies in memory gives the resource the same bytes as the structure,
      // so a reader can use them without conversion.
      std::memcpy(words, &id, sizeof id);
      for (unsigned word : words) script << ", " << word;
    }
    script << " }\n";
  }
}

}  // namespace

int wmain(int count, wchar_t** arguments) try {
  if (count != 4) throw std::logic_error("usage: write_typelib 32|64 LIBRARY.tlb INTERFACES.rc");
  // The Writer is a temporary, so its interfaces are released before the script is written. If it
  // throws, the script is not touched.
  Writer(std::wstring_view(arguments[1]) == L"32" ? SYS_WIN32 : SYS_WIN64, arguments[2]).write();
  writeInterfaceLists(arguments[3]);
  return 0;
} catch (const Error& error) {
  std::fprintf(stderr, "write_typelib: %08lX %s\n", error.status, narrow(error.description).c_str());
  return 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "write_typelib: %s\n", error.what());
  return 1;
}
