/*
 * Reads a scenario card and carries out its lines against one simulated host, comparing what the
 * host reports with what the card expects. Runner::run splits the whole text into lines first,
 * then hands one after another to execute, which finds the member function in a table. A command
 * with a body takes its extra lines by moving the same next_ index on. The commands share the
 * host, made on first use, and a mark telling which events have been looked at. A problem is
 * thrown as a Stop, which run turns into a message and a result code, so the first one ends the
 * card.
 */
#include "host/scenario.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/element_report.h"
#include "host/module_bitmaps.h"
#include "host/picture.h"
#include "host/scenario_blocks.h"
#include "host/scenario_syntax.h"
#include "host/text.h"

namespace gaugehost {
namespace {

namespace fs = std::filesystem;

// Thrown to end a run: an expectation not met, or a malformed line.
struct Stop {
  // SCENARIO_ERROR or SCENARIO_FAILED. Runner::run returns it as the result of the scenario and
  // chooses the word "error" or "FAILED" by it.
  int code;
  std::string message;
};

// For a line that cannot be carried out: a wrong argument, an unknown name, a file that cannot be
// read. Use failure instead when the line made sense but the module or the host did not give what
// was expected; the two lead to different result codes.
[[noreturn]] void error(const std::string& message) { throw Stop{SCENARIO_ERROR, message}; }
// As both helpers are [[noreturn]], a function with a return value may end in a call to one of
// them, as window and block_lines do.
[[noreturn]] void failure(const std::string& message) { throw Stop{SCENARIO_FAILED, message}; }

// The most frames one command runs: 15 hours of simulated time at the usual frame step.
constexpr int64_t MAX_FRAMES = 1'000'000;

// Serves for one run: next_, event_mark_, checks_ and the loaded lines are not reset afterwards,
// so a second scenario needs a new Runner.
class Runner {
 public:
  // base_ is computed from file_, so file_ has to stay declared before base_: members are
  // initialised in the order of their declaration. The options are copied, but out is kept as a
  // reference and must outlive the Runner.
  Runner(const fs::path& file, const Host::Options& options, std::ostream& out)
      : file_(fs::absolute(file)), base_(file_.parent_path()), options_(options), out_(out) {}

  // Returns SCENARIO_PASSED, or the code of the Stop that ended the card. Messages about a stopped
  // card go to diagnostics, what the card prints goes to out_.
  int run(std::ostream& diagnostics);

 private:
  // The commands, each run by one member function; an expectation and its print form share
  // a row of the second table.
  struct Command {
    const char* name;
    void (Runner::*run)(const Line&);
  };
  struct Look {
    const char* what;
    void (Runner::*expect)(const Line&);  // null: no expect form
    void (Runner::*print)(const Line&);   // null: no print form
  };
  static const Command COMMANDS[];
  static const Look LOOKS[];

  void load_lines();
  void execute(const Line& line);

  // The commands.
  void panel(const Line& l);
  void load(const Line& l);
  void frame_step(const Line& l);
  void clock(const Line& l);
  void set_var(const Line& l);
  void free_var(const Line& l);
  void ramp(const Line& l);
  void new_block(const Line& l);
  void poke(const Line& l);
  void put_file(const Line& l);
  void run_frames(const Line& l);
  void press(const Line& l);
  void drag(const Line& l);
  void release(const Line& l);
  void show_window(const Line& l);
  void close_window(const Line& l);
  void picture(const Line& l);
  void select(const Line& l);
  Window& window(const std::string& which);
  void unload(const Line& l);
  void echo(const Line& l);
  void clear(const Line& l);
  void routines(const Line& l);
  void expect_events(const Line& l);
  void print_events(const Line& l);
  void expect_count(const Line& l);
  void expect_var(const Line& l);
  void print_var(const Line& l);
  void expect_block(const Line& l);
  void print_block(const Line& l);
  void expect_file(const Line& l);
  void print_file(const Line& l);
  void expect_no_file(const Line& l);
  void expect_gauges(const Line& l);
  void print_gauges(const Line& l);
  void expect_bitmaps(const Line& l);
  void print_bitmaps(const Line& l);
  void expect_import(const Line& l);
  void expect_calls(const Line& l);
  void print_calls(const Line& l);
  void print_tree(const Line& l);
  void print_definition(const Line& l);
  void print_linkage(const Line& l);
  void expect_element(const Line& l);
  void print_element(const Line& l);
  void print_gauge(const Line& l);
  void joystick(const Line& l);
  void keyboard(const Line& l);
  void key(const Line& l);
  // first is the index of the word that says what to do to the device: 2 after "joystick N", 1
  // after "keyboard".
  void input_device(const Line& l, size_t first, InputService::Device& device, const std::string& name);
  std::vector<KeyEvent> take_events();
  std::vector<std::string> calls_made();
  std::vector<std::string> block_lines();  // the lines after a block command, up to "end"

  // Words.
  const std::string& word(const Line& l, size_t i, const char* what) const {
    // An index past the end is reported as a missing word. Once this check has passed, the caller
    // may use l.words[i] directly, as the number readers do in their messages.
    if (i >= l.words.size()) error(std::string("missing ") + what);
    return l.words[i];
  }
  // min and max count the command word itself, while the message counts only what follows it:
  // words(l, 4, 6) complains with "expected 3 to 5 arguments".
  void words(const Line& l, size_t min, size_t max) const {
    if (l.words.size() < min || l.words.size() > max)
      error("expected " + std::to_string(min - 1) + (max > min ? " to " + std::to_string(max - 1) : "") +
            " arguments after " + l.words[0]);
  }
  // Numbers. Every value a card hands on to the host or a module is checked against the
  // range of what receives it here, so no conversion below can go wrong.
  double number(const Line& l, size_t i, const char* what) const;  // finite
  double value(const Line& l, size_t i, const char* what) const;   // also nan, inf, -inf
  int64_t whole(const Line& l, size_t i, const char* what) const;
  int64_t whole(const Line& l, size_t i, const char* what, int64_t lo, int64_t hi) const;
  uint32_t token(const Line& l, size_t i) const;
  int64_t duration(const Line& l, size_t i) const;
  Expected expected(const Line& l, size_t i, const char* what) const;

  Host& host() {
    // The host is made by the first command that needs it. Code that only asks whether something
    // is loaded, such as check_faults and gauge, looks at host_ itself and so does not create one.
    if (!host_) host_ = std::make_unique<Host>(options_);
    return *host_;
  }
  fs::path scenario_path(const std::string& p) const {
    // A relative path counts from the folder of the scenario, not from the current directory:
    // "panels/a.cfg" in /cards/x.txt means /cards/panels/a.cfg.
    return fs::path(p).is_absolute() ? fs::path(p) : base_ / p;
  }
  fs::path sim_path(const std::string& p) const;
  void check_faults();

