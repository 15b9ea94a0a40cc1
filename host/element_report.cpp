#include "host/element_report.h"

#include "host/needle.h"
#include "host/text.h"

namespace gaugehost {

std::string gauge_reference(const PlacedGauge& g) {
  std::string ref = g.occurrence > 1 ? g.name + "#" + std::to_string(g.occurrence) : g.name;
  return ref.find(' ') != std::string::npos ? quote_text(ref) : ref;
}

std::string element_line(const PlacedGauge& g, size_t index) {
  ElementSlot& slot = g.instance->elements()[index];
  const ElementResult& r = slot.result;
  std::string s = gauge_reference(g) + "@" + std::to_string(index) + " " + element_kind_name(slot.element->kind);
  if (!r.updated) return s + " not updated";
  switch (slot.element->kind) {
    case ELEMENT_KIND_NEEDLE: s += " " + number_text(r.value) + " angle " + fixed_text(normalized_degrees(r.angle), 3); break;
    case ELEMENT_KIND_STRING: s += " " + quote_text(r.text); break;
    case ELEMENT_KIND_ICON: s += " " + std::to_string(r.icon); break;
    case ELEMENT_KIND_SLIDER:
    case ELEMENT_KIND_MOVING_IMAGE: s += " " + number_text(r.x) + " " + number_text(r.y); break;
    case ELEMENT_KIND_SPRITE:
      s += " " + number_text(r.x) + " " + number_text(r.y) + " " + number_text(r.rotation);
      break;
    default: break;
  }
  return s + (r.hidden ? " hidden" : "");
}

std::string tree_text(const PlacedGauge& g) {
  auto& slots = g.instance->elements();
  std::string s = gauge_reference(g) + " tree:\n";
  for (size_t i = 0; i < slots.size(); ++i) {
    const ELEMENT_HEADER* e = slots[i].source;
    s += std::string(2 * static_cast<size_t>(slots[i].depth), ' ') + "@" + std::to_string(i) + " " +
         element_kind_name(e->kind) + " ";
    if (e->kind == ELEMENT_KIND_STRING)
      s += std::to_string(reinterpret_cast<const ELEMENT_STRING*>(e)->max_chars) + " chars";
    else
      s += hex_text(e->bitmap);
    s += " at " + std::to_string(e->position.x) + "," + std::to_string(e->position.y) +
         ((e->image_flags & IMAGE_HIDDEN) ? " hidden" : "") + "\n";
  }
  return s;
}

std::string describe_element(Host& host, const ELEMENT_HEADER* e) {
  for (LoadedModule* m : host.modules())
    for (GAUGEHDR* g : m->library->gauge_table()) {
      std::vector<const ELEMENT_HEADER*> tree = template_elements(g);
      for (size_t i = 0; i < tree.size(); ++i)
        if (tree[i] == e) return m->name + "!" + g->name + "@" + std::to_string(i);
    }
  for (PlacedGauge& g : host.gauges()) {
    auto& slots = g.instance->elements();
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i].element == e) return gauge_reference(g) + "@" + std::to_string(i) + " (instance)";
  }
  return "(an element the host does not know)";
}

}  // namespace gaugehost
