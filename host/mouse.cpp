#include "host/mouse.h"

#include <vector>

namespace gaugehost {
namespace {

// Face pixels in 64 bits: a click near the edge of the 32-bit range, or boxes nested far out,
// cannot wrap around into another area.
struct Corner {
  int64_t x, y;
};

struct Parent {
  Corner corner;  // face pixels
  bool contains;  // the point lies inside this parent (and all around it)
};

bool inside(PIXPOINT p, Corner corner, const PIXBOX& box) {
  int64_t x = int64_t{p.x} - corner.x - box.x, y = int64_t{p.y} - corner.y - box.y;
  return x >= 0 && y >= 0 && x < box.w && y < box.h;
}

}  // namespace

const MOUSERECT* area_at(const MOUSERECT* list, PIXPOINT point) {
  if (list == nullptr) return nullptr;
  std::vector<Parent> parents;
  for (size_t i = 0; i < MAX_MOUSE_AREAS && list[i].kind != MOUSE_END_OF_LIST; ++i) {
    const MOUSERECT& m = list[i];
    Corner corner = parents.empty() ? Corner{0, 0} : parents.back().corner;
    bool around = parents.empty() || parents.back().contains;
    switch (m.kind) {
      case MOUSE_PARENT: {
        bool whole = m.box.x == 0 && m.box.y == 0 && m.box.w == 0 && m.box.h == 0;
        parents.push_back(
            {{corner.x + m.box.x, corner.y + m.box.y}, around && (whole || inside(point, corner, m.box))});
        break;
      }
      case MOUSE_END_PARENT:
        if (!parents.empty()) parents.pop_back();
        break;
      case MOUSE_CHILD:
        if (!parents.empty() && around && inside(point, corner, m.box)) return &m;
        break;
      default: break;
    }
  }
  return nullptr;
}

}  // namespace gaugehost