  // The gauge belongs to the host and is only pointed at. Such a reference is made and used within
  // one command; slot() looks the element up again at each call.
  struct ElementRef {
    PlacedGauge* gauge;
    size_t index;
    std::string canonical;  // Name@N as the host prints it
    ElementSlot& slot() const { return gauge->instance->elements()[index]; }
  };
  PlacedGauge& gauge(const std::string& reference);
  ElementRef element(const std::string& reference);
  std::vector<unsigned char>& block(const std::string& name);
  EventPattern event_pattern(const std::string& s) const;
  PIXPOINT point(const Line& l, size_t i) const {
    // x is word i and y the word after it. The range given to whole makes the casts to int32_t
    // exact.
    return {static_cast<int32_t>(whole(l, i, "x", INT32_MIN, INT32_MAX)),
            static_cast<int32_t>(whole(l, i + 1, "y", INT32_MIN, INT32_MAX))};
  }
  // A folder is kept apart from nothing at all because expect no-file has to fail for it, and
  // expect file has to say why it cannot compare.
  enum class Found { NOTHING, FILE, NOT_A_FILE };
  Found file_contents(const std::string& path, std::string& content);
  LoadedModule& module(const std::string& name);

  void poke_or_expect_block(const Line& l, bool expect);

  fs::path file_;
  fs::path base_;
  Host::Options options_;
  std::ostream& out_;
  // Null until host() is called for the first time.
  std::unique_ptr<Host> host_;
  std::vector<Line> lines_;
  // Already points past the current line while a command runs. block_lines therefore starts on the
  // line after the command, and run goes on after the "end" line.
  size_t next_ = 0;        // index of the next line to execute
  // An index into host().events(). Expecting or printing events and "clear events" move it to the
  // end, but expect count leaves it alone, so several counts can look at the same events before an
  // expect events uses them up.
  size_t event_mark_ = 0;  // events before this one have been looked at
  // Raised before the verdict of each check. It is printed only when the card has passed, and then
  // equals the number of expectations met.
  size_t checks_ = 0;
};

void Runner::load_lines() {
  // Binary mode delivers the same bytes on every platform; the carriage return of a Windows line
  // end is then taken off below.
  std::ifstream in(file_, std::ios::binary);
  if (!in) throw Stop{SCENARIO_ERROR, "cannot read the scenario"};
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    bool ok;
    // Each line is split here, also the body lines of a block that are later used as raw text. A
    // body line with an unclosed quote therefore stops the card before its first command runs.
    Line l{n, text, split_words(text, ok)};
    // run has no current line while loading, so its message would show only the file; the line
    // number has to be part of the text.
    if (!ok) throw Stop{SCENARIO_ERROR, "line " + std::to_string(n) + ": a quote is not closed"};
    lines_.push_back(std::move(l));
  }
}

// Called only with a result other than OK. Each case ends in error, which throws, so no case runs
// on into the next.
[[noreturn]] void bad_number(Parsed p, const char* what, const std::string& word) {
  std::string w = quote_text(word);
  switch (p) {
    case Parsed::NOT_FINITE: error(std::string(what) + " must be a finite number, found " + w);
    case Parsed::UNREPRESENTABLE: error(std::string(what) + " cannot be represented as a number, found " + w);
    default: error(std::string(what) + " must be a number, found " + w);
  }
}

double Runner::number(const Line& l, size_t i, const char* what) const {
  double v = 0;
  if (Parsed p = parse_number(word(l, i, what), v); p != Parsed::OK) bad_number(p, what, l.words[i]);
  return v;
}

double Runner::value(const Line& l, size_t i, const char* what) const {
  double v = 0;
  if (Parsed p = parse_value(word(l, i, what), v); p != Parsed::OK) bad_number(p, what, l.words[i]);
  return v;
}

int64_t Runner::whole(const Line& l, size_t i, const char* what) const {
  double v = number(l, i, what);
  // number has refused nan and the infinities, so only a fraction fails here: 2.5 differs from its
  // floor 2, while -3 equals its own.
  if (v != std::floor(v)) error(std::string(what) + " must be a whole number");
  // 9e15 lies just below 2^53 = 9007199254740992, up to which a double holds each whole number
  // exactly. The cast therefore loses nothing, and the sum of two such values still fits an
  // int64_t easily.
  if (std::fabs(v) > 9e15) error(std::string(what) + " is too large, found " + quote_text(l.words[i]));
  return static_cast<int64_t>(v);
}

int64_t Runner::whole(const Line& l, size_t i, const char* what, int64_t lo, int64_t hi) const {
  // Callers rely on lo and hi for the narrowing casts they make afterwards to int32_t, uint32_t or
  // int, so a range passed here must not be wider than the type that receives the value.
  int64_t v = whole(l, i, what);
  if (v < lo || v > hi)
    error(std::string(what) + " is " + std::to_string(lo) + " .. " + std::to_string(hi) + ", found " +
          quote_text(l.words[i]));
  return v;
}

// Every token a card names comes through here.
uint32_t Runner::token(const Line& l, size_t i) const {
  uint32_t t = 0;
  std::string why;
  if (!parse_token(word(l, i, "a token"), t, why)) error(why);
  return t;
}

int64_t Runner::duration(const Line& l, size_t i) const {
  constexpr double MAX_SECONDS = static_cast<double>(MAX_SIMULATED_TIME / TIME_UNITS_PER_SECOND);
  double s = number(l, i, "a time in seconds");
  if (s < 0) error("a time must be 0 seconds or more");
  // Tested before the scaling below, which keeps the product within MAX_SIMULATED_TIME.
  if (s > MAX_SECONDS) error("a time is at most " + number_text(MAX_SECONDS) + " seconds");
  // Rounds to the nearest time unit, so a positive time shorter than half a unit becomes 0. A
  // caller that cannot work with 0 has to test for it, as frame_step does.
  return std::llround(s * TIME_UNITS_PER_SECOND);
}

Expected Runner::expected(const Line& l, size_t i, const char* what) const {
  Expected e;
  if (Parsed p = parse_expected(word(l, i, what), e); p != Parsed::OK) bad_number(p, what, l.words[i]);
  return e;
}

std::vector<std::string> Runner::block_lines() {
  std::vector<std::string> body;
  // run moved next_ on before it executed the command, so the command's own line is at next_ - 1.
  // It is noted now because next_ is at the end of the card when the error below is raised.
  int start = lines_[next_ - 1].number;
  while (next_ < lines_.size()) {
    const Line& l = lines_[next_++];
    // Only a line whose single word is end closes the block; "end of list" belongs to the body.
    // The closing line is consumed too, so run does not try to execute it.
    if (l.words.size() == 1 && l.words[0] == "end") return body;
    // The raw text is kept, with its spacing and quotes, not the split words.
    body.push_back(l.text);
  }
  error("the block that starts on line " + std::to_string(start) + " has no \"end\" line");
}

// Every path in the simulator's folder comes through here.
fs::path Runner::sim_path(const std::string& p) const {
  std::string why;
  if (!check_sim_path(p, why)) error(why);
  return fs::path(p);
}

void Runner::check_faults() {
  // Without a host no module code has run, so there is nothing to ask for and no reason to make
  // one.
  if (!host_) return;
  std::vector<std::string> faults = host_->take_faults();
  if (faults.empty()) return;
  std::string message = "the module misbehaved:";
  for (const std::string& f : faults) message += "\n  " + f;
  // All faults go into one message. This is a failure and not an error, since the card was
  // understood and the module is what went wrong.
  failure(message);
}

PlacedGauge& Runner::gauge(const std::string& reference) {
  // Tested in this order so that a card naming a gauge too early hears about the missing panel and
  // not about an unknown gauge.
  if (!host_ || !host_->panel_loaded()) error("no panel is loaded");
  PlacedGauge* g = host_->find_gauge(reference);
  if (g == nullptr) error("the panel has no gauge " + quote_text(reference));
  return *g;
}

// An element is written GAUGE@INDEX, its depth-first index, or GAUGE@NAME, the short name
// its row carries in the module's tree table.
Runner::ElementRef Runner::element(const std::string& reference) {
  // The last @ separates the two parts, so the gauge reference may hold one itself: "A@1@3" is
  // element 3 of the gauge "A@1".
  size_t at = reference.rfind('@');
  if (at == std::string::npos)
    error("an element is written GAUGE@INDEX or GAUGE@NAME, found " + quote_text(reference));
  PlacedGauge& g = gauge(reference.substr(0, at));
  const std::string which = reference.substr(at + 1);
  const std::vector<ElementSlot>& slots = g.instance->elements();
  size_t index = slots.size();
  // The first character decides: a digit means an index, so an element whose name starts with a
  // digit can be reached only by its index. An empty text takes the index branch too, where
  // from_chars refuses it.
  if (!which.empty() && !(which[0] >= '0' && which[0] <= '9')) {
    // The loop does not stop at a match, so among equal names the last slot is taken. Slots
    // without a name are passed over, and index still equals slots.size() when nothing matched.
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i].name != nullptr && which == slots[i].name) index = i;
    if (index == slots.size()) error(g.name + " has no element named " + quote_text(which));
  } else {
    int64_t n = -1;
    auto r = std::from_chars(which.data(), which.data() + which.size(), n);
    // The whole text has to be used up: for "3x" from_chars reads 3 and stops at the x, so the
    // pointer test refuses it. A number too large for int64_t is caught by r.ec.
    if (r.ec != std::errc() || r.ptr != which.data() + which.size() || n < 0)
      error("an element index is a whole number, found " + quote_text(which));
    if (static_cast<uint64_t>(n) >= slots.size())
      error(g.name + " has " + std::to_string(slots.size()) + " elements (0 .. " +
            std::to_string(slots.size() - 1) + ")");
    index = static_cast<size_t>(n);
  }
  // The canonical form uses the index also when the card gave a name, so messages show which slot
  // was meant.
  return {&g, index, gauge_reference(g) + "@" + std::to_string(index)};
}

