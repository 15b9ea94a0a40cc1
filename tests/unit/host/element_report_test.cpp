/*
 * Builds two gauge definitions in memory and compares the complete text that definition_text
 * writes for each with an expected string. Each definition is an element tree and a mouse list,
 * joined under one name by header(). The first covers the common fields; the second covers those
 * the first leaves out. A third case reuses the second tree with a mouse list that has no end, and
 * expects a refusal with a reason.
 */
#include "host/element_report.h"

#include <gtest/gtest.h>

#include "framework/define.h"
#include "host/mouse.h"

using namespace gauge;

namespace {

// Fills the header slots that take no argument. Its result plays no part in the expected text,
// which only counts the routines.
int32_t GAUGE_CALL routine() { return 0; }
int32_t GAUGE_CALL routine_with(uint32_t) { return 0; }
// One stub for each callback signature. The expected text shows only whether a callback is set, as
// "callback yes" or "function yes", so the bodies just return 0.
double GAUGE_CALL needle_cb(ELEMENT_NEEDLE*) { return 0; }
double GAUGE_CALL icon_cb(ELEMENT_ICON*) { return 0; }
double GAUGE_CALL text_cb(ELEMENT_STRING*) { return 0; }
double GAUGE_CALL slider_cb(ELEMENT_SLIDER*) { return 0; }
double GAUGE_CALL sprite_cb(ELEMENT_SPRITE*) { return 0; }
int32_t GAUGE_CALL mouse_cb(PIXPOINT*, uint32_t) { return 0; }

// A header as gauge_header builds it, with routines of its own (the module frame's forward
// to a module's gauge table, which a test has not got).
template <size_t N>
GAUGEHDR header(const char* name, uint32_t width, Tree<N>& tree, MOUSERECT* mouse) {
  // Value-initialised, so the fields not set below stay zero or null; the reports show this as
  // "callback no user 0x0".
  GAUGEHDR g{};
  g.version = GAUGE_HEADER_VERSION;
  g.name = name;
  g.element_list = tree.tail.top;
  // Five routines here and two on the next line give the "routines 7" of both expected texts.
  g.query = g.initialize = g.update = g.draw = g.kill = routine;
  g.install = g.generate = routine_with;
  g.default_width_mm = width;
  g.mouse_areas = mouse;
  return g;
}

// A record with nothing but its kind: an empty box, no cursor (reported as -1), and zero for help,
// flags and event.
constexpr MOUSERECT closing(uint32_t kind) { return mouse_record(kind, {}, CURSOR_NONE, 0, 0, 0, nullptr); }

// The example of the definition format, field for field.
NONLINEARITY example_marks[] = {{{237, 415}, 0}, {{146, 394}, 40}};

// The first number of each entry is its depth, which the report turns into two blanks of indent
// per level. The icon at depth 2 is therefore a child of the needle before it and starts four
// blanks in.
GAUGE_TREE(example_tree, {
    {0, image(0x1000)},
    {1, needle(0x1005, at{235, 231}, pivot{179, 37}).var(sim::Var{0x3D}).marks(example_marks)
            .max_deg_per_tick(6).calls(needle_cb)},
    {2, icon(0x1010, at{80, 22}, images{2}).flags(IMAGE_HIDDEN).calls(icon_cb)},
    {1, text(at{260, 210}, size{125, 60}, 4).vars(sim::Var{0x4B}, sim::Var{0x28}, sim::Var{0x36})
            .style({"Arial", 700, 0xFFFFFF, 0x0, 0x5C5C5C}).calls(text_cb)},
    {1, sprite(0x10A0, at{16, 16}, centre{139, 139}).fails(fails_attitude).y(sim::Var{0x4E}, 2)
            .calls_y(sprite_cb).rotation(sim::Var{0x50}, -1)},
});

// The second parent is closed at once, so both click areas belong to the first and are indented
// one level. One click carries an event and the other a function, so the report shows each with
// the other one absent.
MOUSERECT example_mouse[] = {
    parent(0xAB02),
    parent(0xAB02, {0, 0, 38, 18}),
    closing(MOUSE_END_PARENT),
    click_event_repeat({10, 390, 35, 75}, CURSOR_DOWN, sim::Event{0x1015C}),
    click({3, 19, 94, 33}, CURSOR_HAND, mouse_cb),
    closing(MOUSE_END_PARENT),
    closing(MOUSE_END_OF_LIST),
};

// The fields the example leaves out: an image's offset, special and reserved words, two
// failures, highlights, a slider, a moving image, a float texture scale and a tooltip.
constexpr ElementDef odd_face() {
  // The fields are written straight into the record after image() has built it. The report adds
  // "offset 3,4 special 0x1 reserved 0x2" to this image, but nothing of the kind to the example's
  // plain one.
  ImageDef d = image(0x2000);
  d.r.header.offset = {3, 4};
  d.r.header.special_flags = 0x1;
  d.r.header.reserved = 0x2;
  return d;
}
// The all-zero record ends the list and is not reported, so three records give two failures: (3,1)
// and (21,3).
constexpr FAILURE_RECORD two_failures[] = {{3, 1, nullptr}, {21, 3, nullptr}, {0, 0, nullptr}};
// First and last character are both included: 0..2 and 3..3 together cover the four characters of
// the text element. The zero record ends the list.
constexpr HIGHLIGHT digits_lit[] = {{1, 0, 2}, {2, 3, 3}, {0, 0, 0}};

// Settings left out are still reported with their defaults: the slider's y shows var 0x0 and scale
// 1, and the unstyled text an empty font name. The single texture scale applies to both axes, as
// 1.05,1.05.
GAUGE_TREE(rest_tree, {
    {0, odd_face()},
    {1, slider(0x2001, at{5, 6}).x(sim::Var{0x10}, 0.5).calls_y(slider_cb).fails(two_failures)},
    {1, moving(0x2002, at{7, 8}).x(sim::Var{0x11}, range{-10, 10}).y(sim::Var{0x12}, range{0, 2.5})},
    {1, text(at{1, 2}, size{30, 10}, 4).highlights(digits_lit)},
    {1, sprite(0x2003, at{0, 0}, centre{0, 0}).texture(1.05f)},
});

constexpr TOOLTIP_ARG feet[] = {tooltip_arg(sim::Var{0x4c}, 0.25)};

MOUSERECT rest_mouse[] = {
    parent(),
    tooltip("%1!d! ft", feet),
    end_parent(),
    end_of_list(),
};

}  // namespace

