// Writes the reference of every public class and member from the declarations: an index, and a page for each class.
// The build makes it, as it makes the type library, rather than the repository keeping it: then it cannot go stale,
// and classes that are declared on several branches at once never meet in one generated file.
//   write_reference FOLDER
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "api/root.h"
#include "server/catalog.h"

using namespace zintaro;

namespace {

// The names that Visual Basic gives the automation types, which are the ones a script's author meets.
std::string typeName(VARTYPE type) {
  switch (type) {
    case VT_I2: return "Integer";
    case VT_I4: return "Long";
    case VT_R8: return "Double";
    case VT_BSTR: return "String";
    case VT_BOOL: return "Boolean";
    case VT_DISPATCH: return "Object";
    case VT_VARIANT: return "Variant";
    default: return "automation type " + std::to_string(type);
  }
}

std::string shortest(double value) {
  char text[32];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*G", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

// A default as a script would write it. Colours and sentinels, which fill the top byte, read best in hexadecimal.
std::string literal(const Variant& value) {
  switch (value.vt) {
    case VT_I2: return std::to_string(value.iVal);
    case VT_I4: {
      const auto bits = static_cast<std::uint32_t>(value.lVal);
      if (bits < 0x1000000) return std::to_string(value.lVal);
      char text[16];
      std::snprintf(text, sizeof text, "&H%08X", static_cast<unsigned>(bits));
      return text;
    }
    case VT_R8: return shortest(value.dblVal);
    case VT_BOOL: return value.boolVal ? "True" : "False";
    case VT_BSTR: {
      std::string text = "\"";
      for (char letter : narrow(std::wstring_view(value.bstrVal, SysStringLen(value.bstrVal))))
        text += letter == '"' ? std::string("\"\"") : std::string(1, letter);
      return text + "\"";
    }
    default: return "a value of automation type " + std::to_string(value.vt);
  }
}

// Markdown reads these marks as its own, and a line break would end the table's row.
std::string cell(std::string_view text) {
  std::string escaped;
  for (char letter : text) {
    switch (letter) {
      case '\n': escaped += ' '; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '|':
      case '*':
      case '_':
      case '\\':
      case '`': escaped += '\\'; [[fallthrough]];
      default: escaped += letter;
    }
  }
  return escaped;
}

std::string link(const ClassInfo& info) { return "[" + std::string(info.name()) + "](" + info.name() + ".md)"; }

const char* kindName(MemberKind kind) {
  constexpr const char* names[] = {"method", "get", "let", "set"};
  return names[static_cast<int>(kind)];
}

std::string parameterText(const Slot& slot, size_t index) {
  const Parameter& parameter = slot.parameters[index];
  std::string text = "`" + std::string(parameter.name) + "`";
  if (parameter.type != VT_VARIANT) text += " As " + typeName(parameter.type);
  const Variant& value = slot.defaults[index];
  if (!value.isMissing()) text += " = " + cell(literal(value)) + " (" + typeName(value.vt) + ")";
  return parameter.isOptional ? "[" + text + "]" : text;
}

// The root object's constants with their values; the palettes and gradients, which are arrays, are left empty.
const std::vector<Variant>& constantValues() {
  static const std::vector<Variant> values = initialConstants({});
  return values;
}

std::string resultText(const Slot& slot) {
  const std::vector<Member>& constants = constantMembers().members();
  if (slot.kind == MemberKind::Get && slot.member >= constants.data() &&
      slot.member < constants.data() + constants.size()) {
    const Variant& value = constantValues().at(slot.member->tag);
    return value.vt == VT_EMPTY ? "Variant: an array"
                                : "Variant: " + cell(literal(value)) + " (" + typeName(value.vt) + ")";
  }
  switch (slot.result) {
    case Result::Nothing: return "";
    case Result::Boolean: return "Boolean";
    case Result::Picture: return "Picture";
    case Result::Object: return link(slot.member->resultClass());
    case Result::ObjectInVariant: return "Variant: " + link(slot.member->resultClass());
    default: return "Variant";
  }
}

std::string hexadecimal(DISPID id) {
  char text[16];
  std::snprintf(text, sizeof text, "%08lX", static_cast<unsigned long>(id));
  return text;
}

// For each class, the names of the members that hand its objects out, each with the classes that have it.
using Handers = std::map<std::string, std::set<std::string>>;

std::map<const ClassInfo*, Handers> handers() {
  std::map<const ClassInfo*, Handers> found;
  for (ClassRef declared : allClasses()) {
    for (const Slot& slot : declared().slots()) {
      if (slot.member->resultClass) found[&slot.member->resultClass()][slot.member->name].insert(declared().name());
    }
  }
  return found;
}

// Members that several classes repeat are named once, with all those classes.
void writeHanders(const Handers& byMember, std::ostream& page) {
  std::map<std::set<std::string>, std::vector<std::string>> byClasses;
  for (const auto& [member, classes] : byMember) byClasses[classes].push_back(member);
  page << "Handed out by:\n\n";
  for (const auto& [classes, members] : byClasses) {
    page << "-";
    for (size_t i = 0; i < members.size(); ++i) page << (i ? ", `" : " `") << members[i] << "`";
    page << " of";
    for (auto name = classes.begin(); name != classes.end(); ++name)
      page << (name == classes.begin() ? " [" : ", [") << *name << "](" << *name << ".md)";
    page << "\n";
  }
  page << "\n";
}

void writePage(const ClassInfo& info, const Handers& handedOutBy, std::ostream& page) {
  page << "# " << info.name() << "\n\n" << cell(info.meaning()) << "\n\n";
  if (&info == &allClasses().front()()) {
    page << "Created by name: `CreateObject(\"Zintaro.API\")`. Every other object comes from it.\n\n";
  } else if (handedOutBy.empty()) {
    // The meaning of such a class says which classes repeat its members.
    if (std::string_view(info.meaning()).find("hands one out") == std::string_view::npos)
      page << "No member hands one out.\n\n";
  } else {
    writeHanders(handedOutBy, page);
  }

  page << "| slot | id | member | kind | parameters | result | meaning |\n|---:|---|---|---|---|---|---|\n";
  size_t slotNumber = 7;
  for (const Slot& slot : info.slots()) {
    std::string parameters;
    for (size_t i = 0; i < slot.parameters.size(); ++i) parameters += (i ? ", " : "") + parameterText(slot, i);
    page << "| " << slotNumber++ << " | " << hexadecimal(slot.id) << " | `" << slot.member->name << "` | "
         << kindName(slot.kind) << " | " << parameters << " | " << resultText(slot) << " | "
         << cell(slot.member->meaning) << " |\n";
  }
}

void writeIndex(std::ostream& index) {
  index << "# Reference\n\n"
           "Every class of the Zintaro type library and its members, in slot order, made from the same declarations "
           "as the type library, whose help strings are the lines of meaning here.\n\n"
           "Every parameter is a Variant passed by reference, unless it says `As` another type. A parameter in "
           "[brackets] may be left out: with `= value (Type)` it then takes that default, stored with that automation "
           "type; without one, the member receives the missing value and the engine chooses. The id is the dispatch "
           "identifier, in hexadecimal. A result of a class "
           "is an object of that class; `Variant:` before a class means it comes as an object in a Variant. A "
           "property's `get` reads it, `let` assigns a value and `set` assigns an object; the `get` of a constant of "
           "API shows its value.\n\n"
           "| class | meaning |\n|---|---|\n";
  for (ClassRef declared : allClasses())
    index << "| " << link(declared()) << " | " << cell(declared().meaning()) << " |\n";
}

}  // namespace

int wmain(int count, wchar_t** arguments) try {
  if (count != 2) throw std::logic_error("usage: write_reference FOLDER");
  const std::filesystem::path folder = arguments[1];
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".md") std::filesystem::remove(entry.path());
  }
  const auto handedOut = handers();
  for (ClassRef declared : allClasses()) {
    const ClassInfo& info = declared();
    std::ostringstream page;
    const auto found = handedOut.find(&info);
    writePage(info, found == handedOut.end() ? Handers() : found->second, page);
    std::ofstream(folder / (std::string(info.name()) + ".md"), std::ios::binary) << page.str();
  }
  std::ostringstream index;
  writeIndex(index);
  std::ofstream(folder / "index.md", std::ios::binary) << index.str();
  return 0;
} catch (const Error& error) {
  std::fprintf(stderr, "write_reference: %08lX %s\n", error.status, narrow(error.description).c_str());
  return 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "write_reference: %s\n", error.what());
  return 1;
}
