// artwork: paints the bitmaps of a gauge module at build time.
//
//   artwork MODULE.so OUT_DIR
//
// Loads the native module as our host does, walks every gauge of its table, and paints each
// bitmap its elements name (an icon's consecutive images too), and the module's named
// bitmaps, from the module's artwork sheet. Writes OUT_DIR/XXXX.bmp for bitmap 0xXXXX and
// OUT_DIR/NAME.bmp for a named one (our host draws with these), and OUT_DIR/MODULE.rc, the
// resource script that compiles them into the Windows module. Files of an earlier run that
// the module no longer names are removed.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "host/instance.h"
#include "host/module_library.h"
#include "tools/artwork/sheet.h"

namespace fs = std::filesystem;

namespace {

const artwork::Sheet* sheet_of(const std::string& module) {
  if (module == "Velorin") return &artwork::velorin_sheet();
  if (module == "QIR") return &artwork::qir_sheet();
  return nullptr;
}

const artwork::Entry* entry_for(const artwork::Sheet* sheet, uint32_t bitmap) {
  if (sheet == nullptr) return nullptr;
  for (const artwork::Entry& e : sheet->entries)
    if (e.bitmap == bitmap) return &e;
  return nullptr;
}

std::string file_name(uint32_t id) {
  char name[16];
  std::snprintf(name, sizeof name, "%04X.bmp", id);
  return name;
}

// The resource script's path for a file: forward slashes, quotes escaped.
std::string rc_path(const fs::path& p) {
  std::string s = fs::absolute(p).generic_string(), out;
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: artwork MODULE.so OUT_DIR\n";
    return 2;
  }
  const fs::path module_file = argv[1], out = argv[2];
  const std::string module = module_file.stem().string();
  std::string why;
  auto library = gaugehost::ModuleLibrary::load(module_file, why);
  if (library == nullptr) {
    std::cerr << "artwork: " << why << "\n";
    return 1;
  }
  const artwork::Sheet* sheet = sheet_of(module);
  std::error_code ec;
  fs::create_directories(out, ec);

  std::map<uint32_t, gaugehost::Bitmap> painted;
  for (GAUGEHDR* g : library->gauge_table()) {
    artwork::Use use;
    use.gauge = g;
    use.elements = gaugehost::walk_template(g, &why);
    if (use.elements.empty()) {
      std::cerr << "artwork: " << why << "\n";
      return 1;
    }
    for (size_t i = 0; i < use.elements.size(); ++i) {
      const ELEMENT_HEADER* e = use.elements[i].element;
      if (e->kind == ELEMENT_KIND_STRING) continue;
      const int32_t frames =
          e->kind == ELEMENT_KIND_ICON ? std::max(1, reinterpret_cast<const ELEMENT_ICON*>(e)->icon_count) : 1;
      for (int32_t k = 0; k < frames; ++k) {
        const uint32_t id = e->bitmap + static_cast<uint32_t>(k);
        if (painted.count(id) != 0) continue;
        use.index = i;
        use.frame = k;
        const artwork::Entry* entry = entry_for(sheet, e->bitmap);
        painted[id] = entry != nullptr ? entry->paint(use) : artwork::default_painting(use);
      }
    }
  }

  // The script carries a digest of every painting, so that it changes whenever one does and
  // the Windows build takes the new bitmaps in.
  uint64_t digest = 0;
  for (const auto& [id, bitmap] : painted) digest = digest * 31 + gaugehost::bitmap_digest(bitmap) + id;
  std::set<std::string> written;
  std::ofstream rc(out / (module + ".rc"));
  rc << "// The bitmaps of " << module << ", painted by the artwork generator from the module's tables.\n";
  rc << "// digest " << std::hex << digest << std::dec << "\n";
  for (const auto& [id, bitmap] : painted) {
    const fs::path file = out / file_name(id);
    if (!gaugehost::write_bmp(file, bitmap, why)) {
      std::cerr << "artwork: " << why << "\n";
      return 1;
    }
    written.insert(file.filename().string());
    rc << id << " BITMAP \"" << rc_path(file) << "\"\n";
  }
  if (sheet != nullptr)
    for (const artwork::NamedEntry& n : sheet->named) {
      const fs::path file = out / (std::string(n.name) + ".bmp");
      if (!gaugehost::write_bmp(file, n.paint(artwork::Use{}), why)) {
        std::cerr << "artwork: " << why << "\n";
        return 1;
      }
      written.insert(file.filename().string());
      rc << n.name << " BITMAP \"" << rc_path(file) << "\"\n";
    }
  rc.close();
  if (!rc) {
    std::cerr << "artwork: cannot write " << (out / (module + ".rc")).string() << "\n";
    return 1;
  }
  for (const auto& f : fs::directory_iterator(out, ec))
    if (f.path().extension() == ".bmp" && written.count(f.path().filename().string()) == 0) fs::remove(f.path(), ec);
  // What cairo and its font lookup keep until the process ends, given back for leak checks.
  cairo_debug_reset_static_data();
  FcFini();
  return 0;
}
