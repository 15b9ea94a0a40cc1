// The rules every helicopter gauge keeps, checked over the whole gauge table, so that a gauge
// written later cannot break them unnoticed.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/unit/common/module_tables.h"
#include "velorin/gauges/registry.h"

using module_tables::for_each_element;

namespace {
std::vector<GAUGEHDR*> gauges() { return module_tables::gauges(Linkage); }
}  // namespace

TEST(VelorinTables, EveryGaugeKeepsTheModulesRules) {
  ASSERT_EQ(gauges().size(), 53u);
  for (GAUGEHDR* g : gauges()) {
    SCOPED_TRACE(g->name);
    EXPECT_EQ(g->version, GAUGE_HEADER_VERSION);
    EXPECT_EQ(g->user_data, 0u);
    EXPECT_EQ(g->element_list[0]->kind, ELEMENT_KIND_STATIC_IMAGE) << "the face is a static image";
    EXPECT_EQ(module_tables::mouse_list_faults(g), "");
    EXPECT_EQ(module_tables::header_host_fields(g), "") << "host fields of the header";
    uint32_t help = std::strstr(g->name, "_n1") != nullptr ? 0xA609 : 0;  // the N1 gauges only
    EXPECT_EQ(g->mouse_areas[0].help_id, help);
    for_each_element(g, [](ELEMENT_HEADER* e, const std::string& where) {
      SCOPED_TRACE(where);
      EXPECT_EQ(module_tables::element_host_fields(e), "") << "host fields of the element";
      if (e->kind == ELEMENT_KIND_ICON) {
        EXPECT_EQ(reinterpret_cast<ELEMENT_ICON*>(e)->icon_mode, 3);
      }
      if (e->kind == ELEMENT_KIND_NEEDLE) {
        int32_t turn = reinterpret_cast<ELEMENT_NEEDLE*>(e)->max_deg_per_tick;
        EXPECT_TRUE(turn >= 0 && turn <= 6) << "turn limit " << turn;
      }
      if (e->kind == ELEMENT_KIND_STRING) {
        auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
        EXPECT_EQ(e->bitmap, NO_BITMAP);
        EXPECT_EQ(s->charset, 1);
        EXPECT_TRUE(std::strcmp(s->font_name, "Quartz") == 0 || std::strcmp(s->font_name, "Glass Gauge") == 0)
            << s->font_name;
        EXPECT_TRUE(s->draw_flags == 0x25 || s->draw_flags == 0x105);
        EXPECT_GT(s->max_chars, 0u);
      }
    });
  }
}

// Every mouse function of the helicopter answers the host with 0. (No host is attached in
// this test, so the functions' key events go nowhere.)
TEST(VelorinTables, EveryMouseFunctionAnswersZero) {
  for (GAUGEHDR* g : gauges())
    for (MOUSERECT* m = g->mouse_areas; m->kind != MOUSE_END_OF_LIST; ++m)
      if (m->kind == MOUSE_CHILD && m->function != nullptr) {
        PIXPOINT p{m->box.x + 1, m->box.y + 1};
        EXPECT_EQ(m->function(&p, m->mouse_flags), 0) << g->name << " area at " << m->box.x << "," << m->box.y;
      }
}