TEST(ElementReport, TheDefinitionFormatsOwnExample) {
  GAUGEHDR g = header("QIRExample", 100, example_tree, example_mouse);
  std::string text, why;
  ASSERT_TRUE(gaugehost::definition_text("QIR", g, text, why)) << why;
  // The comparison is exact, so a change to the report's spacing, field order or number format
  // must be made here and in the second test too.
  EXPECT_EQ(text,
            "definition QIR!QIRExample\n"
            "header version 800 name \"QIRExample\" width 100 callback no user 0x0 routines 7\n"
            "@0 image 0x1000 at 0,0\n"
            "  @1 needle 0x1005 at 235,231 pivot 179,37 var 0x3D marks 2 turn 6 callback yes\n"
            "      mark 0 at 237,415\n"
            "      mark 40 at 146,394\n"
            "    @2 icon 0x1010 at 80,22 flags 0x40000000 var 0x0 mode 0 images 2 callback yes\n"
            "  @3 text 0xFFFFFFFF at 260,210 size 125,60 chars 4 vars 0x4B,0x28,0x36 callback yes\n"
            "      font \"Arial\" weight 700 charset 1 draw 0x25 colours 0xFFFFFF,0x0,0x5C5C5C\n"
            "  @4 sprite 0x10A0 at 16,16 centre 139,139 fails (8,0)\n"
            "      x var 0x0 scale 1 callback no\n"
            "      y var 0x4E scale 2 callback yes\n"
            "      rotation var 0x50 scale -1 callback no\n"
            "      texture 1,1\n"
            "mouse\n"
            "parent box 0,0,0,0 cursor -1 help 0xAB02 flags 0x0 event 0x0 function no\n"
            "  parent box 0,0,38,18 cursor -1 help 0xAB02 flags 0x0 event 0x0 function no\n"
            "  end-parent box 0,0,0,0 cursor -1 help 0x0 flags 0x0 event 0x0 function no\n"
            "  child box 10,390,35,75 cursor 2 help 0x0 flags 0x20200000 event 0x1015C function no\n"
            "  child box 3,19,94,33 cursor 5 help 0x0 flags 0x20000000 event 0x0 function yes\n"
            "end-parent box 0,0,0,0 cursor -1 help 0x0 flags 0x0 event 0x0 function no\n"
            "end box 0,0,0,0 cursor -1 help 0x0 flags 0x0 event 0x0 function no\n");
}