std::vector<unsigned char>& Runner::block(const std::string& name) {
  // The caller gets the host's own buffer and not a copy; poke writes into it directly.
  std::vector<unsigned char>* b = host().find_block(name);
  if (b == nullptr) error("no block named " + quote_text(name) + " is registered");
  return *b;
}

// Every event a card names comes through here (parse_event_pattern reads it with parse_event).
EventPattern Runner::event_pattern(const std::string& s) const {
  EventPattern e;
  std::string why;
  if (!parse_event_pattern(s, e, why)) error(why);
  return e;
}

// What lies at a path in the simulator's folder: a file (with its content), nothing, or
// something that is not a file (a folder): the same answer natively and under Wine.
Runner::Found Runner::file_contents(const std::string& path, std::string& content) {
  fs::path p = host().work_dir() / sim_path(path);
  std::error_code ec;
  fs::file_status status = fs::status(p, ec);
  // The call with an error_code does not throw. A path whose status cannot be found out counts as
  // nothing there.
  if (!fs::exists(status)) return Found::NOTHING;
  if (!fs::is_regular_file(status)) return Found::NOT_A_FILE;
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  if (in) s << in.rdbuf();
  // Tests the input stream and not s: inserting the buffer of an empty file sets the fail bit of s
  // only, and an empty file is valid content.
  if (!in) error("cannot read " + path + " in the simulator's folder");
  content = s.str();
  return Found::FILE;
}

LoadedModule& Runner::module(const std::string& name) {
  std::string why;
  // A module that is already loaded is used again. Otherwise a name with a folder part is taken
  // relative to the scenario, while a bare name goes to open_module as it stands.
  LoadedModule* m = host().find_module(name);
  if (m == nullptr)
    m = host().open_module(fs::path(name).has_parent_path() ? scenario_path(name).string() : name, why);
  if (m == nullptr) error(why);
  return *m;
}

void Runner::expect_element(const Line& l) {
  ElementRef ref = element(l.words[1]);
  ElementSlot& slot = ref.slot();
  const ElementResult& r = slot.result;
  const std::string& what = word(l, 2, "what to expect of the element");
  uint32_t kind = slot.element->kind;
  // Asking for the wrong kind is a mistake in the card and so an error, not a failed expectation:
  // the field compared afterwards belongs to another kind of element.
  auto need_kind = [&](uint32_t k) {
    if (kind != k)
      error(ref.canonical + " is a " + std::string(element_kind_name(kind)) + " element, not a " +
            element_kind_name(k));
  };
  // Comes before the keyword is examined, so until the first update even "hidden" and "shown" fail
  // instead of comparing a result that was never filled in.
  if (!r.updated) failure(ref.canonical + " has not been updated yet");
  bool ok = true;
  if (what == "hidden" || what == "shown") {
    words(l, 3, 3);
    // For "shown" the right side is false, so the expectation holds when r.hidden is false. These
    // two words apply to an element of any kind.
    ok = r.hidden == (what == "hidden");
  } else if (what == "needle") {
    need_kind(ELEMENT_KIND_NEEDLE);
    words(l, 4, 6);
    ok = matches(expected(l, 3, "the needle value"), r.value);
    if (l.words.size() > 4) {
      if (l.words[4] != "angle" || l.words.size() != 6) error("expected: needle VALUE angle DEGREES");
      // The angle is read before the && looks at ok, so a malformed angle is reported as an error
      // even when the needle value has already missed.
      ok = matches_angle(expected(l, 5, "the angle"), r.angle) && ok;
    }
  } else if (what == "icon") {
    need_kind(ELEMENT_KIND_ICON);
    words(l, 4, 4);
    ok = r.icon == whole(l, 3, "the icon index");
  } else if (what == "text") {
    need_kind(ELEMENT_KIND_STRING);
    words(l, 4, 4);
    ok = r.text == l.words[3];
  } else if (what == "slider" || what == "moving") {
    need_kind(what == "slider" ? ELEMENT_KIND_SLIDER : ELEMENT_KIND_MOVING_IMAGE);
    words(l, 5, 5);
    ok = matches(expected(l, 3, "x"), r.x) && matches(expected(l, 4, "y"), r.y);
  } else if (what == "sprite") {
    need_kind(ELEMENT_KIND_SPRITE);
    words(l, 6, 6);
    ok = matches(expected(l, 3, "x"), r.x) && matches(expected(l, 4, "y"), r.y) &&
         matches(expected(l, 5, "rotation"), r.rotation);
  } else {
    error("an element expectation is needle, icon, text, hidden, shown, slider, moving or sprite");
  }
  ++checks_;
  // Shows the line that print gives for this element, so the other fields can be seen along with
  // the one that differed.
  if (!ok) failure("found: " + element_line(*ref.gauge, ref.index));
}

