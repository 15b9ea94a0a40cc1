#pragma once

// One placed gauge: the host's own copy of the module's header and element tree (the
// module's tables are templates, shared by every instance), its parameter text, the text
// buffers of its strings, and what each element showed after the last update.

#include <memory>
#include <string>
#include <vector>

#include "framework/define.h"
#include "framework/gauge.h"
#include "host/needle.h"

namespace gaugehost {

// What an element shows, read by the host after an update.
struct ElementResult {
  bool updated = false;  // the element has been through at least one update
  double value = 0;      // needle value; icon result
  double angle = 0;      // needle angle as drawn (turn limit applied), not normalized
  int icon = -1;         // icon image index, -1 none
  double x = 0, y = 0;   // slider, moving image, sprite
  double rotation = 0;   // sprite
  std::string text;      // string
  bool hidden = false;
};

struct ElementSlot {
  ELEMENT_HEADER* element;       // the instance's copy
  const ELEMENT_HEADER* source;  // the module's template
  int depth;                     // 0 for the face
  const char* name;              // the row's short name in the module's tree table, or null
  NeedleScale scale;             // a needle's marks as angles
  ElementResult result;
};

class GaugeInstance {
 public:
  // Copies the gauge's tree; fails on a tree that is not a finite tree of known kinds.
  static std::unique_ptr<GaugeInstance> create(GAUGEHDR* source, const std::string& parameter,
                                               std::string& error);

  GAUGEHDR* header() { return &header_; }
  GAUGEHDR* source() const { return source_; }
  std::vector<ElementSlot>& elements() { return slots_; }  // depth-first order, face first

  // The string buffers carry guard bytes after the element's maximum, so an overrun is seen.
  static constexpr size_t TEXT_GUARD = 64;
  static constexpr char GUARD_BYTE = '\x5A';

  static constexpr size_t MAX_ELEMENTS = 4096;

 private:
  GaugeInstance() = default;
  GAUGEHDR header_{};
  GAUGEHDR* source_ = nullptr;
  std::string parameter_;
  std::vector<gauge::Element> storage_;
  std::vector<std::vector<ELEMENT_HEADER*>> child_lists_;
  std::vector<std::vector<char>> text_buffers_;
  std::vector<ElementSlot> slots_;
  ELEMENT_HEADER* element_list_[1] = {nullptr};
};

// A module's own element tree of a gauge, depth first, face first, each element once; stops
// at MAX_ELEMENTS, at an element of unknown kind and at an element met a second time.
struct TemplateElement {
  const ELEMENT_HEADER* element;
  int depth;
  const char* name;  // the row's name, when the module's tree carries its names
};
std::vector<TemplateElement> walk_template(const GAUGEHDR* g, std::string* error = nullptr);
std::vector<const ELEMENT_HEADER*> template_elements(const GAUGEHDR* g);

size_t element_record_size(uint32_t kind);  // 0 for an unknown kind
const char* element_kind_name(uint32_t kind);

}  // namespace gaugehost
