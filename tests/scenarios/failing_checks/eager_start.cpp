// EagerStart: a module that breaks a loading rule. Its start routine calls the host (it
// sends key event 0x1F600) although a module's start routine may call nothing; the host's
// import check must see it (import.scn).

#include "framework/define.h"
#include "framework/simulator.h"

namespace {

using namespace gauge;

constexpr sim::Event EAGER_EVENT{0x1F600};

void GAUGE_CALL eager_start() { sim::send(EAGER_EVENT, 1); }

GAUGE_TREE(face_tree, {{0, image(0x100)}});
MOUSE_LIST(face_mouse, {parent(), end_parent()});

constinit GAUGEHDR Eager_face = gauge_header({"Eager_face", 10}, face_tree, face_mouse);

}  // namespace

extern "C" {
MODULE_EXPORT extern MODULE_LINKAGE<1> Linkage;
}
constinit MODULE_LINKAGE<1> Linkage = {
    {MODULE_LINKAGE_ID, eager_start, frame::module_end, 0, 0, MODULE_VERSION_2004},
    {&Eager_face, nullptr},
};

GAUGEHDR* frame::table_entry_0() { return Linkage.gauge_table[0]; }

bool frame::library_entry(void*, uint32_t, void*) { return true; }
