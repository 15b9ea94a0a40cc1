/*
 * Reading goes in two passes, because a window's section may stand before the titles that decide
 * whether it counts. The first pass over the stream checks only the line syntax, and files titles
 * and raw key/value entries under their window numbers. The second walks the titles from 0 up,
 * then the cockpit sections, and only there are the entries parsed into gauges. So a malformed
 * gauge line in a section that no title reaches raises no error, while a line without an equals
 * sign fails in whatever section it stands.
 */
#include "host/panel_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace gaugehost {
namespace {

std::string trim(const std::string& s) {
  // The kept text is the half-open range from b to e; for an all-blank string both meet at the end
  // and the result is empty.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "window07" gives 7; anything else gives -1.
int window_number(const std::string& name, const char* prefix) {
  // The name is lowered but the prefix is not, so callers must pass the prefix in lower case.
  // Leading zeros vanish: "Window7" and "window07" are the same window.
  std::string l = lower(name);
  size_t n = std::char_traits<char>::length(prefix);
  if (l.compare(0, n, prefix) != 0 || l.size() == n) return -1;
  int v = 0;
  auto r = std::from_chars(l.data() + n, l.data() + l.size(), v);
  // Trailing characters ("window1a"), a negative number and one too large for an int all end here.
  if (r.ec != std::errc() || r.ptr != l.data() + l.size() || v < 0) return -1;
  return v;
}

// Takes a leading minus but no plus. After a false return the value may already have changed:
// "12px" stores 12 before the leftover text is noticed, so callers must not use it.
bool parse_int(const std::string& field, int& value) {
  std::string t = trim(field);
  if (t.empty()) return false;
  auto r = std::from_chars(t.data(), t.data() + t.size(), value);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// A name Windows gives to a device whatever folder it is in, with or without an extension.
bool is_device_name(const std::string& name) {
  // Cutting at the first dot makes "nul.tar.gz" count as "nul".
  std::string base = lower(name.substr(0, name.find('.')));
  if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
  return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' &&
         base[3] <= '9';
}

bool parse_gauge(const std::string& value, PanelGauge& g, std::string& why) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Stops after five commas. "Velorin!Torque, 0, 0, 128, 128, a,b" gives five fields here, and the
  // rest, "a,b", becomes the sixth whole.
  while (fields.size() < 5) {
    size_t comma = value.find(',', start);
    if (comma == std::string::npos) break;
    fields.push_back(value.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(value.substr(start));  // the last field keeps any further commas
  std::string name = trim(fields[0]);
  size_t bang = name.find('!');
  if (bang == std::string::npos || bang == 0 || bang + 1 == name.size()) {
    why = "expected Module!Gauge_name, found \"" + name + "\"";
    return false;
  }
  g.module = trim(name.substr(0, bang));
  g.gauge = trim(name.substr(bang + 1));
  if (!split_module_path(g.module, g.module_path, why)) return false;
  if (fields.size() < 3) {
    why = "expected Module!Gauge_name, x, y";
    return false;
  }
  if (!parse_int(fields[1], g.x) || !parse_int(fields[2], g.y)) {
    why = "x and y must be whole numbers";
    return false;
  }
  const char* names[] = {"width", "height"};
  int* slots[] = {&g.width, &g.height};
  for (size_t i = 0; i < 2; ++i) {
    // A missing or blank size keeps the 0 it was constructed with, which stands for left out.
    if (fields.size() <= 3 + i || trim(fields[3 + i]).empty()) continue;
    if (!parse_int(fields[3 + i], *slots[i]) || *slots[i] < 0) {
      why = std::string(names[i]) + " must be a whole number of 0 or more";
      return false;
    }
  }
  if (fields.size() == 6) g.parameter = trim(fields[5]);
  return true;
}

// A window's or virtual cockpit's section as the file gives it, read once the titles are known.
struct Section {
  struct Entry {
    std::string key;  // lower case
    std::string value;
    // Kept because errors in the entry surface only after the whole stream has been read.
    int line;
  };
  std::string name;  // as written between the brackets
  std::vector<Entry> entries;
};

bool read_window(const Section& section, PanelWindow& window, std::string& error) {
  for (const Section::Entry& e : section.entries) {
    std::string why;
    if (e.key == "visible") {
      int v = 0;
      if (!parse_int(e.value, v)) why = "visible must be 0 or 1";
      window.visible = v != 0;
    } else if (window_number(e.key, "gauge") >= 0) {
      // The number in the key only has to be valid: gauges keep the order of their lines, and a
      // repeated number adds another gauge.
      PanelGauge g;
      g.line = e.line;
      if (parse_gauge(e.value, g, why)) window.gauges.push_back(std::move(g));
    }
    if (!why.empty()) {
      error = "line " + std::to_string(e.line) + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace

bool split_module_path(const std::string& module, std::vector<std::string>& path, std::string& why) {
  const std::string shown = "the module path \"" + module + "\"";
  path.clear();
  // An empty reason is also the loop's condition below, so text left from an earlier call would
  // stop the split before it began.
  why.clear();
  if (module.find(':') != std::string::npos)
    why = shown + " has no drive and no colon";
  else if (!module.empty() && (module[0] == '\\' || module[0] == '/'))
    why = shown + " is relative to the panel's folder and the gauges folder";
  for (size_t start = 0; why.empty();) {
    // Without a further separator the part reaches to the end. After a trailing separator start
    // equals the size, so "Avionics\" yields an empty last part and is refused.
    size_t end = std::min(module.find_first_of("\\/", start), module.size());
    std::string part = module.substr(start, end - start);
    if (part.empty())
      why = shown + " has an empty name";
    else if (part == "." || part == "..")
      why = shown + " may not name the folder " + part;
    else if (part.find_first_of("<>\"|?*") != std::string::npos ||
             std::any_of(part.begin(), part.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
      why = shown + " may not hold < > \" | ? * or control characters";
    else if (part.back() == '.' || part.back() == ' ')
      why = shown + " may have no name ending in a dot or a blank";
    else if (is_device_name(part))
      why = shown + " may not name a device such as NUL";
    else
      path.push_back(part);
    if (end == module.size()) break;
    start = end + 1;
  }
  if (why.empty()) return true;
  path.clear();
  return false;
}

bool read_panel_config(std::istream& in, PanelConfig& config, std::string& error) {
  config = {};
  std::map<int, std::string> titles;
  std::map<int, Section> windows, cockpits;
  // Points into a map node; std::map never moves its nodes on insertion, so it stays valid while
  // further sections are added.
  std::vector<Section::Entry>* entries = nullptr;  // of the section being read, if it is kept
  bool in_titles = false;
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string text = trim(raw);
    if (text.empty() || text[0] == ';' || text.compare(0, 2, "//") == 0) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(line) + ": " + why;
      return false;
    };
    if (text.front() == '[') {
      // A lone "[" fails here too, so the text has at least two characters when the brackets are
      // cut off.
      if (text.back() != ']') return fail("a section name must end with ]");
      std::string section = trim(text.substr(1, text.size() - 2));
      // Keys of a section that is neither a window nor a cockpit are dropped instead of landing in
      // the section before.
      entries = nullptr;
      in_titles = lower(section) == "window titles";
      for (auto [prefix, sections] : {std::pair{"window", &windows}, std::pair{"vcockpit", &cockpits}}) {
        int n = window_number(section, prefix);
        if (n < 0) continue;
        auto [kept, fresh] = sections->emplace(n, Section{section, {}});
        // Sections are compared by number, so [Window1] after [Window01] is a duplicate.
        if (!fresh) return fail("a second [" + section + "] section");
        entries = &kept->second.entries;
      }
      continue;
    }
    size_t eq = text.find('=');
    if (eq == std::string::npos) return fail("expected key=value, found \"" + text + "\"");
    std::string key = lower(trim(text.substr(0, eq)));
    std::string value = trim(text.substr(eq + 1));
    if (in_titles) {
      int n = window_number(key, "window");
      // When a window is titled twice, the later title wins.
      if (n >= 0) titles[n] = value;
    } else if (entries != nullptr) {
      entries->push_back({key, value, line});
    }
  }
  // The simulator opens Window00, Window01, ... as long as the titles go on.
  for (int n = 0; titles.count(n) != 0; ++n) {
    PanelWindow w{n, false, titles[n], true, {}};
    if (auto s = windows.find(n); s != windows.end() && !read_window(s->second, w, error)) return false;
    config.windows.push_back(std::move(w));
  }
  // The map iterates in ascending section number, whatever the order in the stream.
  for (const auto& [n, section] : cockpits) {
    PanelWindow w{n, true, section.name, true, {}};
    if (!read_window(section, w, error)) return false;
    config.windows.push_back(std::move(w));
  }
  return true;
}

}  // namespace gaugehost