void Runner::poke_or_expect_block(const Line& l, bool expect) {
  // Index of the block's name. "expect block NAME OFFSET TYPE VALUE" has it at 2 and six words in
  // all; "poke NAME OFFSET TYPE VALUE" has it at 1 and five words.
  size_t first = expect ? 2 : 1;
  words(l, first + 4, first + 4);
  std::vector<unsigned char>& b = block(l.words[first]);
  int64_t offset = whole(l, first + 1, "the offset");
  const std::string& type = l.words[first + 2];
  const BlockType* t = find_block_type(type);
  if (t == nullptr) error(std::string("a type is ") + BLOCK_TYPE_LIST + ", found " + quote_text(type));
  // The test for a negative offset must come first, because the cast would turn -1 into a huge
  // number. In a block of 16 bytes a 4-byte value fits at offset 12 (12 + 4 = 16) but not at 13.
  if (offset < 0 || static_cast<uint64_t>(offset) + t->size > b.size())
    error("the block " + quote_text(l.words[first]) + " holds " + std::to_string(b.size()) + " bytes");
  unsigned char* at = b.data() + offset;
  if (expect) {
    Expected e = expected(l, first + 3, "the value");
    ++checks_;
    double found = read_block_value(*t, at);
    if (!matches(e, found))
      failure("found " + type + " " + number_text(found) + " at offset " + std::to_string(offset));
    return;
  }
  // number refuses nan and the infinities here, which set and hold accept; a finite value that the
  // type cannot hold is refused by write_block_value.
  if (!write_block_value(*t, number(l, first + 3, "the value"), at)) error("the value does not fit " + type);
}

// Set and hold, frames and seconds, click and press, show and hide each share one function, which
// looks at words[0] for the difference. Renaming a row of such a pair means changing that
// comparison as well, or the function silently takes its other branch.
const Runner::Command Runner::COMMANDS[] = {
    {"panel", &Runner::panel},        {"load", &Runner::load},         {"frame-step", &Runner::frame_step},
    {"clock", &Runner::clock},        {"set", &Runner::set_var},       {"hold", &Runner::set_var},
    {"free", &Runner::free_var},      {"ramp", &Runner::ramp},         {"block", &Runner::new_block},
    {"poke", &Runner::poke},          {"file", &Runner::put_file},     {"frames", &Runner::run_frames},
    {"seconds", &Runner::run_frames}, {"click", &Runner::press},       {"press", &Runner::press},
    {"drag", &Runner::drag},          {"release", &Runner::release},   {"show", &Runner::show_window},   {"close", &Runner::close_window},
    {"hide", &Runner::show_window},   {"unload", &Runner::unload},     {"echo", &Runner::echo},
    {"clear", &Runner::clear},        {"routines", &Runner::routines}, {"picture", &Runner::picture},
    {"select", &Runner::select},
    {"joystick", &Runner::joystick},  {"keyboard", &Runner::keyboard}, {"key", &Runner::key},
};

// This table is searched before the word is taken for a gauge or an element. A gauge that bears
// the name of a row, such as "var", cannot be printed by that plain name, though its elements
// ("var@0") can.
const Runner::Look Runner::LOOKS[] = {
    {"events", &Runner::expect_events, &Runner::print_events},
    {"count", &Runner::expect_count, nullptr},
    {"var", &Runner::expect_var, &Runner::print_var},
    {"block", &Runner::expect_block, &Runner::print_block},
    {"file", &Runner::expect_file, &Runner::print_file},
    {"no-file", &Runner::expect_no_file, nullptr},
    {"gauges", &Runner::expect_gauges, &Runner::print_gauges},
    {"bitmaps", &Runner::expect_bitmaps, &Runner::print_bitmaps},
    {"import", &Runner::expect_import, nullptr},
    {"calls", &Runner::expect_calls, &Runner::print_calls},
    {"tree", nullptr, &Runner::print_tree},
    {"definition", nullptr, &Runner::print_definition},
    {"linkage", nullptr, &Runner::print_linkage},
};

void Runner::execute(const Line& l) {
  // run skips lines without words, so words[0] exists.
  const std::string& cmd = l.words[0];
  for (const Command& c : COMMANDS)
    if (cmd == c.name) return (this->*c.run)(l);
  if (cmd != "expect" && cmd != "print") error("unknown command " + quote_text(cmd));
  bool expect = cmd == "expect";
  const std::string& what = word(l, 1, "what to expect or print");
  for (const Look& look : LOOKS) {
    if (what != look.what) continue;
    auto run = expect ? look.expect : look.print;
    if (run == nullptr) error(cmd + " " + what + " is not a command");
    return (this->*run)(l);
  }
  // A word that is not in the table is a reference: with an @ it names an element, without one a
  // gauge, and a gauge can be printed but not expected.
  if (what.find('@') != std::string::npos) return expect ? expect_element(l) : print_element(l);
  if (expect) error("unknown expectation " + quote_text(what));
  print_gauge(l);
}

void Runner::panel(const Line& l) {
  words(l, 2, 2);
  std::string why;
  if (!host().load_panel(scenario_path(l.words[1]), why)) error(why);
  // Asked right after loading, so that a fault is reported at this line and not at a later,
  // unrelated one.
  check_faults();
}

void Runner::load(const Line& l) {
  words(l, 2, 2);
  module(l.words[1]);
  check_faults();
}

void Runner::frame_step(const Line& l) {
  words(l, 2, 2);
  int64_t units = duration(l, 1);
  // Also catches a positive time that duration rounded to 0 units. The step has to stay above 0
  // because run_frames divides by it.
  if (units <= 0) error("a frame step is more than 0 seconds");
  host().set_frame_step(units);
}

void Runner::clock(const Line& l) {
  words(l, 2, 2);
  int64_t seconds_of_day = 0;
  if (!parse_clock(l.words[1], seconds_of_day)) error("the clock is set as HH:MM:SS");
  host().vars().set_clock(seconds_of_day);
}

void Runner::set_var(const Line& l) {
  words(l, 3, 3);
  uint32_t t = token(l, 1);
  // The only command that reads its number with value, so the odd values named here reach the
  // modules through variables.
  double v = value(l, 2, "the value");  // hostile values too: nan, inf, -inf
  bool done = l.words[0] == "set" ? host().vars().set(t, v) : host().vars().hold(t, v);
  if (!done)
    error(hex_text(t) + " runs on simulated time and takes " + Variables::time_token_values(t) + ", found " +
          quote_text(l.words[2]));
}

void Runner::free_var(const Line& l) {
  words(l, 2, 2);
  host().vars().free(token(l, 1));
}

void Runner::ramp(const Line& l) {
  words(l, 4, 4);
  uint32_t t = token(l, 1);
  // A ramp needs a finite target, so this reads with number where set uses value.
  double target = number(l, 2, "the value");
  if (!host().vars().ramp(t, target, duration(l, 3)))
    error(hex_text(t) + " cannot be ramped: it is held or runs on simulated time");
}

