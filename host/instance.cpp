/*
 * Turns a module's shared gauge template into an instance the host can update on its own.
 * walk_template first checks the tree and flattens it depth first; create then copies each record
 * in that order and redirects the pointers between records to the copies. Strings get their own
 * buffers and needles their scale in the same second pass. The copies point into the instance's
 * own members, so the instance must stay at one address, which its heap allocation ensures.
 */
#include "host/instance.h"

#include <cstring>
#include <map>
#include <set>

namespace gaugehost {

// The zero for an unknown kind doubles as the validity test in walk_template, so create never
// copies a record of unknown size.
size_t element_record_size(uint32_t kind) {
  switch (kind) {
    case ELEMENT_KIND_STATIC_IMAGE: return sizeof(ELEMENT_STATIC_IMAGE);
    case ELEMENT_KIND_NEEDLE: return sizeof(ELEMENT_NEEDLE);
    case ELEMENT_KIND_STRING: return sizeof(ELEMENT_STRING);
    case ELEMENT_KIND_SLIDER: return sizeof(ELEMENT_SLIDER);
    case ELEMENT_KIND_ICON: return sizeof(ELEMENT_ICON);
    case ELEMENT_KIND_MOVING_IMAGE: return sizeof(ELEMENT_MOVING_IMAGE);
    case ELEMENT_KIND_SPRITE: return sizeof(ELEMENT_SPRITE);
    default: return 0;
  }
}

// The names stand in the order of kind numbers 0 to 6, so a new kind needs a name and a higher
// bound here as well as a case in element_record_size.
const char* element_kind_name(uint32_t kind) {
  static const char* const names[] = {"image", "needle", "text", "slider", "icon", "moving", "sprite"};
  return kind < 7 ? names[kind] : "unknown";
}

// An empty result means failure, since a successful walk holds at least the face. The reason goes
// to error when the caller passes one.
std::vector<TemplateElement> walk_template(const GAUGEHDR* g, std::string* error) {
  const std::string name = g->name != nullptr ? g->name : "(unnamed)";
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = "gauge " + name + " " + why;
    return std::vector<TemplateElement>{};
  };
  if (g->element_list == nullptr || g->element_list[0] == nullptr) return fail("has no face element");
  std::vector<TemplateElement> order;
  std::set<const ELEMENT_HEADER*> seen;
  std::vector<TemplateElement> stack{{g->element_list[0], 0, nullptr}};
  while (!stack.empty()) {
    TemplateElement t = stack.back();
    stack.pop_back();
    if (order.size() >= GaugeInstance::MAX_ELEMENTS)
      return fail("has more than " + std::to_string(GaugeInstance::MAX_ELEMENTS) + " elements");
    if (element_record_size(t.element->kind) == 0)
      return fail("has an element of unknown kind " + std::to_string(t.element->kind));
    // A second meeting means a shared element or a cycle. Refusing it makes the walk end and lets
    // create map each template element to exactly one copy.
    if (!seen.insert(t.element).second) return fail("lists one element in two places of its tree");
    order.push_back(t);
    if (t.element->children != nullptr) {
      // The cap ends the count on a list without a null. Such a list yields 4096 children, which
      // with the face exceed the element limit, so the walk fails.
      size_t n = 0;
      while (n < GaugeInstance::MAX_ELEMENTS && t.element->children[n] != nullptr) ++n;
      // Children go on the stack last first, so the first is popped first. For children A and B, B
      // is pushed before A, and A's whole subtree is listed before B.
      for (size_t i = n; i-- > 0;) stack.push_back({t.element->children[i], t.depth + 1, nullptr});
    }
  }
  // A tree built with the framework's table carries its row names after the element list.
  const auto* tail = reinterpret_cast<const gauge::TreeTail*>(g->element_list);
  // The count must equal the number of elements walked, which keeps names[i] within the rows the
  // tail declares.
  if (tail->top[1] == nullptr && tail->names_tag == gauge::ELEMENT_NAMES_TAG && tail->count == order.size()) {
    const auto* names = reinterpret_cast<const char* const*>(tail + 1);
    // Row order is depth-first order, the order of `order`.
    for (size_t i = 0; i < order.size(); ++i) order[i].name = names[i];
  }
  return order;
}

std::vector<const ELEMENT_HEADER*> template_elements(const GAUGEHDR* g) {
  std::vector<const ELEMENT_HEADER*> list;
  for (const TemplateElement& t : walk_template(g)) list.push_back(t.element);
  return list;
}

std::unique_ptr<GaugeInstance> GaugeInstance::create(GAUGEHDR* source, const std::string& parameter,
                                                     std::string& error) {
  std::vector<TemplateElement> order = walk_template(source, &error);
  if (order.empty()) return nullptr;
  std::unique_ptr<GaugeInstance> g(new GaugeInstance);
  g->source_ = source;
  g->header_ = *source;
  g->parameter_ = parameter;
  g->header_.parameter = g->parameter_.c_str();
  g->header_.element_list = g->element_list_;

  // Copy every record, then rebuild the children lists between the copies.
  g->storage_.resize(order.size());
  std::map<const ELEMENT_HEADER*, ELEMENT_HEADER*> copy_of;
  // storage_ already has its full size, so the copies' addresses hold while slots_ and copy_of
  // refer to them.
  for (size_t i = 0; i < order.size(); ++i) {
    const ELEMENT_HEADER* s = order[i].element;
    auto* copy = reinterpret_cast<ELEMENT_HEADER*>(&g->storage_[i]);
    std::memcpy(copy, s, element_record_size(s->kind));
    copy->gauge = &g->header_;
    copy_of[s] = copy;
    g->slots_.push_back({copy, s, order[i].depth, order[i].name, {}, {}});
  }
  // This needs a second pass because a parent comes before its children in the order, so their
  // copies do not exist yet when the parent is copied.
  for (ElementSlot& slot : g->slots_) {
    ELEMENT_HEADER* e = slot.element;
    if (e->children != nullptr) {
      std::vector<ELEMENT_HEADER*> list;
      // The successful walk has shown that this list ends in a null and that each child has a
      // copy.
      for (size_t n = 0; slot.source->children[n] != nullptr; ++n)
        list.push_back(copy_of[slot.source->children[n]]);
      list.push_back(nullptr);
      g->child_lists_.push_back(std::move(list));
      // When child_lists_ grows, its inner vectors are moved and keep their buffers, so this
      // pointer stays valid. The text pointers into text_buffers_ rely on the same.
      e->children = g->child_lists_.back().data();
    }
    if (e->kind == ELEMENT_KIND_STRING) {
      auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
      // With max_chars 10 the buffer has 75 bytes: 10 characters, the terminating null and 64
      // guard bytes.
      g->text_buffers_.emplace_back(s->max_chars + 1 + TEXT_GUARD, GUARD_BYTE);
      s->text = g->text_buffers_.back().data();
      s->text[0] = '\0';
      slot.result.text.reserve(s->max_chars + 1 + TEXT_GUARD);
    }
    if (e->kind == ELEMENT_KIND_NEEDLE) {
      const auto* n = reinterpret_cast<const ELEMENT_NEEDLE*>(e);
      slot.scale = NeedleScale(n->marks, n->mark_count, e->position);
    }
  }
  g->element_list_[0] = g->slots_.front().element;
  return g;
}

}  // namespace gaugehost
