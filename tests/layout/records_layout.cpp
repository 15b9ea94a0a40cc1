// The records as the simulator reads them in place, field by field: offset and size of every
// field the 32-bit Windows build lays out, and the full size of each record. The numbers are
// the simulator's published layout, written down here on their own, not taken from our
// header; a build of the Windows tree that gets any of them wrong does not compile.
//
// The native build has 8-byte pointers, so only the records without pointers are checked
// there.

#include <cstddef>

#include "framework/gauge.h"

// Checks the place and the width of a field separately, because a field of the wrong width can
// still start at the right place. The field may also be a path such as source[1].value, since both
// offsetof and sizeof accept one here. The message carries the names and the expected number. The
// caller supplies the last semicolon.
#define FIELD(record, field, offset, size)                                   \
  static_assert(offsetof(record, field) == (offset), #record "." #field      \
                " is not at offset " #offset);                               \
  static_assert(sizeof(record::field) == (size), #record "." #field " is not " #size " bytes")
// Catches what the field checks can't: a field added at the end, or padding there. Where records
// stand in an array, the size is also the step from one to the next.
#define RECORD(record, size) static_assert(sizeof(record) == (size), #record " is not " #size " bytes")

// Points are embedded in the records below as 8-byte fields, such as an element's position at 8.
RECORD(PIXPOINT, 8);
FIELD(PIXPOINT, x, 0, 4);
FIELD(PIXPOINT, y, 4, 4);

// The mouse area below holds a box of this size, 16 bytes at offset 4.
RECORD(PIXBOX, 16);
FIELD(PIXBOX, x, 0, 4);
FIELD(PIXBOX, y, 4, 4);
FIELD(PIXBOX, w, 8, 4);
FIELD(PIXBOX, h, 12, 4);

// Both numbers after the point fall on multiples of 8, so 32-bit and 64-bit builds agree and the
// record can be checked in either. 24 is the step through a needle's table of marks.
RECORD(NONLINEARITY, 24);
FIELD(NONLINEARITY, at, 0, 8);
FIELD(NONLINEARITY, value, 8, 8);
FIELD(NONLINEARITY, degrees, 16, 8);

// Entries of a text element's highlight list, which gau_dump steps through 12 bytes at a time.
RECORD(HIGHLIGHT, 12);
FIELD(HIGHLIGHT, selection, 0, 4);
FIELD(HIGHLIGHT, first, 4, 4);
FIELD(HIGHLIGHT, last, 8, 4);

// Only the full size is checked for this record, not the order of what is in it.
RECORD(HOST_IMAGE_SET, 16);

#if defined(_WIN32) && defined(__i386__)
// The checks from here on count 4 bytes for each pointer, so they stand inside the condition for
// the 32-bit Windows build.
static_assert(sizeof(void*) == 4);

// The 8-byte value stands at 12, which is not a multiple of 8. With natural 8-byte alignment it
// would move to 16 and the record would grow from 28 to 32 bytes, shifting whatever follows it in
// the records that embed it.
RECORD(MODULE_VAR, 28);
FIELD(MODULE_VAR, token, 0, 4);
FIELD(MODULE_VAR, var_ptr, 4, 4);
FIELD(MODULE_VAR, var_type, 8, 4);
FIELD(MODULE_VAR, value, 12, 8);
FIELD(MODULE_VAR, previous, 20, 8);

// The size matters as the step of a list: the next record is found 12 bytes on.
RECORD(FAILURE_RECORD, 12);
FIELD(FAILURE_RECORD, failure, 0, 4);
FIELD(FAILURE_RECORD, action, 4, 4);
FIELD(FAILURE_RECORD, reserved, 8, 4);

// Each element record below begins with this header, so its kind can be read before the rest of
// the record is understood. Its 60 bytes are why the elements' own fields start at offset 60.
RECORD(ELEMENT_HEADER, 60);
FIELD(ELEMENT_HEADER, kind, 0, 4);
FIELD(ELEMENT_HEADER, bitmap, 4, 4);
FIELD(ELEMENT_HEADER, position, 8, 8);
FIELD(ELEMENT_HEADER, previous_position, 16, 8);
FIELD(ELEMENT_HEADER, offset, 24, 8);
FIELD(ELEMENT_HEADER, gauge, 32, 4);
FIELD(ELEMENT_HEADER, previous, 36, 4);
// The link from an element to those below it; gau_dump follows the word at this offset to walk the
// tree.
FIELD(ELEMENT_HEADER, children, 40, 4);
FIELD(ELEMENT_HEADER, failure, 44, 4);
FIELD(ELEMENT_HEADER, image_flags, 48, 4);
FIELD(ELEMENT_HEADER, special_flags, 52, 4);
FIELD(ELEMENT_HEADER, reserved, 56, 4);

// The sum leaves no gap: 60 for the header, 16 for the image data and five 4-byte fields make 96.
RECORD(ELEMENT_STATIC_IMAGE, 96);
FIELD(ELEMENT_STATIC_IMAGE, header, 0, 60);
FIELD(ELEMENT_STATIC_IMAGE, image_data, 60, 16);
FIELD(ELEMENT_STATIC_IMAGE, save_buffer, 76, 4);
FIELD(ELEMENT_STATIC_IMAGE, hdc, 80, 4);
FIELD(ELEMENT_STATIC_IMAGE, hbmp, 84, 4);
FIELD(ELEMENT_STATIC_IMAGE, reserved1, 88, 4);
FIELD(ELEMENT_STATIC_IMAGE, reserved2, 92, 4);

// 236 is not a multiple of 8, so the check also fails if 8-byte alignment rounds the record up to
// 240.
RECORD(ELEMENT_NEEDLE, 236);
FIELD(ELEMENT_NEEDLE, header, 0, 60);
FIELD(ELEMENT_NEEDLE, source, 60, 28);
// The parts of the embedded variable are checked at their place in the whole record: its value is
// at 60 + 12 = 72 and its previous value at 60 + 20 = 80.
FIELD(ELEMENT_NEEDLE, source.token, 60, 4);
FIELD(ELEMENT_NEEDLE, source.var_ptr, 64, 4);
FIELD(ELEMENT_NEEDLE, source.var_type, 68, 4);
FIELD(ELEMENT_NEEDLE, source.value, 72, 8);
FIELD(ELEMENT_NEEDLE, source.previous, 80, 8);
FIELD(ELEMENT_NEEDLE, source_var_cb, 88, 4);
FIELD(ELEMENT_NEEDLE, display_value_fn, 92, 4);
FIELD(ELEMENT_NEEDLE, angle_fn, 96, 4);
FIELD(ELEMENT_NEEDLE, lag_fn, 100, 4);
FIELD(ELEMENT_NEEDLE, reference, 104, 8);
// The table pointer and its count stand side by side, and gau_dump reads both at these offsets.
FIELD(ELEMENT_NEEDLE, marks, 112, 4);
FIELD(ELEMENT_NEEDLE, mark_count, 116, 4);
FIELD(ELEMENT_NEEDLE, max_deg_per_tick, 120, 4);
// The first of several 8-byte fields that start at 4 past a multiple of 8, so natural alignment
// would move it and those after it.
FIELD(ELEMENT_NEEDLE, readout_goal, 124, 8);
FIELD(ELEMENT_NEEDLE, theta_goal, 132, 8);
FIELD(ELEMENT_NEEDLE, theta, 140, 8);
FIELD(ELEMENT_NEEDLE, reference_old, 148, 8);
FIELD(ELEMENT_NEEDLE, o0, 156, 8);
FIELD(ELEMENT_NEEDLE, o1, 164, 8);
FIELD(ELEMENT_NEEDLE, o2, 172, 8);
FIELD(ELEMENT_NEEDLE, o3, 180, 8);
FIELD(ELEMENT_NEEDLE, needle_data, 188, 16);
FIELD(ELEMENT_NEEDLE, texture_data, 204, 4);
FIELD(ELEMENT_NEEDLE, texture_handle, 208, 4);
FIELD(ELEMENT_NEEDLE, save_buffer, 212, 4);
FIELD(ELEMENT_NEEDLE, save_position, 216, 8);
// The 4 bytes here and the 8 of the next field bring the record to its 236.
FIELD(ELEMENT_NEEDLE, callback, 224, 4);
FIELD(ELEMENT_NEEDLE, save_size, 228, 8);

RECORD(ELEMENT_STRING, 324);
FIELD(ELEMENT_STRING, header, 0, 60);
// Three variable records in a row, 3 x 28 = 84 bytes, so they start at 60, 88 and 116.
FIELD(ELEMENT_STRING, source, 60, 84);
FIELD(ELEMENT_STRING, source[0].token, 60, 4);
FIELD(ELEMENT_STRING, source[0].var_ptr, 64, 4);
FIELD(ELEMENT_STRING, source[0].var_type, 68, 4);
FIELD(ELEMENT_STRING, source[0].value, 72, 8);
FIELD(ELEMENT_STRING, source[0].previous, 80, 8);
FIELD(ELEMENT_STRING, source[1].token, 88, 4);
FIELD(ELEMENT_STRING, source[1].var_ptr, 92, 4);
FIELD(ELEMENT_STRING, source[1].var_type, 96, 4);
FIELD(ELEMENT_STRING, source[1].value, 100, 8);
FIELD(ELEMENT_STRING, source[1].previous, 108, 8);
FIELD(ELEMENT_STRING, source[2].token, 116, 4);
FIELD(ELEMENT_STRING, source[2].var_ptr, 120, 4);
FIELD(ELEMENT_STRING, source[2].var_type, 124, 4);
FIELD(ELEMENT_STRING, source[2].value, 128, 8);
FIELD(ELEMENT_STRING, source[2].previous, 136, 8);
FIELD(ELEMENT_STRING, save_var, 144, 24);
FIELD(ELEMENT_STRING, source_var_cb, 168, 12);
FIELD(ELEMENT_STRING, source_fn, 180, 4);
FIELD(ELEMENT_STRING, text, 184, 4);
FIELD(ELEMENT_STRING, text_old, 188, 4);
FIELD(ELEMENT_STRING, box, 192, 8);
FIELD(ELEMENT_STRING, string_data, 200, 4);
FIELD(ELEMENT_STRING, save_buffer, 204, 4);
FIELD(ELEMENT_STRING, text_colour, 208, 4);
FIELD(ELEMENT_STRING, background_colour, 212, 4);
FIELD(ELEMENT_STRING, highlight_colour, 216, 4);
FIELD(ELEMENT_STRING, hdc, 220, 4);
FIELD(ELEMENT_STRING, hfont, 224, 4);
FIELD(ELEMENT_STRING, reserved1, 228, 4);
FIELD(ELEMENT_STRING, hbmp, 232, 4);
FIELD(ELEMENT_STRING, reserved2, 236, 4);
FIELD(ELEMENT_STRING, hbrush, 240, 4);
FIELD(ELEMENT_STRING, reserved3, 244, 4);
FIELD(ELEMENT_STRING, font_name, 248, 32);
FIELD(ELEMENT_STRING, font_weight, 280, 4);
// One byte wide, followed by three bytes of padding; the next check, at 288, fixes that gap.
FIELD(ELEMENT_STRING, charset, 284, 1);
FIELD(ELEMENT_STRING, draw_flags, 288, 4);
// Four 2-byte fields in a row fill 292 to 299. Widening one of them would move the highlight
// pointer from 300.
FIELD(ELEMENT_STRING, max_chars, 292, 2);
FIELD(ELEMENT_STRING, char_width, 294, 2);
FIELD(ELEMENT_STRING, sel_str, 296, 2);
FIELD(ELEMENT_STRING, sel_end, 298, 2);
FIELD(ELEMENT_STRING, highlights, 300, 4);
FIELD(ELEMENT_STRING, save_global_seq, 304, 4);
FIELD(ELEMENT_STRING, char_height, 308, 4);
FIELD(ELEMENT_STRING, callback, 312, 4);
FIELD(ELEMENT_STRING, use_user_color, 316, 4);
FIELD(ELEMENT_STRING, user_color, 320, 4);

// The slider has one scale per axis. The x part takes 28 + 4 + 8 + 4 = 44 bytes, which puts the y
// variable at 104.
RECORD(ELEMENT_SLIDER, 192);
FIELD(ELEMENT_SLIDER, header, 0, 60);
FIELD(ELEMENT_SLIDER, x_source, 60, 28);
FIELD(ELEMENT_SLIDER, x_source.token, 60, 4);
FIELD(ELEMENT_SLIDER, x_source.value, 72, 8);
FIELD(ELEMENT_SLIDER, x_source_cb, 88, 4);
FIELD(ELEMENT_SLIDER, x_scale, 92, 8);
FIELD(ELEMENT_SLIDER, x_lag_fn, 100, 4);
// The y variable has its pointer, type and previous value checked as well; for x only the id and
// the value are checked inside the record.
FIELD(ELEMENT_SLIDER, y_source, 104, 28);
FIELD(ELEMENT_SLIDER, y_source.token, 104, 4);
FIELD(ELEMENT_SLIDER, y_source.var_ptr, 108, 4);
FIELD(ELEMENT_SLIDER, y_source.var_type, 112, 4);
FIELD(ELEMENT_SLIDER, y_source.value, 116, 8);
FIELD(ELEMENT_SLIDER, y_source.previous, 124, 8);
FIELD(ELEMENT_SLIDER, y_source_cb, 132, 4);
FIELD(ELEMENT_SLIDER, y_scale, 136, 8);
FIELD(ELEMENT_SLIDER, y_lag_fn, 144, 4);
FIELD(ELEMENT_SLIDER, slider_data, 148, 16);
FIELD(ELEMENT_SLIDER, save_buffer, 164, 4);
FIELD(ELEMENT_SLIDER, x_callback, 168, 4);
FIELD(ELEMENT_SLIDER, y_callback, 172, 4);
FIELD(ELEMENT_SLIDER, previous_x, 176, 8);
FIELD(ELEMENT_SLIDER, previous_y, 184, 8);

// With a single variable, the icon's own settings begin at 92, right after the variable's callback
// slot.
RECORD(ELEMENT_ICON, 140);
FIELD(ELEMENT_ICON, header, 0, 60);
FIELD(ELEMENT_ICON, source, 60, 28);
FIELD(ELEMENT_ICON, source.token, 60, 4);
FIELD(ELEMENT_ICON, source.value, 72, 8);
FIELD(ELEMENT_ICON, source_var_cb, 88, 4);
FIELD(ELEMENT_ICON, icon_mode, 92, 4);
FIELD(ELEMENT_ICON, icon_count, 96, 4);
// An 8-byte scale at 100, once more not on a multiple of 8; it ends at 108, where the next field
// begins.
FIELD(ELEMENT_ICON, scale, 100, 8);
FIELD(ELEMENT_ICON, offset, 108, 4);
FIELD(ELEMENT_ICON, num_icons, 112, 4);
FIELD(ELEMENT_ICON, cur_icon, 116, 4);
FIELD(ELEMENT_ICON, dst_icon, 120, 4);
FIELD(ELEMENT_ICON, icon_data, 124, 4);
FIELD(ELEMENT_ICON, save_buffer, 128, 4);
FIELD(ELEMENT_ICON, callback, 132, 4);
FIELD(ELEMENT_ICON, reserved1, 136, 4);

// Has the slider's first 92 bytes, but then a lower and an upper limit per axis in place of one
// scale. The extra 8 bytes move the y variable from 104 to 112, so the slider's offsets can't be
// used here.
RECORD(ELEMENT_MOVING_IMAGE, 268);
FIELD(ELEMENT_MOVING_IMAGE, header, 0, 60);
FIELD(ELEMENT_MOVING_IMAGE, x_source, 60, 28);
FIELD(ELEMENT_MOVING_IMAGE, x_source.token, 60, 4);
FIELD(ELEMENT_MOVING_IMAGE, x_source.value, 72, 8);
FIELD(ELEMENT_MOVING_IMAGE, x_source_cb, 88, 4);
FIELD(ELEMENT_MOVING_IMAGE, x_min, 92, 8);
FIELD(ELEMENT_MOVING_IMAGE, x_max, 100, 8);
FIELD(ELEMENT_MOVING_IMAGE, x_lag_fn, 108, 4);
FIELD(ELEMENT_MOVING_IMAGE, y_source, 112, 28);
FIELD(ELEMENT_MOVING_IMAGE, y_source.token, 112, 4);
FIELD(ELEMENT_MOVING_IMAGE, y_source.var_ptr, 116, 4);
FIELD(ELEMENT_MOVING_IMAGE, y_source.var_type, 120, 4);
FIELD(ELEMENT_MOVING_IMAGE, y_source.value, 124, 8);
FIELD(ELEMENT_MOVING_IMAGE, y_source.previous, 132, 8);
FIELD(ELEMENT_MOVING_IMAGE, y_source_cb, 140, 4);
FIELD(ELEMENT_MOVING_IMAGE, y_min, 144, 8);
FIELD(ELEMENT_MOVING_IMAGE, y_max, 152, 8);
FIELD(ELEMENT_MOVING_IMAGE, y_lag_fn, 160, 4);
// These scales come after both axes, unlike those of the slider, which stand beside their
// variables.
FIELD(ELEMENT_MOVING_IMAGE, x_scale, 164, 8);
FIELD(ELEMENT_MOVING_IMAGE, y_scale, 172, 8);
FIELD(ELEMENT_MOVING_IMAGE, x_offset, 180, 8);
FIELD(ELEMENT_MOVING_IMAGE, y_offset, 188, 8);
FIELD(ELEMENT_MOVING_IMAGE, save_position, 196, 8);
FIELD(ELEMENT_MOVING_IMAGE, image_data, 204, 16);
FIELD(ELEMENT_MOVING_IMAGE, local_mask_data, 220, 16);
FIELD(ELEMENT_MOVING_IMAGE, mask_data, 236, 4);
FIELD(ELEMENT_MOVING_IMAGE, save_buffer, 240, 4);
FIELD(ELEMENT_MOVING_IMAGE, x_callback, 244, 4);
FIELD(ELEMENT_MOVING_IMAGE, y_callback, 248, 4);
FIELD(ELEMENT_MOVING_IMAGE, previous_x, 252, 8);
FIELD(ELEMENT_MOVING_IMAGE, previous_y, 260, 8);

// There is no lag slot here, so each of the three sources takes 28 + 4 + 8 = 40 bytes and they
// start at 60, 100 and 140.
RECORD(ELEMENT_SPRITE, 352);
FIELD(ELEMENT_SPRITE, header, 0, 60);
FIELD(ELEMENT_SPRITE, x_source, 60, 28);
FIELD(ELEMENT_SPRITE, x_source.token, 60, 4);
FIELD(ELEMENT_SPRITE, x_source.value, 72, 8);
FIELD(ELEMENT_SPRITE, x_source_cb, 88, 4);
FIELD(ELEMENT_SPRITE, x_scale, 92, 8);
FIELD(ELEMENT_SPRITE, y_source, 100, 28);
FIELD(ELEMENT_SPRITE, y_source.token, 100, 4);
FIELD(ELEMENT_SPRITE, y_source.var_ptr, 104, 4);
FIELD(ELEMENT_SPRITE, y_source.var_type, 108, 4);
FIELD(ELEMENT_SPRITE, y_source.value, 112, 8);
FIELD(ELEMENT_SPRITE, y_source.previous, 120, 8);
FIELD(ELEMENT_SPRITE, y_source_cb, 128, 4);
FIELD(ELEMENT_SPRITE, y_scale, 132, 8);
FIELD(ELEMENT_SPRITE, rotation_source, 140, 28);
FIELD(ELEMENT_SPRITE, rotation_source.token, 140, 4);
FIELD(ELEMENT_SPRITE, rotation_source.var_ptr, 144, 4);
FIELD(ELEMENT_SPRITE, rotation_source.var_type, 148, 4);
FIELD(ELEMENT_SPRITE, rotation_source.value, 152, 8);
FIELD(ELEMENT_SPRITE, rotation_source.previous, 160, 8);
FIELD(ELEMENT_SPRITE, rotation_source_cb, 168, 4);
FIELD(ELEMENT_SPRITE, rotation_scale, 172, 8);
// The two texture scales are 4 bytes each, half the width of the scales above; 8-byte ones would
// push the reference point from 188 to 196.
FIELD(ELEMENT_SPRITE, texture_x_scale, 180, 4);
FIELD(ELEMENT_SPRITE, texture_y_scale, 184, 4);
FIELD(ELEMENT_SPRITE, reference, 188, 8);
FIELD(ELEMENT_SPRITE, reference_old, 196, 8);
FIELD(ELEMENT_SPRITE, o0, 204, 8);
FIELD(ELEMENT_SPRITE, o1, 212, 8);
FIELD(ELEMENT_SPRITE, o2, 220, 8);
FIELD(ELEMENT_SPRITE, o3, 228, 8);
FIELD(ELEMENT_SPRITE, os0, 236, 8);
FIELD(ELEMENT_SPRITE, os1, 244, 8);
FIELD(ELEMENT_SPRITE, os2, 252, 8);
FIELD(ELEMENT_SPRITE, os3, 260, 8);
FIELD(ELEMENT_SPRITE, sprite_data, 268, 16);
FIELD(ELEMENT_SPRITE, texture_data, 284, 4);
FIELD(ELEMENT_SPRITE, texture_handle, 288, 4);
FIELD(ELEMENT_SPRITE, local_mask_data, 292, 16);
FIELD(ELEMENT_SPRITE, mask_data, 308, 4);
FIELD(ELEMENT_SPRITE, save_buffer, 312, 4);
FIELD(ELEMENT_SPRITE, x_callback, 316, 4);
FIELD(ELEMENT_SPRITE, y_callback, 320, 4);
FIELD(ELEMENT_SPRITE, rotation_callback, 324, 4);
// Three 8-byte values close the record: 328 + 24 = 352.
FIELD(ELEMENT_SPRITE, previous_x, 328, 8);
FIELD(ELEMENT_SPRITE, previous_y, 336, 8);
FIELD(ELEMENT_SPRITE, previous_rotation, 344, 8);

// Mouse areas form an array, so 44 is the step from one area to the next.
RECORD(MOUSERECT, 44);
FIELD(MOUSERECT, kind, 0, 4);
FIELD(MOUSERECT, box, 4, 16);
FIELD(MOUSERECT, cursor, 20, 4);
FIELD(MOUSERECT, help_id, 24, 4);
FIELD(MOUSERECT, mouse_flags, 28, 4);
FIELD(MOUSERECT, event, 32, 4);
FIELD(MOUSERECT, function, 36, 4);
// Shares offset 36 with the function field above. One slot holds either pointer, and the area's
// kind decides which it is; gau_dump reads a format string there for a tooltip and a function for
// the others.
FIELD(MOUSERECT, tooltip_format, 36, 4);
FIELD(MOUSERECT, tooltip_args, 40, 4);

// Tooltip arguments are an array too, with a step of 72 bytes. The variable comes first, so an
// argument's address is also that of its variable.
RECORD(TOOLTIP_ARG, 72);
FIELD(TOOLTIP_ARG, source, 0, 28);
FIELD(TOOLTIP_ARG, source.token, 0, 4);
FIELD(TOOLTIP_ARG, source.var_ptr, 4, 4);
FIELD(TOOLTIP_ARG, source.var_type, 8, 4);
FIELD(TOOLTIP_ARG, source.value, 12, 8);
FIELD(TOOLTIP_ARG, source.previous, 20, 8);
FIELD(TOOLTIP_ARG, scale, 28, 8);
// Three tables follow, each a 4-byte field with its 4-byte size after it, then three callbacks;
// together they fill 36 to 72.
FIELD(TOOLTIP_ARG, numeric_table, 36, 4);
FIELD(TOOLTIP_ARG, numeric_table_size, 40, 4);
FIELD(TOOLTIP_ARG, id_table, 44, 4);
FIELD(TOOLTIP_ARG, id_table_size, 48, 4);
FIELD(TOOLTIP_ARG, string_table, 52, 4);
FIELD(TOOLTIP_ARG, string_table_size, 56, 4);
FIELD(TOOLTIP_ARG, numeric_callback, 60, 4);
FIELD(TOOLTIP_ARG, id_callback, 64, 4);
FIELD(TOOLTIP_ARG, string_callback, 68, 4);

// The 2004 generation's header: 204 bytes.
RECORD(GAUGEHDR, 204);
FIELD(GAUGEHDR, version, 0, 4);
FIELD(GAUGEHDR, name, 4, 4);
FIELD(GAUGEHDR, element_list, 8, 4);
// The seven routine slots run without a gap from here to kill at 36. gau_dump counts the set ones
// by stepping 4 bytes from offset 12, so their being adjacent matters.
FIELD(GAUGEHDR, query, 12, 4);
FIELD(GAUGEHDR, install, 16, 4);
FIELD(GAUGEHDR, initialize, 20, 4);
FIELD(GAUGEHDR, update, 24, 4);
FIELD(GAUGEHDR, generate, 28, 4);
FIELD(GAUGEHDR, draw, 32, 4);
FIELD(GAUGEHDR, kill, 36, 4);
FIELD(GAUGEHDR, reserved1, 40, 4);
FIELD(GAUGEHDR, default_width_mm, 44, 4);
FIELD(GAUGEHDR, height, 48, 4);
FIELD(GAUGEHDR, x_adjust, 52, 4);
FIELD(GAUGEHDR, y_adjust, 56, 4);
FIELD(GAUGEHDR, reserved2, 60, 4);
FIELD(GAUGEHDR, reserved3, 64, 4);
FIELD(GAUGEHDR, panel_position, 68, 8);
FIELD(GAUGEHDR, reserved4, 76, 4);
// gau_dump starts its walk of the mouse list from the pointer at this offset.
FIELD(GAUGEHDR, mouse_areas, 80, 4);
FIELD(GAUGEHDR, callback, 84, 4);
FIELD(GAUGEHDR, user_data, 88, 4);
FIELD(GAUGEHDR, parameter, 92, 4);
FIELD(GAUGEHDR, usage, 96, 4);
FIELD(GAUGEHDR, reserved5, 100, 4);
FIELD(GAUGEHDR, reserved6, 104, 4);
FIELD(GAUGEHDR, size, 108, 8);
// 80 bytes in one block; a change of its length would move the flags from 196 and the end of the
// record from 204.
FIELD(GAUGEHDR, user_area, 116, 80);
FIELD(GAUGEHDR, flags, 196, 4);
FIELD(GAUGEHDR, reserved7, 200, 4);

// Two pairs of an id and a pointer, 8 bytes each.
RECORD(IMPORT_TABLE, 16);
FIELD(IMPORT_TABLE, entries[0].id, 0, 4);
FIELD(IMPORT_TABLE, entries[0].panels, 4, 4);
FIELD(IMPORT_TABLE, entries[1].id, 8, 4);
FIELD(IMPORT_TABLE, entries[1].panels, 12, 4);

// The fixed part only; the gauge pointers come after it and are covered by the two checks below
// the fields.
RECORD(LINKAGE_HEAD, 24);
FIELD(LINKAGE_HEAD, module_id, 0, 4);
FIELD(LINKAGE_HEAD, start, 4, 4);
FIELD(LINKAGE_HEAD, end, 8, 4);
FIELD(LINKAGE_HEAD, flags, 12, 4);
FIELD(LINKAGE_HEAD, priority, 16, 4);
FIELD(LINKAGE_HEAD, version, 20, 4);
// The table must begin where the head ends, with no padding between them, since a reader finds the
// first gauge pointer at this offset.
static_assert(LINKAGE_TABLE_OFFSET == 24);
// 54 slots for 53 gauges: the one over leaves room for the zero word at which gau_dump stops
// reading the table. In all 24 + 216 = 240 bytes.
static_assert(sizeof(MODULE_LINKAGE<53>) == 24 + 4 * 54);

// A table of functions, of which only the listed entries are checked, and not the full size. The
// numbers skip places, as from 116 to 124, so the slots between must stay in the declaration.
// Dropping one would make each later call go through a neighbouring pointer.
FIELD(PANELS, element_list_query, 96, 4);
FIELD(PANELS, element_list_install, 100, 4);
FIELD(PANELS, element_list_initialize, 104, 4);
FIELD(PANELS, element_list_update, 108, 4);
FIELD(PANELS, element_list_generate, 112, 4);
FIELD(PANELS, element_list_plot, 116, 4);
FIELD(PANELS, element_list_kill, 124, 4);
FIELD(PANELS, trigger_key_event, 144, 4);
FIELD(PANELS, initialize_var_by_name, 156, 4);
FIELD(PANELS, lookup_var, 160, 4);
#endif