void Runner::new_block(const Line& l) {
  words(l, 3, 3);
  int64_t size = whole(l, 2, "the size");
  // 1 << 20 is 1048576, the largest size allowed. Testing the range here also makes the cast to
  // size_t below exact.
  if (size <= 0 || size > (1 << 20)) error("a block holds 1 to 1048576 bytes");
  std::string why;
  if (!host().register_block(l.words[1], static_cast<size_t>(size), why)) error(why);
}

void Runner::poke(const Line& l) { poke_or_expect_block(l, false); }

void Runner::put_file(const Line& l) {
  words(l, 2, 3);
  fs::path p = host().work_dir() / sim_path(l.words[1]);
  std::string content;
  // The one-line form stores the word exactly, with no line end added. The block form ends each
  // line with "\n", so a block without lines makes an empty file.
  if (l.words.size() == 3)
    content = l.words[2];
  else
    for (const std::string& b : block_lines()) content += b + "\n";
  std::error_code ec;
  // With ec given this does not throw. If the folder could not be made, the file does not open and
  // the test of f below reports it.
  fs::create_directories(p.parent_path(), ec);
  // Binary keeps "\n" a single byte under Windows too, so expect file finds the same content it
  // would compare with.
  std::ofstream f(p, std::ios::binary);
  f << content;
  if (!f) error("cannot write " + l.words[1] + " in the simulator's folder");
}

void Runner::run_frames(const Line& l) {
  words(l, 2, 2);
  int64_t n;
  int64_t step = host().frame_step();
  if (l.words[0] == "frames") {
    n = whole(l, 1, "the number of frames", 0, MAX_FRAMES);
  } else {
    // Rounds up to whole frames, so at least the time asked for goes by: with a step of 1000
    // units, 2500 units give (2500 + 999) / 1000 = 3 frames, and 0 seconds give none.
    n = (duration(l, 1) + step - 1) / step;
    if (n > MAX_FRAMES)
      error("that is " + std::to_string(n) + " frames; a card runs at most " + std::to_string(MAX_FRAMES) +
            " at a time");
  }
  if (!host().panel_loaded()) error("no panel is loaded");
  // Counts the whole frames that still fit before the end of simulated time. With 1000 units left
  // and a step of 300 that is 3, since a fourth frame would reach 1200. The card is refused before
  // its first frame and not halfway.
  if (n > (MAX_SIMULATED_TIME - host().vars().now()) / step)
    error("simulated time would run past its end, " +
          std::to_string(MAX_SIMULATED_TIME / TIME_UNITS_PER_SECOND) + " seconds");
  for (int64_t i = 0; i < n; ++i) {
    host().run_frame();
    // Asked after each frame, so the run stops at the first frame with a fault instead of
    // gathering the faults of all n.
    check_faults();
  }
}

void Runner::press(const Line& l) {
  words(l, 4, 4);
  PlacedGauge& g = gauge(l.words[1]);
  std::string why;
  if (!host().press(g, point(l, 2), why)) error(why);
  check_faults();
  // A click releases at once. After "press" the release is left to a later line, so that drag
  // lines can come between the two.
  if (l.words[0] == "click") host().release();
}

void Runner::drag(const Line& l) {
  words(l, 3, 3);
  std::string why;
  if (!host().drag_to(point(l, 1), why)) error(why);
  check_faults();
}

void Runner::release(const Line& l) {
  words(l, 1, 1);
  host().release();
}

void Runner::show_window(const Line& l) {
  words(l, 2, 2);
  Window& w = window(l.words[1]);
  // Closing marks a window but leaves it to be found by its title or number, so a closed one has
  // to be turned away here.
  if (w.closed) error("the window " + quote_text(l.words[1]) + " is closed");
  w.visible = l.words[0] == "show";
}

void Runner::close_window(const Line& l) {
  words(l, 2, 2);
  Window& w = window(l.words[1]);
  if (w.closed) error("the window " + quote_text(l.words[1]) + " is closed already");
  // window returns a reference into the contiguous array of windows, so its distance from the
  // start of that array is the index the host wants.
  host().close_window(static_cast<size_t>(&w - host().windows().data()));
  check_faults();
}

Window& Runner::window(const std::string& which) {
  double n;
  // The first window that fits by title or number is taken. A window titled "2" that comes earlier
  // in the list therefore hides the one numbered 2 behind it. Windows marked NO_NUMBER can be
  // found by title only.
  for (Window& c : host().windows())
    if (c.title == which || (c.number != Window::NO_NUMBER && parse_number(which, n) == Parsed::OK && n == c.number))
      return c;
  error("the panel has no window " + quote_text(which));
}

// picture GAUGE FILE [areas] | picture window WINDOW FILE [areas]: what the simulator would
// draw after the last frame, as a PNG in the pictures folder. Without a pictures folder (and
// in a host that draws none) the card is checked and nothing is written.
void Runner::picture(const Line& l) {
  // The word "window" in second place selects the form, so a gauge with that name cannot be
  // pictured by its plain name. The file is word 2 in "picture GAUGE FILE" and word 3 in "picture
  // window WINDOW FILE".
  const bool of_window = l.words.size() > 1 && l.words[1] == "window";
  const size_t file_word = of_window ? 3 : 2;
  words(l, file_word + 1, file_word + 2);
  if (l.words.size() == file_word + 2 && l.words[file_word + 1] != "areas")
    error("a picture takes the word areas after its file, found " + quote_text(l.words[file_word + 1]));
  const bool areas = l.words.size() == file_word + 2;
  std::string why;
  // The file name is held to the rules for paths in the simulator's folder, though it is joined to
  // the pictures folder below.
  if (!check_sim_path(l.words[file_word], why)) error(why);
  if (fs::path(l.words[file_word]).extension() != ".png") error("a picture is a .png file");
  if (!host().panel_loaded()) error("no panel is loaded");
  size_t window_index = 0;
  PlacedGauge* g = nullptr;
  if (of_window) {
    Window& w = window(word(l, 2, "the window"));
    window_index = static_cast<size_t>(&w - host().windows().data());
  } else {
    g = &gauge(l.words[1]);
  }
  // Stands after all the checks above, so a wrong gauge, window or file name stops the card in the
  // same way whether or not pictures are drawn.
  if (options_.pictures_dir.empty() || !pictures_available()) return;
  const fs::path png = options_.pictures_dir / l.words[file_word];
  bool ok = of_window ? picture_window(host(), window_index, png, areas, why) : picture_gauge(host(), *g, png, areas, why);
  if (!ok) error(why);
}

// select N: the host's current radio selection, whose highlight triples light (0: none).
void Runner::select(const Line& l) {
  words(l, 2, 2);
  host().select_radio(static_cast<int32_t>(whole(l, 1, "the selection", INT32_MIN, INT32_MAX)));
}

void Runner::unload(const Line& l) {
  words(l, 1, 1);
  host().unload();
  check_faults();
}

void Runner::echo(const Line& l) {
  std::string text;
  // The words are joined by one space each, so the spacing between them on the card is not kept.
  for (size_t i = 1; i < l.words.size(); ++i) text += (i > 1 ? " " : "") + l.words[i];
  out_ << text << "\n";
}

void Runner::clear(const Line& l) {
  words(l, 2, 2);
  if (l.words[1] != "events") error("clear takes: events");
  // Only the mark moves; the host keeps its events. Those before the mark no longer count for any
  // expectation or print.
  event_mark_ = host().events().size();
}

