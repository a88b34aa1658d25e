// Sequences of engine requests, taken from the request table by name, with wild values, kinds and handles: those that
// the sequence made, dead ones and forged ones. Each sequence ends by drawing every object that it made in one of the
// output formats. A request may fail with an Error, and nothing else may happen.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine.h"

using namespace vizire;

namespace {

// The pointer leads into the container that requestTable().requests() hands out, so it holds only
// while that container lives and its elements stay where they are.
struct Request {
  std::string name;
  const RequestTable::Request* request;
};

// In a stable order, so that an input means the same sequence in every build.
const std::vector<Request>& requests() {
  // Sorted once, on the first call. An input picks a request by its place here, so a new name
  // shifts those after it and saved inputs then replay a different sequence.
  static const std::vector<Request> sorted = [] {
    std::vector<Request> all;
    for (const auto& [name, request] : requestTable().requests()) all.push_back({name, &request});
    std::sort(all.begin(), all.end(), [](const Request& a, const Request& b) { return a.name < b.name; });
    return all;
  }();
  return sorted;
}

// An input picks by index, so adding or moving an entry changes what saved inputs mean. Large
// finite entries matter beside INFINITY: 1.7e308 passes a check for finite values, yet doubling it
// overflows.
const double numbers[] = {0,
                          1,
                          -1,
                          2,
                          3,
                          5,
                          8,
                          10,
                          12,
                          50,
                          100,
                          255,
                          400,
                          1000,
                          0.5,
                          -0.5,
                          1e-300,
                          1e300,
                          -1e300,
                          1.7e308,
                          NAN,
                          INFINITY,
                          -INFINITY,
                          2147483647,
                          -2147483648.0,
                          2147483649.0,
                          -2147483647,
                          4278190080.0,
                          4294901760.0,
                          4294901761.0,
                          4294901767.0,
                          65535,
                          1e7,
                          63'000'000'000.0,
                          -63'000'000'000.0,
                          1e10,
                          359.99,
                          -720};

const char* const texts[] = {"",
                             " ",
                             "0",
                             "1.5",
                             "-2",
                             "abc",
                             "{value}",
                             "{=1+2*{value}|2}",
                             "{x|yyyy-mm-dd hh:nn}",
                             "{label}{percent|P3}",
                             "{value|@}",
                             "<*br*>",
                             "<*font=bold,size=20,color=FF0000*>x<*/font*>",
                             "<*img=x*>",
                             "<*block,valign=top*>a<*/*>",
                             "skip}",
                             "$$pointer$$null",
                             "#",
                             "#0",
                             "#-1",
                             "<area shape=\"rect\" coords=\"0,0,9,9\" href=\"a?b=c&d=%41\">",
                             "{\"attrs\":{\"1\":2},\"ranges\":{}}",
                             "&<>\"'\\",
                             "\xff\xfe\x80",
                             "P3",
                             "@",
                             "~",
                             "{{{",
                             "}",
                             "yyyy",
                             "mmm d",
                             "1,2,3",
                             "x=1;y=2",
                             "width=10;height=5",
                             "\xe4\xb8\xad\xe6\x96\x87",
                             "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// Files are made and read in a scratch folder only, and fonts are the installed ones.
const char* const fileNames[] = {"a.png",  "a.gif", "a.jpg", "a.bmp", "a.wmp",   "a.svg",
                                 "a.svgz", "a.pdf", "a",     "",      "none.png"};
const char* const fontNames[] = {"",
                                 "normal",
                                 "bold",
                                 "italic",
                                 "boldItalic",
                                 "Arial",
                                 "Liberation Serif",
                                 "Liberation Mono Bold",
                                 "none.ttf",
                                 "Times New Roman Bold Italic"};

bool namesAFile(const std::string& parameter) {
  for (const char* name : {"filename", "path", "pathname", "img", "image", "scriptName"}) {
    if (parameter == name) return true;
  }
  return false;
}

// Every choice is drawn from input_, so the order of the Consume calls is in effect the format of
// an input. ask() adds to handles_, and later requests and the final drawing take from it.
class Script {
 public:
  explicit Script(FuzzedDataProvider& input) : input_(input) {}

  void run() {
    for (int step = 0; step < 48 && input_.remaining_bytes(); ++step) send();
    // The loop runs over a copy because draw() goes through ask(), which may push a new handle and
    // so reallocate handles_ under the iteration. Handles that turn up while drawing are not drawn
    // themselves.
    for (const Value& handle : std::vector<Value>(handles_)) draw(handle);
  }

 private:
  void send() {
    // The table must hold at least one request, or size() - 1 would wrap round to the largest
    // size_t.
    const Request& chosen = requests()[input_.ConsumeIntegralInRange<std::size_t>(0, requests().size() - 1)];
    const Texts& parameters = chosen.request->parameters;
    std::size_t count = parameters.size();
    // A draw below 0.2 gives a wrong number of arguments a chance: a request with 3 parameters
    // gets 0 to 4. Once the bytes run out, draws give their lowest value, so the last request of
    // an input may go out with no arguments.
    if (input_.ConsumeProbability<float>() < 0.2f) count = input_.ConsumeIntegralInRange<std::size_t>(0, count + 1);
    std::vector<Value> values;
    // A surplus argument has no parameter name; the empty one matches no test in valueFor() and
    // ends in wild().
    for (std::size_t i = 0; i < count; ++i) values.push_back(valueFor(i < parameters.size() ? parameters[i] : ""));
    ask(chosen.name, values);
  }

  void ask(const std::string& name, const std::vector<Value>& values) {
    // Written before the request is sent, so that one which crashes is still named in the trace.
    if (isTracing) std::fprintf(stderr, "%s(%s)", name.c_str(), shown(values).c_str());
    const auto start = std::chrono::steady_clock::now();
    try {
      const Value answer = requestTable().answer(name, values);
      // Any text that begins with # counts as a handle, whichever request gave it. Nothing is
      // taken out again, so a handle stays in use after its object is gone. The limit of 64 also
      // bounds the drawing, at four requests each, to 256.
      if (answer.isText() && answer.text().starts_with('#') && handles_.size() < 64) handles_.push_back(answer);
      if (isTracing) std::fprintf(stderr, " = %s", shown({answer}).c_str());
    } catch (const Error& error) {
      if (isTracing) std::fprintf(stderr, " fails: %s", error.what());
    }
    if (isTracing) {
      std::fprintf(stderr, " [%.1f ms]\n",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }

  // For ZINTARO_FUZZ_TRACE, which shows the requests of an input that is replayed.
  static std::string shown(const std::vector<Value>& values) {
    std::string text;
    for (const Value& value : values) {
      // Each kind adds at least one character, even an empty text with its quotes, so an empty
      // string here means the first value.
      if (!text.empty()) text += ", ";
      switch (value.kind()) {
        case Value::Kind::Missing: text += "missing"; break;
        case Value::Kind::Empty: text += "empty"; break;
        case Value::Kind::Text: text += '"' + value.text().substr(0, 60) + '"'; break;
        case Value::Kind::List: text += "list of " + std::to_string(value.list().size()); break;
        case Value::Kind::Binary: text += std::to_string(value.bytes().size()) + " bytes"; break;
        case Value::Kind::Unusable: text += "unusable"; break;
        default: text += std::to_string(value.number());
      }
    }
    return text;
  }

  // Read once while the program starts; setting the variable later changes nothing.
  static inline const bool isTracing = std::getenv("ZINTARO_FUZZ_TRACE") != nullptr;

  void draw(const Value& handle) {
    // One number serves twice: it is the format passed to makeChart2, and 0 to 3 then choose PNG,
    // 4 to 7 SVG. The handle may belong to an object that is no chart; ask() catches the Error and
    // the next request still follows.
    const int format = input_.ConsumeIntegralInRange(0, 7);
    ask("BaseChart.makeChart2", {handle, format});
    ask("BaseChart.getHTMLImageMap", {handle, "x.asp", Value(Value::Kind::Missing), "title='{label}'"});
    ask("BaseChart.getJsChartModel", {handle});
    ask(format < 4 ? "DrawArea.outPNG2" : "DrawArea.outSVG2", {handle});
  }

  Value valueFor(const std::string& parameter) {
    // The other draws fall through to wild(), which can give a forged handle or something that is
    // no handle at all.
    if (parameter == "handle" && !handles_.empty() && input_.ConsumeProbability<float>() < 0.85f) return handle();
    if (namesAFile(parameter) && input_.ConsumeBool()) return pick(fileNames);
    // The test is for a name that starts with "font"; fontSize does too, but goes straight to
    // wild() instead of getting a font name.
    if (parameter.find("font") == 0 && parameter != "fontSize" && input_.ConsumeBool()) return pick(fontNames);
    return wild(0);
  }

  // handles_ must not be empty; both callers check that first.
  Value handle() { return handles_[input_.ConsumeIntegralInRange<std::size_t>(0, handles_.size() - 1)]; }

  template <std::size_t n>
  Value pick(const char* const (&choices)[n]) {
    return choices[input_.ConsumeIntegralInRange<std::size_t>(0, n - 1)];
  }

  // Elements of a list are made with depth 1, which stops at case 9. Lists therefore never nest,
  // and hold no handles from cases 11 and 12.
  Value wild(int depth) {
    switch (input_.ConsumeIntegralInRange(0, depth ? 9 : 12)) {
      case 0: return Value(Value::Kind::Missing);
      case 1: return Value();
      case 2: return input_.ConsumeBool();
      // Short, so that a picture stays small enough to draw in a moment; the 32-bit case reaches the limits.
      case 3: return Value(Value::Kind::Short, input_.ConsumeIntegralInRange(-2048, 2048));
      case 4: return input_.ConsumeIntegralInRange(-10, 1200);
      case 5:
        return Value(Value::Kind::Real, numbers[input_.ConsumeIntegralInRange<std::size_t>(0, std::size(numbers) - 1)]);
      case 6:
        // The factor must be a double: 1'000'000 * 3600 is 3.6e9, which overflows a 32-bit int.
        return Value(Value::Kind::Time,
                     63'800'000'000.0 + input_.ConsumeIntegralInRange(-1'000'000, 1'000'000) * 3600.0);
      case 7: return pick(texts);
      case 8: return input_.ConsumeRandomLengthString(40);
      case 9: return input_.ConsumeIntegral<std::int32_t>();
      case 10: {
        std::vector<Value> elements(input_.ConsumeIntegralInRange<std::size_t>(0, 40));
        // Drawn once for the whole list, since elements chosen one by one would seldom all be
        // numbers. The list may also be empty.
        const bool numeric = input_.ConsumeBool();
        for (Value& element : elements)
          element = numeric ? Value(input_.ConsumeIntegralInRange(-50, 150) * 1.0) : wild(1);
        return elements;
      }
      case 11: return handles_.empty() ? Value("#1") : handle();
      default: {
        // The number is drawn even when another entry is chosen, and may happen to match a live
        // handle. The long one is 2 to the power 64, one more than 64 bits hold; a lenient number
        // parser would accept the space or the plus sign. The range below must match the five
        // entries.
        const Value forged[] = {"#" + std::to_string(input_.ConsumeIntegralInRange<std::uint64_t>(0, 1 << 20)),
                                Value(Value::Kind::Unusable), "#18446744073709551616", "# 1", "#+1"};
        return forged[input_.ConsumeIntegralInRange(0, 4)];
      }
    }
  }

  FuzzedDataProvider& input_;
  std::vector<Value> handles_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  namespace fs = std::filesystem;
  // Static because the exit handler captures nothing, and made before the handler is registered,
  // so that it is destroyed only after the handler has run.
  static const fs::path folder =
      fs::temp_directory_path() / ("vizire-fuzz-" + std::to_string(std::rand()) + "-" +
                                   std::to_string(fs::file_time_type::clock::now().time_since_epoch().count()));
  fs::create_directories(folder);
  // This holds for the whole process: relative names such as those in fileNames resolve in the
  // scratch folder from here on. The folder must exist by now, or the call throws.
  fs::current_path(folder);
  std::atexit([] {
    // With an error code remove_all reports failure instead of throwing, and an exception that
    // left an exit handler would terminate the program.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Joined anew for each input and held until run() has returned, so that the requests and the
  // final drawing all happen within it.
  const std::shared_ptr<Session> session = Session::join();
  Script(input).run();
  return 0;
}