TEST(ElementReport, TheFieldsTheExampleLeavesOut) {
  GAUGEHDR g = header("Rest", 20, rest_tree, rest_mouse);
  std::string text, why;
  ASSERT_TRUE(gaugehost::definition_text("Test", g, text, why)) << why;
  EXPECT_EQ(text,
            "definition Test!Rest\n"
            "header version 800 name \"Rest\" width 20 callback no user 0x0 routines 7\n"
            "@0 image 0x2000 at 0,0 offset 3,4 special 0x1 reserved 0x2\n"
            "  @1 slider 0x2001 at 5,6 fails (3,1) (21,3)\n"
            "      x var 0x10 scale 0.5 callback no\n"
            "      y var 0x0 scale 1 callback yes\n"
            "  @2 moving 0x2002 at 7,8\n"
            "      x var 0x11 range -10,10 callback no\n"
            "      y var 0x12 range 0,2.5 callback no\n"
            "  @3 text 0xFFFFFFFF at 1,2 size 30,10 chars 4 vars 0x0,0x0,0x0 callback no\n"
            "      font \"\" weight 0 charset 0 draw 0x0 colours 0x0,0x0,0x0\n"
            "      highlight 1 chars 0..2\n"
            "      highlight 2 chars 3..3\n"
            "  @4 sprite 0x2003 at 0,0 centre 0,0\n"
            "      x var 0x0 scale 1 callback no\n"
            "      y var 0x0 scale 1 callback no\n"
            "      rotation var 0x0 scale 1 callback no\n"
            "      texture 1.05,1.05\n"
            "mouse\n"
            "parent box 0,0,0,0 cursor -1 help 0x0 flags 0x0 event 0x0 function no\n"
            "  tooltip box 0,0,0,0 cursor -1 help 0x0 args 1 format \"%1!d! ft\"\n"
            "      arg var 0x4C scale 0.25\n"
            "end-parent box 0,0,0,0 cursor -1 help 0x0 flags 0x0 event 0x0 function no\n"
            "end box 0,0,0,0 cursor -1 help 0x0 flags 0x0 event 0x0 function no\n");
}

TEST(ElementReport, AMouseListWithoutItsEndIsAFault) {
  // One entry more than the limit, and all of them parents, so no end-of-list record turns up
  // within MAX_MOUSE_AREAS entries.
  static MOUSERECT endless[gaugehost::MAX_MOUSE_AREAS + 1];
  for (MOUSERECT& m : endless) m = parent();
  // The tree is the one reported successfully in the test above, which leaves the mouse list as
  // the cause of the failure.
  GAUGEHDR g = header("Endless", 20, rest_tree, endless);
  std::string text, why;
  EXPECT_FALSE(gaugehost::definition_text("Test", g, text, why));
  EXPECT_NE(why.find("no end"), std::string::npos) << why;
}