void Runner::routines(const Line& l) {
  words(l, 4, 4);
  const std::string& ref = l.words[1];
  size_t bang = ref.find('!');
  if (bang == std::string::npos) error("routines takes MODULE!GAUGE");
  LoadedModule& m = module(ref.substr(0, bang));
  GAUGEHDR* header = m.library->find_gauge(ref.substr(bang + 1));
  if (header == nullptr) error("module " + m.name + " has no gauge " + quote_text(ref.substr(bang + 1)));
  uint32_t resource = static_cast<uint32_t>(whole(l, 2, "the resource", 0, UINT32_MAX));
  uint32_t phase = static_cast<uint32_t>(whole(l, 3, "the phase", 0, UINT32_MAX));
  // Cleared once the module is loaded and before its routines run, so an "expect calls" that
  // follows sees the calls from here on and none made while loading.
  host().clear_element_calls();
  struct Call {
    const char* name;
    int slot;
    int32_t result;
  };
  // The members of a braced list are evaluated from left to right, so the routines run in the
  // order written. All of them have run before the first result is compared, and reordering the
  // rows would change the order of the calls.
  const Call calls[] = {{"query", 24, header->query()},
                        {"install", 25, header->install(resource)},
                        {"initialize", 26, header->initialize()},
                        {"update", 27, header->update()},
                        {"generate", 28, header->generate(phase)},
                        {"draw", 29, header->draw()},
                        {"kill", 31, header->kill()}};
  for (const Call& c : calls)
    if (c.result != element_service_result(c.slot))
      failure(std::string("the ") + c.name + " routine returned " + std::to_string(c.result) +
              ", not its service's result " + std::to_string(element_service_result(c.slot)));
}

std::vector<KeyEvent> Runner::take_events() {
  const auto& events = host().events();
  // Copies the events from the mark on, and then moves the mark to the end, so each event is
  // handed out once. With no new events the list is empty.
  std::vector<KeyEvent> seen(events.begin() + static_cast<long>(event_mark_), events.end());
  event_mark_ = events.size();
  return seen;
}

void Runner::expect_events(const Line& l) {
  // An empty list is refused so that a forgotten argument does not pass for "no events"; the card
  // has to write none.
  if (l.words.size() == 2) error("expect events takes the events in order, or none");
  std::vector<EventPattern> want;
  if (!(l.words.size() == 3 && l.words[2] == "none"))
    for (size_t i = 2; i < l.words.size(); ++i) want.push_back(event_pattern(l.words[i]));
  std::vector<KeyEvent> seen = take_events();
  ++checks_;
  // The count must agree and each event must match at its own place. When the sizes differ the
  // loop is not entered, so seen[i] stays within range.
  bool ok = want.size() == seen.size();
  for (size_t i = 0; ok && i < want.size(); ++i) ok = matches(want[i], seen[i]);
  if (ok) return;
  std::string found;
  for (const KeyEvent& k : seen) found += " " + event_text(k);
  failure("found events:" + (found.empty() ? std::string(" none") : found));
}

void Runner::print_events(const Line& l) {
  words(l, 2, 2);
  std::vector<KeyEvent> seen = take_events();
  if (seen.empty()) out_ << "events: none\n";
  for (const KeyEvent& k : seen) {
    out_ << "event " << event_text(k);
    if (sim::find_event(k.event) != nullptr) out_ << " (" << hex_text(k.event) << ")";
    out_ << "\n";
  }
}

void Runner::expect_count(const Line& l) {
  words(l, 4, 4);
  EventPattern pattern = event_pattern(l.words[2]);
  int64_t n = whole(l, 3, "the count");
  const auto& events = host().events();
  int64_t count = 0;
  // Counts from the mark without moving it, so the same events are still there for the next
  // expectation.
  for (size_t i = event_mark_; i < events.size(); ++i)
    if (matches(pattern, events[i])) ++count;
  ++checks_;
  if (count != n) failure("found " + std::to_string(count) + " of " + l.words[2]);
}

void Runner::expect_var(const Line& l) {
  words(l, 4, 4);
  double v = host().vars().get(token(l, 2));
  ++checks_;
  if (!matches(expected(l, 3, "the value"), v)) failure("found " + number_text(v));
}

void Runner::print_var(const Line& l) {
  words(l, 3, 3);
  uint32_t t = token(l, 2);
  out_ << "var " << hex_text(t) << " " << number_text(host().vars().get(t)) << "\n";
}

void Runner::expect_block(const Line& l) { poke_or_expect_block(l, true); }

void Runner::print_block(const Line& l) {
  words(l, 5, 5);
  std::vector<unsigned char>& b = block(l.words[2]);
  int64_t offset = whole(l, 3, "the offset"), length = whole(l, 4, "the length");
  // whole limits both numbers to 9e15, so their sum cannot overflow. A length of 0 is allowed,
  // even at the very end of the block, and prints no bytes.
  if (offset < 0 || length < 0 || static_cast<uint64_t>(offset + length) > b.size())
    error("the block " + quote_text(l.words[2]) + " holds " + std::to_string(b.size()) + " bytes");
  static const char digits[] = "0123456789abcdef";
  std::string s = "block " + quote_text(l.words[2]) + " " + std::to_string(offset) + ":";
  for (size_t i = static_cast<size_t>(offset); i < static_cast<size_t>(offset + length); ++i) {
    s += ' ';
    // The upper half of the byte comes first: 0x3f gives "3" and then "f".
    s += digits[b[i] >> 4];
    s += digits[b[i] & 15];
  }
  out_ << s << "\n";
}

void Runner::expect_file(const Line& l) {
  words(l, 3, 4);
  std::string content;
  Found found = file_contents(l.words[2], content);
  std::string want;
  // The same two forms as the file command, so a file written with a block compares equal to the
  // same block here, and one written as a single word to the same word.
  if (l.words.size() == 4)
    want = l.words[3];
  else
    for (const std::string& b : block_lines()) want += b + "\n";
  ++checks_;
  if (found == Found::NOTHING) failure(l.words[2] + " does not exist in the simulator's folder");
  if (found == Found::NOT_A_FILE) failure(l.words[2] + " in the simulator's folder is not a file");
  if (content != want) failure("found the content " + quote_text(content));
}

void Runner::print_file(const Line& l) {
  words(l, 3, 3);
  std::string content;
  switch (file_contents(l.words[2], content)) {
    case Found::NOTHING: out_ << "file " << l.words[2] << ": none\n"; return;
    case Found::NOT_A_FILE: out_ << "file " << l.words[2] << ": not a file\n"; return;
    case Found::FILE: break;
  }
  // Adds a line end only where the content lacks one, so that the closing "end" stands on a line
  // of its own. An empty file gets none.
  bool ends_line = content.empty() || content.back() == '\n';
  out_ << "file " << l.words[2] << ":\n" << content << (ends_line ? "" : "\n") << "end\n";
}

