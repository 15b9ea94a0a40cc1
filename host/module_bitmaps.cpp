/*
 * Finds and lists a module's bitmaps behind one interface for two kinds of storage. On Windows
 * both loaders pass through load_resource and the listing through a resource callback; elsewhere
 * they work on BMP files in a folder beside the module. named_bitmaps is independent of storage:
 * it walks a gauge's template and gathers the identifiers its elements refer to. The loaders
 * report failure through their result and put the reason in why.
 */
#include "host/module_bitmaps.h"

#include <algorithm>
#include <cstdio>

#include "host/instance.h"
#include "host/text.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace gaugehost {
namespace {

#if defined(_WIN32)

// The operating system loads the resource and hands its pixels over as 32-bit rows, top row
// first; the colour key and every other colour come back as the resource holds them.
bool load_resource(const ModuleLibrary& module, LPCWSTR resource, const std::string& label, Bitmap& bitmap,
                   std::string& why) {
  HINSTANCE instance = static_cast<HINSTANCE>(module.handle());
  // Zero width and height without LR_DEFAULTSIZE ask for the resource's own size, and
  // LR_CREATEDIBSECTION keeps its colours from being mapped to the display's format.
  HBITMAP handle = static_cast<HBITMAP>(LoadImageW(instance, resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (handle == nullptr) {
    why = "the module has no bitmap " + label;
    return false;
  }
  BITMAP info{};
  GetObjectW(handle, sizeof info, &info);
  BITMAPINFO want{};
  want.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  want.bmiHeader.biWidth = info.bmWidth;
  want.bmiHeader.biHeight = -info.bmHeight;  // top row first
  want.bmiHeader.biPlanes = 1;
  want.bmiHeader.biBitCount = 32;
  want.bmiHeader.biCompression = BI_RGB;
  bitmap.width = info.bmWidth;
  bitmap.height = info.bmHeight;
  // At 32 bits a pixel, rows need no padding, so width times height entries hold the whole image.
  bitmap.pixels.assign(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight), 0);
  HDC dc = GetDC(nullptr);
  int rows = GetDIBits(dc, handle, 0, static_cast<UINT>(info.bmHeight), bitmap.pixels.data(), &want, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(handle);
  // GetDIBits returns the number of rows it copied, so a smaller count means an incomplete
  // picture.
  if (rows != info.bmHeight) {
    why = "the operating system could not read bitmap " + label;
    return false;
  }
  // The top byte of a 32-bit BI_RGB pixel carries no colour. Clearing it lets pixels be compared
  // as plain 0x00RRGGBB values.
  for (uint32_t& p : bitmap.pixels) p &= 0x00FFFFFF;
  return true;
}

#else

std::filesystem::path bitmap_folder(const ModuleLibrary& module) {
  const std::filesystem::path& file = module.file();
  return file.parent_path() / (file.stem().string() + ".bitmaps");
}

#endif

std::string id_text(uint32_t id) { return hex_text(id); }

}  // namespace

bool load_module_bitmap(const ModuleLibrary& module, uint32_t id, Bitmap& bitmap, std::string& why) {
  // MAKEINTRESOURCEW keeps just the low 16 bits, so without this check 0x11000 would load bitmap
  // 0x1000.
  if (id > 0xFFFF) {
    why = "bitmap " + id_text(id) + " is no 16-bit identifier";
    return false;
  }
#if defined(_WIN32)
  return load_resource(module, MAKEINTRESOURCEW(id), id_text(id), bitmap, why);
#else
  char name[16];
  // The range check above limits the name to four digits, so it fits the buffer. Identifier 0x2F
  // becomes 002F.bmp.
  std::snprintf(name, sizeof name, "%04X.bmp", id);
  std::filesystem::path file = bitmap_folder(module) / name;
  std::error_code ec;
  // The error_code form makes an unreadable path count as a missing bitmap instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "the module has no bitmap " + id_text(id);
    return false;
  }
  return read_bmp(file, bitmap, why);
#endif
}

bool load_module_bitmap(const ModuleLibrary& module, const std::string& name, Bitmap& bitmap, std::string& why) {
#if defined(_WIN32)
  std::wstring wide;
  // Each byte becomes one wide character. The cast through unsigned char stops bytes from 0x80 up
  // being sign-extended where char is signed.
  for (char c : name) wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return load_resource(module, wide.c_str(), name, bitmap, why);
#else
  std::filesystem::path file = bitmap_folder(module) / (name + ".bmp");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "the module has no bitmap " + name;
    return false;
  }
  return read_bmp(file, bitmap, why);
#endif
}

