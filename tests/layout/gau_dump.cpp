// gau_dump: takes a 32-bit Windows gauge module (.gau) apart without loading it, and prints the
// definition of a gauge as the simulator would find it, in the form of the scenario command
// `print definition`. Every field is read from the bytes of the file at the offset that the
// simulator's published record layout gives it, never through our own record declarations,
// so that a module whose records do not have the simulator's layout prints a different
// definition.
//
//   gau_dump MODULE.gau MODULE GAUGE     the definition of GAUGE, headed "definition MODULE!GAUGE"
//   gau_dump MODULE.gau MODULE --linkage the line of `print linkage MODULE`

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/text.h"

namespace {

using gaugehost::hex_text;
using gaugehost::number_text;
using gaugehost::quote_text;

// Throws with the given reason; main catches it, prints the text and exits with 1. The noreturn
// mark lets functions such as file_offset and export_address end in a call to it without returning
// a value.
[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

// The image of a PE32 file: its sections, so that an address inside the image can be read.
class Image {
 public:
  // Loads the whole file, checks it step by step and keeps what later reads need: the section
  // table, the preferred base and the place of the export directory. Anything that is not a 32-bit
  // x86 PE32 file throws here, so an Image that exists has passed these checks.
  explicit Image(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read " + path);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    // The word at 0x3C of the DOS header gives the file offset of the PE signature.
    uint32_t pe = u32_at(0x3C);
    // 24 bytes are the 4-byte signature and the 20-byte COFF header after it. The size is tested
    // before memcmp, which reads the bytes directly and not through the checked readers.
    if (pe + 24 > bytes_.size() || std::memcmp(&bytes_[pe], "PE\0\0", 4) != 0)
      fail(path + " is not a PE file");
    if (u16_at(pe + 4) != 0x14C) fail(path + " is not a 32-bit x86 image");
    uint16_t sections = u16_at(pe + 6);
    uint16_t optional_size = u16_at(pe + 20);
    uint32_t optional = pe + 24;
    if (u16_at(optional) != 0x10B) fail(path + " has no PE32 optional header");
    // These two offsets hold for the PE32 form alone, which is why the magic number is tested
    // first: the 64-bit form places both fields elsewhere. At 96 stands the first data directory,
    // the one for exports.
    image_base_ = u32_at(optional + 28);
    export_rva_ = u32_at(optional + 96);
    // The section table follows the optional header, whose length is taken from the COFF header
    // and not assumed.
    uint32_t table = optional + optional_size;
    for (uint16_t i = 0; i < sections; ++i) {
      uint32_t s = table + 40u * i;
      // The section header has the virtual size at 8, the address at 12, the raw size at 16 and
      // the raw offset at 20, so the reads go out of order to fit the field order of Section.
      sections_.push_back({u32_at(s + 12), u32_at(s + 8), u32_at(s + 20), u32_at(s + 16)});
    }
  }

  // The address of an exported symbol, as the image holds addresses.
  uint32_t export_address(const std::string& name) const {
    // The export directory: the count of names at 24, the tables of functions, names and
    // name ordinals at 28, 32 and 36.
    uint32_t dir = file_offset(export_rva_);
    uint32_t names = u32_at(dir + 24), functions = u32_at(dir + 28);
    uint32_t name_table = u32_at(dir + 32), ordinals = u32_at(dir + 36);
    for (uint32_t i = 0; i < names; ++i) {
      if (text_rva(u32_at(file_offset(name_table) + 4 * i)) != name) continue;
      // Ordinal entries are two bytes wide, while name and function entries are four. The value is
      // already an index from zero, so the directory's ordinal base is not added.
      uint16_t ordinal = u16_at(file_offset(ordinals) + 2 * i);
      // The tables hold addresses relative to the image; adding the base gives the absolute form
      // that the pointers inside the records have and that the public readers take.
      return image_base_ + u32_at(file_offset(functions) + 4u * ordinal);
    }
    fail("the module exports no " + name);
  }

  // The public readers take an absolute address and a field offset, and go through at(), which
  // translates the sum to a file offset. For a field at offset 12 of a record at A, the word at A
  // + 12 is read.
  uint32_t u32(uint32_t address, uint32_t offset = 0) const { return u32_at(at(address + offset, 4)); }
  int32_t s32(uint32_t address, uint32_t offset = 0) const {
    return static_cast<int32_t>(u32(address, offset));
  }
  uint16_t u16(uint32_t address, uint32_t offset = 0) const { return u16_at(at(address + offset, 2)); }
  uint8_t u8(uint32_t address, uint32_t offset = 0) const { return bytes_[at(address + offset, 1)]; }
  // Copies the bytes because a double in these records may stand on a multiple of four only, as at
  // offset 92, and because the buffer holds plain bytes. The host must store doubles as x86 does,
  // low byte first.
  double f64(uint32_t address, uint32_t offset = 0) const {
    double d;
    std::memcpy(&d, &bytes_[at(address + offset, 8)], 8);
    return d;
  }
  float f32(uint32_t address, uint32_t offset = 0) const {
    float f;
    std::memcpy(&f, &bytes_[at(address + offset, 4)], 4);
    return f;
  }
  // Reads up to the zero byte, or to the end of the file if none comes. Only the start is
  // translated; the rest is read on in file order.
  std::string text(uint32_t address) const {
    std::string s;
    for (uint32_t p = at(address, 1); p < bytes_.size() && bytes_[p] != 0; ++p)
      s += static_cast<char>(bytes_[p]);
    return s;
  }
  // For a character field of fixed size: it stops at the first zero or after size characters, so a
  // name that fills its field without a terminator does not run into the next field.
  std::string chars(uint32_t address, uint32_t size) const {
    std::string s;
    for (uint32_t i = 0; i < size && u8(address, i) != 0; ++i) s += static_cast<char>(u8(address, i));
    return s;
  }

 private:
  // One section: where it lies in the image (rva, size) and where its bytes lie in the file (raw,
  // raw_size). The two sizes may differ.
  struct Section {
    uint32_t rva, size, raw, raw_size;
  };

  // Builds the word low byte first, whatever the host's byte order. Each byte is widened to
  // unsigned before the shift, so a high top byte does not shift into a sign bit.
  uint32_t u32_at(uint32_t p) const {
    if (p + 4 > bytes_.size()) fail("a read past the end of the file");
    return static_cast<uint32_t>(bytes_[p]) | static_cast<uint32_t>(bytes_[p + 1]) << 8 |
           static_cast<uint32_t>(bytes_[p + 2]) << 16 | static_cast<uint32_t>(bytes_[p + 3]) << 24;
  }
  uint16_t u16_at(uint32_t p) const {
    if (p + 2 > bytes_.size()) fail("a read past the end of the file");
    return static_cast<uint16_t>(bytes_[p] | bytes_[p + 1] << 8);
  }
  // Maps an image-relative address to a file offset through the section that holds it. With a
  // section at 0x1000 whose 0x200 bytes start at 0x400 in the file, 0x1010 becomes 0x410. An
  // address past the raw bytes throws even if it is inside the section's virtual size, since the
  // loader would zero that part and the file has no bytes for it.
  uint32_t file_offset(uint32_t rva) const {
    for (const Section& s : sections_)
      if (rva >= s.rva && rva < s.rva + std::max(s.size, s.raw_size) && rva - s.rva < s.raw_size)
        return s.raw + (rva - s.rva);
    fail("address " + hex_text(rva) + " lies in no section's data");
  }
  // Turns an absolute address into a file offset with size bytes behind it. The module is never
  // loaded or relocated, so its stored pointers still count from the preferred base, and
  // subtracting that base is enough. A null pointer in an image with a nonzero base fails the
  // first test.
  uint32_t at(uint32_t address, uint32_t size) const {
    if (address < image_base_) fail("address " + hex_text(address) + " lies before the image");
    uint32_t p = file_offset(address - image_base_);
    if (p + size > bytes_.size()) fail("a read past the end of the file");
    return p;
  }
  // Like text(), but for an image-relative address, the form in which the export name table refers
  // to its strings.
  std::string text_rva(uint32_t rva) const {
    std::string s;
    for (uint32_t p = file_offset(rva); p < bytes_.size() && bytes_[p] != 0; ++p)
      s += static_cast<char>(bytes_[p]);
    return s;
  }

  std::vector<unsigned char> bytes_;
  std::vector<Section> sections_;
  uint32_t image_base_ = 0;
  uint32_t export_rva_ = 0;
};

// The simulator's offsets, record by record.
namespace off {
// GAUGESLINKAGE
constexpr uint32_t LINKAGE_ID = 0, LINKAGE_INIT = 4, LINKAGE_DEINIT = 8, LINKAGE_FLAGS = 12,
                   LINKAGE_PRIORITY = 16, LINKAGE_VERSION = 20, LINKAGE_TABLE = 24;
// GAUGEHDR
constexpr uint32_t HDR_VERSION = 0, HDR_NAME = 4, HDR_ELEMENTS = 8, HDR_ROUTINES = 12, HDR_SIZE_X_MM = 44,
                   HDR_MOUSE = 80, HDR_CALLBACK = 84, HDR_USER_DATA = 88;
// ELEMENT_HEADER
constexpr uint32_t EL_TYPE = 0, EL_RESOURCE = 4, EL_POSITION = 8, EL_OFS = 24, EL_NEXT = 40, EL_FAILURE = 44,
                   EL_FLAGS = 48, EL_SPECIAL = 52, EL_RESERVED = 56;
// MODULE_VAR inside a record: its id comes first.
// ELEMENT_NEEDLE
constexpr uint32_t NEEDLE_VAR = 60, NEEDLE_TABLE = 112, NEEDLE_TABLE_SIZE = 116, NEEDLE_MAX_DEG = 120,
                   NEEDLE_UPDATE = 224;
// NONLINEARITY, 24 bytes
constexpr uint32_t NL_SIZE = 24, NL_X = 0, NL_Y = 4, NL_VALUE = 8;
// ELEMENT_STRING
constexpr uint32_t STR_VAR0 = 60, STR_VAR1 = 88, STR_VAR2 = 116, STR_IMG_SIZE = 192, STR_FG = 208,
                   STR_BG = 212, STR_HILITE = 216, STR_FONT = 248, STR_WEIGHT = 280, STR_CHARSET = 284,
                   STR_DRAW = 288, STR_MAX = 292, STR_SEQ = 300, STR_UPDATE = 312;
// SEQ_REC, 12 bytes
constexpr uint32_t SEQ_SIZE = 12;
// ELEMENT_SLIDER
constexpr uint32_t SLIDER_X_VAR = 60, SLIDER_X_SCALE = 92, SLIDER_Y_VAR = 104, SLIDER_Y_SCALE = 136,
                   SLIDER_X_UPDATE = 168, SLIDER_Y_UPDATE = 172;
// ELEMENT_ICON
constexpr uint32_t ICON_VAR = 60, ICON_SWITCH_TYPE = 92, ICON_SWITCH_COUNT = 96, ICON_UPDATE = 132;
// ELEMENT_MOVING_IMAGE
constexpr uint32_t MOVING_X_VAR = 60, MOVING_MIN_X = 92, MOVING_MAX_X = 100, MOVING_Y_VAR = 112,
                   MOVING_MIN_Y = 144, MOVING_MAX_Y = 152, MOVING_X_UPDATE = 244, MOVING_Y_UPDATE = 248;
// ELEMENT_SPRITE
constexpr uint32_t SPRITE_X_VAR = 60, SPRITE_X_SCALE = 92, SPRITE_Y_VAR = 100, SPRITE_Y_SCALE = 132,
                   SPRITE_0_VAR = 140, SPRITE_0_SCALE = 172, SPRITE_TEX_X = 180, SPRITE_TEX_Y = 184,
                   SPRITE_X_UPDATE = 316, SPRITE_Y_UPDATE = 320, SPRITE_0_UPDATE = 324;
// MOUSERECT, 44 bytes
constexpr uint32_t MOUSE_SIZE = 44, MOUSE_TYPE = 0, MOUSE_BOX = 4, MOUSE_CURSOR = 20, MOUSE_HELP = 24,
                   MOUSE_FLAGS = 28, MOUSE_EVENT = 32, MOUSE_FUNCTION = 36, MOUSE_API_DATA = 40;
// MOUSE_ARG, 72 bytes
constexpr uint32_t ARG_SIZE = 72, ARG_VAR = 0, ARG_SCALE = 28;
// FAILURE_RECORD, 12 bytes
constexpr uint32_t FAILURE_SIZE = 12;
}  // namespace off

// A function's address depends on how the module was linked, so only its presence is printed,
// which stays the same between builds.
const char* yes(uint32_t pointer) { return pointer != 0 ? "yes" : "no"; }

// Two signed 32-bit numbers side by side, x and then y; sizes are printed with it as well.
std::string point(const Image& m, uint32_t address) {
  return std::to_string(m.s32(address)) + "," + std::to_string(m.s32(address, 4));
}

// The shortest text that reads back as the same float.
std::string float_text(float f) {
  // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
  // 32 characters are more than the shortest form of a float takes.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

// Walks the records of one gauge and prints them as it goes. It keeps references to the image and
// the stream, so both must outlive it. A bad pointer throws in the middle of the walk, after
// earlier lines have been written.
class Dumper {
 public:
  Dumper(const Image& m, std::ostream& out) : m_(m), out_(out) {}

  void gauge(uint32_t hdr, const std::string& module) {
    std::string name = m_.text(m_.u32(hdr, off::HDR_NAME));
    int routines = 0;
    // Seven pointers in a row, at offsets 12 to 36 of the header; the count tells how many are
    // set.
    for (uint32_t i = 0; i < 7; ++i) routines += m_.u32(hdr, off::HDR_ROUTINES + 4 * i) != 0 ? 1 : 0;
    out_ << "definition " << module << "!" << name << "\n";
    out_ << "header version " << m_.u32(hdr, off::HDR_VERSION) << " name " << quote_text(name) << " width "
         << m_.u32(hdr, off::HDR_SIZE_X_MM) << " callback " << yes(m_.u32(hdr, off::HDR_CALLBACK)) << " user "
         << hex_text(m_.u32(hdr, off::HDR_USER_DATA)) << " routines " << routines << "\n";
    // Element numbers start again at 0 for each gauge.
    index_ = 0;
    // Two steps: the header points to a list of element pointers, and the first entry of that list
    // is the root. Further entries of this list are not read.
    element(m_.u32(m_.u32(hdr, off::HDR_ELEMENTS)), 0);
    out_ << "mouse\n";
    mouse(m_.u32(hdr, off::HDR_MOUSE));
  }

 private:
  // The id is the first word of the variable record, which lies inside the element itself, so the
  // record's address serves as the id's address.
  std::string var(uint32_t record) const { return hex_text(m_.u32(record)); }

  // Prints one element, then its children one level deeper. The number is taken before the
  // children are visited, so a parent always has a lower number than anything below it.
  void element(uint32_t e, int depth) {
    const std::string pad(2 * static_cast<size_t>(depth), ' '), sub = pad + "    ";
    const uint32_t kind = m_.u32(e, off::EL_TYPE);
    static const char* const kinds[] = {"image", "needle", "text", "slider", "icon", "moving", "sprite"};
    // Must come before the name table is indexed, which has entries for 0 to 6 only.
    if (kind > 6) fail("an element of unknown kind " + std::to_string(kind));
    out_ << pad << "@" << index_++ << " " << kinds[kind] << " " << hex_text(m_.u32(e, off::EL_RESOURCE))
         << " at " << point(m_, e + off::EL_POSITION);
    const std::string ofs = point(m_, e + off::EL_OFS);
    // The same field has a different meaning by kind. A needle or sprite prints it even when it is
    // 0,0; the others print it only when it differs from that.
    if (kind == 1)
      out_ << " pivot " << ofs;
    else if (kind == 6)
      out_ << " centre " << ofs;
    else if (ofs != "0,0")
      out_ << " offset " << ofs;
    // From here to the reserved word, a field is printed only when it is not zero, so its absence
    // from the line means zero.
    if (uint32_t flags = m_.u32(e, off::EL_FLAGS)) out_ << " flags " << hex_text(flags);
    if (uint32_t f = m_.u32(e, off::EL_FAILURE)) {
      out_ << " fails";
      // The failure list has no count: a record whose first word is zero ends it and is not
      // printed.
      for (;; f += off::FAILURE_SIZE) {
        if (m_.u32(f) == 0) break;
        out_ << " (" << m_.u32(f) << "," << m_.u32(f, 4) << ")";
      }
    }
    if (uint32_t s = m_.u32(e, off::EL_SPECIAL)) out_ << " special " << hex_text(s);
    if (uint32_t r = m_.u32(e, off::EL_RESERVED)) out_ << " reserved " << hex_text(r);
    switch (kind) {
      case 1: {
        uint32_t table = m_.u32(e, off::NEEDLE_TABLE), count = m_.u32(e, off::NEEDLE_TABLE_SIZE);
        out_ << " var " << var(e + off::NEEDLE_VAR) << " marks " << count << " turn "
             << m_.s32(e, off::NEEDLE_MAX_DEG) << " callback " << yes(m_.u32(e, off::NEEDLE_UPDATE)) << "\n";
        // The line above gives the stored count even when the table pointer is null; then no mark
        // lines follow.
        for (uint32_t i = 0; i < count && table != 0; ++i) {
          uint32_t nl = table + off::NL_SIZE * i;
          out_ << sub << "mark " << number_text(m_.f64(nl, off::NL_VALUE)) << " at " << m_.s32(nl, off::NL_X)
               << "," << m_.s32(nl, off::NL_Y) << "\n";
        }
        break;
      }
      case 2: {
        out_ << " size " << point(m_, e + off::STR_IMG_SIZE) << " chars " << m_.u16(e, off::STR_MAX)
             << " vars " << var(e + off::STR_VAR0) << "," << var(e + off::STR_VAR1) << ","
             << var(e + off::STR_VAR2) << " callback " << yes(m_.u32(e, off::STR_UPDATE)) << "\n";
        // The font name field is 32 bytes long. The charset is a single byte and is cast to int,
        // since a stream would print it as a character.
        out_ << sub << "font " << quote_text(m_.chars(e + off::STR_FONT, 32)) << " weight "
             << m_.s32(e, off::STR_WEIGHT) << " charset " << static_cast<int>(m_.u8(e, off::STR_CHARSET))
             << " draw " << hex_text(m_.u32(e, off::STR_DRAW)) << " colours "
             << hex_text(m_.u32(e, off::STR_FG)) << "," << hex_text(m_.u32(e, off::STR_BG)) << ","
             << hex_text(m_.u32(e, off::STR_HILITE)) << "\n";
        if (uint32_t seq = m_.u32(e, off::STR_SEQ))
          for (;; seq += off::SEQ_SIZE) {
            // A zero in the first field ends the highlight list, as with the failure list.
            if (m_.s32(seq) == 0) break;
            out_ << sub << "highlight " << m_.s32(seq) << " chars " << m_.s32(seq, 4) << ".."
                 << m_.s32(seq, 8) << "\n";
          }
        break;
      }
      case 3:
        out_ << "\n"
             << sub << "x var " << var(e + off::SLIDER_X_VAR) << " scale "
             << number_text(m_.f64(e, off::SLIDER_X_SCALE)) << " callback "
             << yes(m_.u32(e, off::SLIDER_X_UPDATE)) << "\n"
             << sub << "y var " << var(e + off::SLIDER_Y_VAR) << " scale "
             << number_text(m_.f64(e, off::SLIDER_Y_SCALE)) << " callback "
             << yes(m_.u32(e, off::SLIDER_Y_UPDATE)) << "\n";
        break;
      case 4:
        out_ << " var " << var(e + off::ICON_VAR) << " mode " << m_.s32(e, off::ICON_SWITCH_TYPE)
             << " images " << m_.s32(e, off::ICON_SWITCH_COUNT) << " callback "
             << yes(m_.u32(e, off::ICON_UPDATE)) << "\n";
        break;
      case 5:
        out_ << "\n"
             << sub << "x var " << var(e + off::MOVING_X_VAR) << " range "
             << number_text(m_.f64(e, off::MOVING_MIN_X)) << "," << number_text(m_.f64(e, off::MOVING_MAX_X))
             << " callback " << yes(m_.u32(e, off::MOVING_X_UPDATE)) << "\n"
             << sub << "y var " << var(e + off::MOVING_Y_VAR) << " range "
             << number_text(m_.f64(e, off::MOVING_MIN_Y)) << "," << number_text(m_.f64(e, off::MOVING_MAX_Y))
             << " callback " << yes(m_.u32(e, off::MOVING_Y_UPDATE)) << "\n";
        break;
      case 6:
        out_ << "\n"
             << sub << "x var " << var(e + off::SPRITE_X_VAR) << " scale "
             << number_text(m_.f64(e, off::SPRITE_X_SCALE)) << " callback "
             << yes(m_.u32(e, off::SPRITE_X_UPDATE)) << "\n"
             << sub << "y var " << var(e + off::SPRITE_Y_VAR) << " scale "
             << number_text(m_.f64(e, off::SPRITE_Y_SCALE)) << " callback "
             << yes(m_.u32(e, off::SPRITE_Y_UPDATE)) << "\n"
             << sub << "rotation var " << var(e + off::SPRITE_0_VAR) << " scale "
             << number_text(m_.f64(e, off::SPRITE_0_SCALE)) << " callback "
             << yes(m_.u32(e, off::SPRITE_0_UPDATE)) << "\n"
             << sub << "texture " << float_text(m_.f32(e, off::SPRITE_TEX_X)) << ","
             << float_text(m_.f32(e, off::SPRITE_TEX_Y)) << "\n";
        break;
      default:
        out_ << "\n";
        break;
    }
    // The field points to an array of element pointers closed by a null one; a null field means a
    // leaf.
    if (uint32_t children = m_.u32(e, off::EL_NEXT))
      for (uint32_t c; (c = m_.u32(children)) != 0; children += 4) element(c, depth + 1);
  }

  // Prints the mouse list up to and including its end record. The indent follows the parent and
  // end-parent records: a parent at depth 0 has its areas indented by two spaces, and its
  // end-parent stands at depth 0 again.
  void mouse(uint32_t list) {
    static const char* const kinds[] = {"end", "parent", "child", "end-parent", "tooltip"};
    int depth = 0;
    // The limit stops a list that has no end record, which would otherwise be read on through
    // whatever data follows it.
    for (int n = 0; n < 4096; ++n, list += off::MOUSE_SIZE) {
      uint32_t kind = m_.u32(list, off::MOUSE_TYPE);
      if (kind > 4) fail("a mouse area of unknown kind " + std::to_string(kind));
      // Lowered before the indent is made, so that the end lines up with its parent. The test for
      // zero keeps a stray end-parent from making the depth negative, which would turn into a huge
      // indent.
      if (kind == 3 && depth > 0) --depth;
      std::string pad(kind == 0 ? 0 : 2 * static_cast<size_t>(depth), ' ');
      uint32_t b = list + off::MOUSE_BOX;
      out_ << pad << kinds[kind] << " box " << m_.s32(b) << "," << m_.s32(b, 4) << "," << m_.s32(b, 8) << ","
           << m_.s32(b, 12) << " cursor " << m_.s32(list, off::MOUSE_CURSOR) << " help "
           << hex_text(m_.u32(list, off::MOUSE_HELP));
      // A tooltip uses the same slots differently: the event word is its argument count, the
      // function pointer is its format string and the last word points to the arguments.
      if (kind == 4) {
        uint32_t count = m_.u32(list, off::MOUSE_EVENT), args = m_.u32(list, off::MOUSE_API_DATA);
        out_ << " args " << count << " format " << quote_text(m_.text(m_.u32(list, off::MOUSE_FUNCTION)))
             << "\n";
        for (uint32_t i = 0; i < count && args != 0; ++i)
          out_ << pad << "    arg var " << var(args + off::ARG_SIZE * i + off::ARG_VAR) << " scale "
               << number_text(m_.f64(args + off::ARG_SIZE * i, off::ARG_SCALE)) << "\n";
      } else {
        out_ << " flags " << hex_text(m_.u32(list, off::MOUSE_FLAGS)) << " event "
             << hex_text(m_.u32(list, off::MOUSE_EVENT)) << " function "
             << yes(m_.u32(list, off::MOUSE_FUNCTION)) << "\n";
      }
      // Raised only after the parent's own line is printed, so that the records after it are
      // indented and the parent is not.
      if (kind == 1) ++depth;
      if (kind == 0) return;
    }
    fail("a mouse list without its end");
  }

  const Image& m_;
  std::ostream& out_;
  int index_ = 0;
};

}  // namespace

// Exit status 0 means the definition or the linkage line was printed, 1 a failed read or an
// unknown gauge, and 2 a wrong number of arguments.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: gau_dump MODULE.gau MODULE GAUGE|--linkage\n";
    return 2;
  }
  try {
    Image m(argv[1]);
    const std::string module = argv[2], wanted = argv[3];
    uint32_t linkage = m.export_address("Linkage");
    std::vector<uint32_t> table;
    // The gauge pointers follow the fixed part of the linkage record and end at a zero word. They
    // are collected before the mode is chosen, since the linkage line needs their number and the
    // search needs the pointers.
    for (uint32_t p = linkage + off::LINKAGE_TABLE, g; (g = m.u32(p)) != 0; p += 4) table.push_back(g);
    if (wanted == "--linkage") {
      std::cout << "linkage id " << hex_text(m.u32(linkage, off::LINKAGE_ID)) << " start "
                << yes(m.u32(linkage, off::LINKAGE_INIT)) << " end "
                << yes(m.u32(linkage, off::LINKAGE_DEINIT)) << " flags "
                << hex_text(m.u32(linkage, off::LINKAGE_FLAGS)) << " priority "
                << m.u32(linkage, off::LINKAGE_PRIORITY) << " version "
                << hex_text(m.u32(linkage, off::LINKAGE_VERSION)) << " gauges " << table.size() << "\n";
      return 0;
    }
    for (uint32_t g : table)
      if (m.text(m.u32(g, off::HDR_NAME)) == wanted) {
        Dumper(m, std::cout).gauge(g, module);
        return 0;
      }
    std::cerr << "gau_dump: the module has no gauge " << wanted << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "gau_dump: " << e.what() << "\n";
    return 1;
  }
}