// Nothing at all may lie there: a folder of that name fails too.
void Runner::expect_no_file(const Line& l) {
  words(l, 3, 3);
  std::string content;
  Found found = file_contents(l.words[2], content);
  ++checks_;
  if (found == Found::FILE) failure(l.words[2] + " exists in the simulator's folder");
  if (found == Found::NOT_A_FILE)
    failure(l.words[2] + " exists in the simulator's folder, and is not a file");
}

void Runner::expect_gauges(const Line& l) {
  words(l, 4, 4);
  LoadedModule& m = module(l.words[2]);
  int64_t n = whole(l, 3, "the number of gauges");
  bool complete = false;
  std::vector<GAUGEHDR*> table = m.library->gauge_table(&complete);
  ++checks_;
  // Checked before the count, because without a closing null the size of the table shows only
  // where the search gave up.
  if (!complete)
    failure("the gauge table has no null within " + std::to_string(ModuleLibrary::MAX_GAUGES) + " entries");
  if (static_cast<int64_t>(table.size()) != n)
    failure("the gauge table holds " + std::to_string(table.size()) + " gauges before its null");
}

void Runner::print_gauges(const Line& l) {
  words(l, 3, 3);
  out_ << module(l.words[2]).library->table_text();
}

// Every bitmap the elements of the module's gauges name, an icon's consecutive images among
// them, is among the module's own bitmaps.
void Runner::expect_bitmaps(const Line& l) {
  words(l, 3, 3);
  LoadedModule& m = module(l.words[2]);
  std::vector<uint32_t> carried;
  // Elements refer to bitmaps by number, so those the module carries under a text name cannot
  // answer such a reference and are left out.
  for (const BitmapRef& b : module_bitmap_list(*m.library))
    if (b.numbered) carried.push_back(b.id);
  std::string missing;
  for (GAUGEHDR* g : m.library->gauge_table())
    for (uint32_t id : named_bitmaps(g))
      if (std::find(carried.begin(), carried.end(), id) == carried.end())
        missing += "\n  " + std::string(g->name) + " names " + hex_text(id);
  ++checks_;
  if (!missing.empty()) failure("bitmaps the elements name are not in the module:" + missing);
}

// Each bitmap the module carries, with its size and the digest of its pixels, as the host
// loads it for drawing: natively from the files beside the module, on Windows from the
// module's resources through the operating system.
void Runner::print_bitmaps(const Line& l) {
  words(l, 3, 3);
  LoadedModule& m = module(l.words[2]);
  for (const BitmapRef& b : module_bitmap_list(*m.library)) {
    Bitmap bitmap;
    std::string why;
    bool ok = b.numbered ? load_module_bitmap(*m.library, b.id, bitmap, why)
                         : load_module_bitmap(*m.library, b.name, bitmap, why);
    // A bitmap that the module lists but that cannot be loaded counts against the module, hence
    // failure and not error.
    if (!ok) failure(why);
    // 16 hexadecimal digits for 64 bits and the closing null. The digest is padded with zeros to
    // that fixed width.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(bitmap_digest(bitmap)));
    out_ << "bitmap " << (b.numbered ? hex_text(b.id) : b.name) << " " << bitmap.width << "x" << bitmap.height
         << " " << digest << "\n";
  }
}

void Runner::expect_import(const Line& l) {
  words(l, 3, 3);
  LoadedModule& m = module(l.words[2]);
  ++checks_;
  // The table as it was before the host filled it in. The first test looks at this, while the
  // second reads the live table in the library, which must by then hold the host's services.
  const IMPORT_ENTRY* f = m.import_found;
  if (f[0].id != IMPORT_PANELS_ID || f[0].panels != nullptr || f[1].id != 0 || f[1].panels != nullptr)
    failure("ImportTable was not {0x0F, null}, {0, null} before the host filled it");
  if (m.library->import_table()->entries[0].panels != Host::panels())
    failure("ImportTable does not hold the host's services");
  if (m.calls_during_start != 0)
    failure("the start routine made " + std::to_string(m.calls_during_start) + " service calls");
}

std::vector<std::string> Runner::calls_made() {
  std::vector<std::string> found;
  // Each call becomes "SLOT ELEMENT", or "SLOT ELEMENT EXTRA" when the extra is not 0. A card that
  // writes out a zero extra will therefore not match.
  for (const ServiceCall& c : host().element_calls())
    found.push_back(std::to_string(c.slot) + " " + describe_element(host(), c.element) +
                    (c.extra != 0 ? " " + hex_text(c.extra) : ""));
  return found;
}

void Runner::expect_calls(const Line& l) {
  words(l, 2, 2);
  std::vector<std::string> want;
  for (const std::string& b : block_lines()) {
    bool ok;
    // ok needs no look here: load_lines has already refused a card with an unclosed quote on any
    // line, body lines included.
    std::vector<std::string> w = split_words(b, ok);
    // Blank lines between the calls are ignored, so a block with nothing else in it expects that
    // no calls were made.
    if (w.empty()) continue;
    std::string s;
    // Joining with single spaces brings the line into the form calls_made produces, so indentation
    // and aligned columns on the card do not matter.
    for (size_t i = 0; i < w.size(); ++i) s += (i ? " " : "") + w[i];
    want.push_back(s);
  }
  std::vector<std::string> found = calls_made();
  ++checks_;
  if (want == found) return;
  std::string msg = "found calls:";
  for (const std::string& f : found) msg += "\n  " + f;
  failure(msg);
}

void Runner::print_calls(const Line& l) {
  words(l, 2, 2);
  for (const std::string& f : calls_made()) out_ << "call " << f << "\n";
}

void Runner::print_tree(const Line& l) {
  words(l, 3, 3);
  out_ << tree_text(gauge(l.words[2]));
}

// MODULE!GAUGE names a gauge of the module's table (loading the module if need be); a
// placed gauge's reference names the template it was made from.
void Runner::print_definition(const Line& l) {
  words(l, 3, 3);
  const std::string& ref = l.words[2];
  const GAUGEHDR* header = nullptr;
  std::string module_name;
  // && binds tighter than ?:, so the panel is asked only when there is a host with one loaded. A
  // reference that fits a placed gauge is preferred to the MODULE!GAUGE reading.
  if (PlacedGauge* g = host_ && host_->panel_loaded() ? host_->find_gauge(ref) : nullptr) {
    header = g->instance->source();
    module_name = g->module->name;
  } else if (size_t bang = ref.find('!'); bang != std::string::npos) {
    LoadedModule& m = module(ref.substr(0, bang));
    header = m.library->find_gauge(ref.substr(bang + 1));
    if (header == nullptr) error("module " + m.name + " has no gauge " + quote_text(ref.substr(bang + 1)));
    module_name = m.name;
  } else {
    error("print definition takes MODULE!GAUGE or a gauge of the panel, found " + quote_text(ref));
  }
  std::string text, why;
  if (!definition_text(module_name, *header, text, why)) failure("the module misbehaved:\n  " + why);
  out_ << text;
}

void Runner::print_linkage(const Line& l) {
  words(l, 3, 3);
  out_ << linkage_text(*module(l.words[2]).library);
}

void Runner::print_element(const Line& l) {
  words(l, 2, 2);
  ElementRef ref = element(l.words[1]);
  out_ << element_line(*ref.gauge, ref.index) << "\n";
}