// A tree that walk_template refuses gives an empty list here, with no reason reported.
std::vector<uint32_t> named_bitmaps(const GAUGEHDR* gauge) {
  std::vector<uint32_t> ids;
  auto add = [&ids](uint32_t id) {
    // The linear search drops repeats while keeping the order of first meeting, which a sorted set
    // would lose.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  for (const TemplateElement& t : walk_template(gauge)) {
    const ELEMENT_HEADER* e = t.element;
    if (e->kind == ELEMENT_KIND_STRING) continue;
    if (e->kind == ELEMENT_KIND_ICON) {
      const auto* icon = reinterpret_cast<const ELEMENT_ICON*>(e);
      // An icon's images have consecutive identifiers: bitmap 0x1000 with icon_count 3 adds
      // 0x1000, 0x1001 and 0x1002. A count of zero adds none.
      for (int32_t k = 0; k < icon->icon_count; ++k) add(e->bitmap + static_cast<uint32_t>(k));
    } else {
      add(e->bitmap);
    }
  }
  return ids;
}

#if defined(_WIN32)
namespace {
BOOL CALLBACK collect_bitmap(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
  auto* refs = reinterpret_cast<std::vector<BitmapRef>*>(list);
  // A numbered resource carries its identifier in the pointer value itself, so it must be told
  // apart before the name is read as a string.
  if (IS_INTRESOURCE(name)) {
    refs->push_back({true, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(name)), {}});
  } else {
    std::string text;
    for (const wchar_t* c = name; *c != 0; ++c) text += static_cast<char>(*c);
    refs->push_back({false, 0, text});
  }
  // TRUE asks for the next resource; FALSE would end the listing early.
  return TRUE;
}
}  // namespace
#endif

std::vector<BitmapRef> module_bitmap_list(const ModuleLibrary& module) {
  std::vector<BitmapRef> refs;
#if defined(_WIN32)
  EnumResourceNamesW(static_cast<HMODULE>(module.handle()), MAKEINTRESOURCEW(2) /* RT_BITMAP */, collect_bitmap,
                     reinterpret_cast<LONG_PTR>(&refs));
#else
  std::error_code ec;
  // If the folder cannot be opened, the iterator starts at its end and the list stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(bitmap_folder(module), ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".bmp") continue;
    const std::string stem = entry.path().stem().string();
    uint32_t id = 0;
    // A stem counts as an identifier when it is exactly four digits of 0-9 or A-F, the form
    // load_module_bitmap writes. 1A2B gives 0x1A2B, while 1a2b stays a name.
    bool hex = stem.size() == 4;
    for (char c : stem) {
      int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) hex = false;
      else id = id * 16 + static_cast<uint32_t>(digit);
    }
    if (hex) refs.push_back({true, id, {}});
    else refs.push_back({false, 0, stem});
  }
#endif
  // Directory order is unspecified, so sorting is what makes the result repeatable.
  std::sort(refs.begin(), refs.end(), [](const BitmapRef& a, const BitmapRef& b) {
    if (a.numbered != b.numbered) return a.numbered;
    return a.numbered ? a.id < b.id : a.name < b.name;
  });
  return refs;
}

}  // namespace gaugehost
