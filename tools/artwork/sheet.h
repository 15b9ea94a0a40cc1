#pragma once

// A module's artwork sheet: for each bitmap its gauges name, the painter that draws it. The
// generator (generate.cpp) loads the native module, walks each gauge's own tables and hands
// every painter the use it paints for: the gauge, its elements depth first, the element that
// names the bitmap and, for an icon, which of its images. A painter takes from the tables
// what they say (scale marks, needle pivots, positions, text boxes, image counts) and adds
// what only the artwork knows (legends, colours, face sizes).
//
// A bitmap that no sheet entry paints gets the default painting of its element's kind: a
// plain face with the gauge's name, a plain needle, numbered frames.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/gauge.h"
#include "host/bitmap.h"
#include "host/instance.h"
#include "tools/artwork/canvas.h"

namespace artwork {

struct Use {
  const GAUGEHDR* gauge = nullptr;                   // null for a named bitmap
  std::vector<gaugehost::TemplateElement> elements;  // the gauge's elements, depth first
  size_t index = 0;                                  // the element that names the bitmap
  int32_t frame = 0;                                 // an icon's image k; 0 otherwise

  const ELEMENT_HEADER* element() const { return elements[index].element; }
  template <class Record>
  const Record& as(size_t i) const {
    return *reinterpret_cast<const Record*>(elements[i].element);
  }
  // The first element of the gauge drawn from `bitmap`, or elements.size() when none is.
  size_t find(uint32_t bitmap) const;
};

using Painter = gaugehost::Bitmap (*)(const Use& use);

struct Entry {
  uint32_t bitmap;  // for an icon, its first image: the painter draws every frame
  Painter paint;
};

struct NamedEntry {
  const char* name;
  int32_t width, height;
  Painter paint;  // called with an empty use
};

struct Sheet {
  const char* module;
  std::vector<Entry> entries;
  std::vector<NamedEntry> named;
};

// The sheets of the two modules (velorin/gauges/artwork*.cpp, qir/gauges/artwork*.cpp). A
// module's sheet may be written in several files, each giving the entries of its gauges.
const Sheet& velorin_sheet();
const Sheet& qir_sheet();
std::span<const Entry> velorin_flight_entries();     // velorin/gauges/artwork_flight.cpp
std::span<const Entry> velorin_autopilot_entries();  // velorin/gauges/artwork_autopilot.cpp
std::span<const Entry> qir_instrument_entries();  // qir/gauges/artwork_instruments.cpp
std::span<const Entry> qir_nav_entries();         // qir/gauges/artwork_nav.cpp
std::span<const Entry> qir_switch_entries();      // qir/gauges/artwork_switches.cpp

// The default paintings, which sheets also call for the parts they leave as they are.
gaugehost::Bitmap default_face(const Use& use);
gaugehost::Bitmap default_needle(const Use& use);
gaugehost::Bitmap default_frame(const Use& use);
gaugehost::Bitmap default_marker(const Use& use);
gaugehost::Bitmap default_painting(const Use& use);  // by the element's kind

// Where a needle bitmap with this pivot and size points at rest (the rule our host uses).
Pointing needle_pointing(PIXPOINT pivot, int32_t width, int32_t height);

// A needle bitmap for a pivot: its size from the pivot (the needle reaches from the pivot to
// the far edge; `length` where the pivot lies outside the bitmap), painted in `colour`.
gaugehost::Bitmap paint_needle(PIXPOINT pivot, uint32_t colour, int32_t length = 40, double width_scale = 1);

// The extent of the gauge's elements on its face, for a face that must hold them all.
void face_extent(const Use& use, int32_t& width, int32_t& height);

}  // namespace artwork
