// Probe: a gauge module of our own whose gauges report what the host does to them, by
// sending key events the host records. The host's own tests load it natively and under Wine.
//
// Events it sends (argument in brackets):
//   0x1F000 + phase       Probe_phases gauge callback, every phase [instance parameter]
//   0x1F100 .. 0x1F102    element callbacks of Probe_phases, in tree order [parameter]
//   0x1F1A0               needle A saw its variable 0x7001 [value, truncated]
//   0x1F200 .. 0x1F203    mouse functions [x * 1000 + y, or the flags for 0x1F201]
//   0x1F300               an event area of Probe_phases (sent by the host, argument 0)
//   0x1F400               Probe_blocks found "PROBE DATA" [1] or not [0]
//   0x1F500               Probe_phases installed [installs seen since this load]

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "framework/define.h"
#include "framework/helpers.h"
#include "framework/simulator.h"

namespace {

using namespace gauge;

// Probe's own variables and events, which only our host's tests give meaning to.
constexpr sim::Var NEEDLE_A_VAR{0x7001}, ICON_D_VAR{0x7002}, NEEDLE_B_VAR{0x7003};
constexpr sim::Var TEXT_LENGTH_VAR{0x7010}, NAN_VAR{0x7011};
constexpr uint32_t PHASE_EVENT = 0x1F000;  // + phase
constexpr sim::Event NEEDLE_A_EVENT{0x1F100}, NEEDLE_B_EVENT{0x1F101}, ICON_D_EVENT{0x1F102};
constexpr sim::Event NEEDLE_A_SAW{0x1F1A0};
constexpr sim::Event POINT_AREA{0x1F200}, REPEAT_AREA{0x1F201}, DRAG_AREA{0x1F202};
constexpr sim::Event NESTED_AREA{0x1F203}, EVENT_AREA{0x1F300}, BLOCK_FOUND{0x1F400};
constexpr sim::Event INSTALLED{0x1F500};

int32_t parameter_of(GAUGEHDR* g) { return g->parameter != nullptr ? std::atoi(g->parameter) : 0; }

// Counts the installs of this load: a fresh load starts again from 1.
int installs_seen = 0;

void GAUGE_CALL phases_callback(GAUGEHDR* g, int32_t phase, uint32_t) {
  sim::send(sim::Event{PHASE_EVENT + static_cast<uint32_t>(phase)}, parameter_of(g));
  if (phase == PHASE_PRE_INSTALL) sim::send(INSTALLED, ++installs_seen);
}

double GAUGE_CALL needle_a(ELEMENT_NEEDLE* e) {
  sim::send(NEEDLE_A_EVENT, parameter_of(e->header.gauge));
  sim::send(NEEDLE_A_SAW, cockpit::truncate_to<int32_t>(e->source.value));
  return e->source.value;
}

double GAUGE_CALL needle_b(ELEMENT_NEEDLE* e) {
  sim::send(NEEDLE_B_EVENT, parameter_of(e->header.gauge));
  return e->source.value;
}

double GAUGE_CALL icon_d(ELEMENT_ICON* e) {
  sim::send(ICON_D_EVENT, parameter_of(e->header.gauge));
  return e->source.value;
}

int32_t GAUGE_CALL point_area(PIXPOINT* p, uint32_t) {
  sim::send(POINT_AREA, p->x * 1000 + p->y);
  return 1;
}

int32_t GAUGE_CALL repeat_area(PIXPOINT*, uint32_t flags) {
  sim::send(REPEAT_AREA, static_cast<int32_t>(flags));
  return 1;
}

int32_t GAUGE_CALL drag_area(PIXPOINT* p, uint32_t) {
  sim::send(DRAG_AREA, p->x * 1000 + p->y);
  return 1;
}

int32_t GAUGE_CALL nested_area(PIXPOINT* p, uint32_t) {
  sim::send(NESTED_AREA, p->x * 1000 + p->y);
  return 1;
}

NONLINEARITY quarter_marks[] = {
    {{100, 0}, 0},     // straight up from the pivot at (100,100)
    {{200, 100}, 90},  // right
    {{100, 200}, 180}, // down
};

// clang-format off
GAUGE_TREE(phases_tree, {
//  depth name   element
    {0,          image(0x100)},                                                      // 0 face
    {1, "a",     needle(0x101, at{100, 100}, pivot{0, 0}).var(NEEDLE_A_VAR)          // 1 A
                     .marks(quarter_marks).calls(needle_a)},
    {2, "b",     needle(0x102, at{100, 100}, pivot{0, 0}).var(NEEDLE_B_VAR)          // 2 B, child of A
                     .max_deg_per_tick(10).calls(needle_b)},
    {1, "c",     image(0x103, at{0, 0}, IMAGE_HIDDEN)},                              // 3 C, starts hidden
    {2, "d",     icon(0x104, at{0, 0}, images{3}).var(ICON_D_VAR).calls(icon_d)},    // 4 D, child of C
});

MOUSE_LIST(phases_mouse, {
    parent(0xAB00),
    parent(0xAB00, {0, 0, 38, 18}),
    end_parent(),
    click({10, 10, 20, 20}, CURSOR_HAND, point_area),
    click_event({40, 10, 10, 10}, CURSOR_HAND, EVENT_AREA),
    click_repeat({10, 40, 10, 10}, CURSOR_UP, repeat_area),
    drag({40, 40, 20, 20}, CURSOR_GRAB, drag_area),
    parent(0, {60, 60, 30, 30}),
    click({5, 5, 10, 10}, CURSOR_HAND, nested_area),
    end_parent(),
    end_parent(),
});
// clang-format on

// Writes the text of variable 0x7010 characters ("0123456789...") into a 4-character window
// without the bounded formatter, and returns NaN while variable 0x7011 is not 0.
double GAUGE_CALL unbounded_text(ELEMENT_STRING* e) {
  static const char digits[] = "0123456789abcdefghij";
  int n = cockpit::limit(cockpit::truncate_to<int>(e->source[0].value), 0, 20);
  std::memcpy(e->text, digits, static_cast<size_t>(n));
  e->text[n] = '\0';
  return 0;
}

double GAUGE_CALL maybe_nan(ELEMENT_NEEDLE* e) { return e->source.value != 0 ? std::nan("") : 1.0; }

GAUGE_TREE(faults_tree, {
    {0, image(0x200)},
    {1, "text", text(at{0, 0}, size{40, 20}, 4).vars(TEXT_LENGTH_VAR).calls(unbounded_text)},
    {1, "nan", needle(0x201, at{0, 0}, pivot{0, 0}).var(NAN_VAR).calls(maybe_nan)},
});

MOUSE_LIST(faults_mouse, {parent(), end_parent()});

void GAUGE_CALL blocks_callback(GAUGEHDR*, int32_t phase, uint32_t) {
  if (phase != PHASE_PRE_UPDATE) return;
  auto* block = static_cast<unsigned char*>(sim::named_block("PROBE DATA"));
  sim::send(BLOCK_FOUND, block != nullptr ? 1 : 0);
  if (block == nullptr) return;
  int32_t valid = 77;
  double value = 2.5;
  std::memcpy(block, &valid, 4);
  std::memcpy(block + 8, &value, 8);
}

GAUGE_TREE(blocks_tree, {{0, image(0x300)}});
MOUSE_LIST(blocks_mouse, {parent(), end_parent()});

constinit GAUGEHDR Probe_phases =
    gauge_header({"Probe_phases", 50}, phases_tree, phases_mouse, phases_callback);
constinit GAUGEHDR Probe_faults = gauge_header({"Probe_faults", 40}, faults_tree, faults_mouse);
constinit GAUGEHDR Probe_blocks =
    gauge_header({"Probe blocks", 30}, blocks_tree, blocks_mouse, blocks_callback);

}  // namespace

extern "C" {
MODULE_EXPORT extern MODULE_LINKAGE<3> Linkage;
}
constinit MODULE_LINKAGE<3> Linkage = {
    {MODULE_LINKAGE_ID, frame::module_start, frame::module_end, 0, 0, MODULE_VERSION_2004},
    {&Probe_phases, &Probe_faults, &Probe_blocks, nullptr},
};

GAUGEHDR* frame::table_entry_0() { return Linkage.gauge_table[0]; }

bool frame::library_entry(void*, uint32_t, void*) { return true; }