void Runner::print_gauge(const Line& l) {
  words(l, 2, 2);
  PlacedGauge& g = gauge(l.words[1]);
  for (size_t i = 0; i < g.instance->elements().size(); ++i) out_ << element_line(g, i) << "\n";
}

// joystick N attach | detach | axis NAME VALUE | hat H VALUE | button B down|up
//            | fail poll|acquire|read once|always|never
// Under Windows the modules read the operating system's devices: the card's stay unread.
void Runner::joystick(const Line& l) {
  const int n = static_cast<int>(whole(l, 1, "the joystick number", 0, InputService::JOYSTICKS - 1));
  input_device(l, 2, host().input().joystick(n), "joystick " + std::to_string(n));
}

// keyboard attach | detach | fail poll|acquire|read once|always|never
void Runner::keyboard(const Line& l) { input_device(l, 1, host().input().keyboard(), "the keyboard"); }

// key down|up KEY: by its number or its name (KEYB_F5, KEYB_LCTRL ...).
void Runner::key(const Line& l) {
  words(l, 3, 3);
  const std::string& how = l.words[1];
  if (how != "down" && how != "up") error("a key goes down or up, found " + quote_text(how));
  const std::string& name = l.words[2];
  // A leading letter means a name to be looked up, anything else is read as a number: "65" is key
  // number 65. An unknown name comes back from key_number as a negative value, which is tested
  // below.
  const bool named =
      !name.empty() && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  const int k = named ? InputService::key_number(name)
                      : static_cast<int>(whole(l, 2, "the key number", 1, InputService::KEYS));
  if (k < 0)
    error("no key is named " + quote_text(name) + "; a key is a number 1 .. 255 or a name such as KEYB_F5");
  InputService::Device& keyboard = host().input().keyboard();
  // A key can go down or up only while the keyboard is attached, the same rule input_device
  // applies to its own commands.
  if (!keyboard.attached) error("the keyboard is not attached");
  keyboard.set_key(k, how == "down");
}

// What a card does to a device, from word `first` on.
void Runner::input_device(const Line& l, size_t first, InputService::Device& device,
                          const std::string& name) {
  const std::string& what = word(l, first, "attach, detach, fail or what the device does");
  // Handled before the attached test below, because it is the one action that makes sense for a
  // device that is not there yet.
  if (what == "attach") {
    words(l, first + 1, first + 1);
    if (device.attached) error(name + " is already attached");
    device.attach();
    return;
  }
  if (!device.attached) error(name + " is not attached");
  if (what == "detach") {
    words(l, first + 1, first + 1);
    device.detach();
  } else if (what == "fail") {
    words(l, first + 3, first + 3);
    const std::string& operation = l.words[first + 1];
    const std::string& how_long = l.words[first + 2];
    // Both words are checked before they are translated, so the last branches below can only mean
    // "read" and "never".
    if (operation != "poll" && operation != "acquire" && operation != "read")
      error("a device fails to poll, acquire or read, found " + quote_text(operation));
    if (how_long != "once" && how_long != "always" && how_long != "never")
      error("a device fails once, always or never, found " + quote_text(how_long));
    using Operation = InputService::Operation;
    using Failing = InputService::Failing;
    device.fail(operation == "poll"      ? Operation::POLL
                : operation == "acquire" ? Operation::ACQUIRE
                                         : Operation::READ,
                how_long == "once"     ? Failing::ONCE
                : how_long == "always" ? Failing::ALWAYS
                                       : Failing::NEVER);
  } else if (what == "axis" && !device.keyboard) {
    words(l, first + 3, first + 3);
    const int axis = InputService::axis_index(l.words[first + 1]);
    if (axis < 0)
      error("an axis is X, Y, Z, rX, rY, rZ, SLIDER0 or SLIDER1, found " + quote_text(l.words[first + 1]));
    device.set_axis(axis, static_cast<int32_t>(whole(l, first + 2, "the axis value",
                                                     -InputService::AXIS_LIMIT, InputService::AXIS_LIMIT)));
  } else if (what == "hat" && !device.keyboard) {
    words(l, first + 3, first + 3);
    // Hats are counted from 0, as joysticks are, but buttons from 1.
    const int hat = static_cast<int>(whole(l, first + 1, "the hat number", 0, InputService::HATS - 1));
    // HAT_CENTRED is the lowest direction accepted, so a card centres the hat by giving that
    // value.
    device.set_hat(hat, static_cast<int32_t>(whole(l, first + 2, "the hat direction",
                                                   InputService::HAT_CENTRED, InputService::HAT_LIMIT)));
  } else if (what == "button" && !device.keyboard) {
    words(l, first + 3, first + 3);
    const int button = static_cast<int>(whole(l, first + 1, "the button number", 1, InputService::BUTTONS));
    const std::string& how = l.words[first + 2];
    if (how != "down" && how != "up") error("a button goes down or up, found " + quote_text(how));
    device.set_button(button, how == "down");
  } else {
    // A keyboard given axis, hat or button also ends here, since those branches ask for
    // !device.keyboard; the message lists only what this device takes.
    error(name +
          (device.keyboard ? " takes attach, detach or fail"
                           : " takes attach, detach, axis, hat, button or fail") +
          ", found " + quote_text(what));
  }
}

int Runner::run(std::ostream& diagnostics) {
  // Null while no line of the card is being executed: during loading and during the final unload.
  // A message raised then carries the file name without a line number.
  const Line* current = nullptr;
  try {
    load_lines();
    while (next_ < lines_.size()) {
      // next_ moves on before the command runs; block_lines depends on that.
      current = &lines_[next_++];
      if (current->words.empty()) continue;
      execute(*current);
    }
    current = nullptr;
    // The end of the card unloads whatever is still loaded, so a fault raised while closing down
    // fails the scenario too, even when each line went well.
    if (host_) {
      host_->unload();
      check_faults();
    }
  } catch (const Stop& stop) {
    std::string where = file_.filename().string();
    if (current != nullptr) where += ":" + std::to_string(current->number);
    diagnostics << where << ": " << (stop.code == SCENARIO_FAILED ? "FAILED" : "error") << ": "
                << stop.message << "\n";
    if (current != nullptr) diagnostics << "  at: " << current->text << "\n";
    // A stopped card leaves without unloading; the host is destroyed together with the Runner when
    // run_scenario returns.
    return stop.code;
  } catch (const std::exception& e) {
    // For exceptions of the standard library, such as one from a file system call. Stop does not
    // derive from std::exception and so needs the clause of its own above.
    diagnostics << file_.filename().string() << ": error: " << e.what() << "\n";
    return SCENARIO_ERROR;
  }
  // Reached only when each line and the final unload went through without a Stop.
  out_ << "passed: " << checks_ << " checks\n";
  return SCENARIO_PASSED;
}

}  // namespace

// Makes a new Runner for each call, so nothing carries over from one scenario to the next. Errors
// and failed expectations come back as the result code and as text on diagnostics.
int run_scenario(const fs::path& file, const Host::Options& options, std::ostream& out,
                 std::ostream& diagnostics) {
  Runner runner(file, options, out);
  return runner.run(diagnostics);
}

}  // namespace gaugehost
