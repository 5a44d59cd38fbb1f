"""The Python half of read_back.cpp. A reader's complaint is a failure.

describe_xls.py FILE         prints what xlrd finds in a workbook, as JSON
describe_xls.py FILE STREAM  prints the bytes of one stream of a compound file
"""

import io
import json
import struct
import sys

import olefile
import xlrd


def color(book, index):
    rgb = book.colour_map.get(index)
    return "#%02X%02X%02X" % rgb if rgb and index < 64 else ""


def describe_format(book, xf):
    font, border, fill = book.font_list[xf.font_index], xf.border, xf.background
    sides = ("left", "right", "top", "bottom")
    styles = [getattr(border, side + "_line_style") for side in sides]
    return {
        "number_format": book.format_map[xf.format_key].format_str,
        "font_name": font.name,
        "font_size": font.height / 20,
        "weight": font.weight,
        "italic": bool(font.italic),
        "struck_out": bool(font.struck_out),
        "underline": font.underline_type,
        "script": font.escapement,
        "font_color": color(book, font.colour_index),
        "pattern": fill.fill_pattern,
        "fill": color(book, fill.pattern_colour_index) if fill.fill_pattern else "",
        "borders": styles,
        "border_colors": [color(book, getattr(border, side + "_colour_index")) if style else ""
                          for side, style in zip(sides, styles)],
        "h_align": xf.alignment.hor_align,
        "v_align": xf.alignment.vert_align,
        "wrap": bool(xf.alignment.text_wrapped),
        "rotation": xf.alignment.rotation,
        "locked": bool(xf.protection.cell_locked),
        "hidden": bool(xf.protection.formula_hidden),
    }


def read_stream(path, name):
    with olefile.OleFileIO(path, raise_defects=olefile.DEFECT_UNSURE) as file:
        return file.openstream(name).read()


def substreams(path):
    """The (id, data) records of the globals and of each sheet."""
    stream = read_stream(path, "Workbook")
    found, position = [], 0
    while position + 4 <= len(stream):
        record_id, length = struct.unpack_from("<HH", stream, position)
        if length > 8224:
            sys.exit(f"Record {record_id:#x} at {position} has {length} bytes")
        if record_id == 0x0809:
            found.append([])
        found[-1].append((record_id, stream[position + 4:position + 4 + length]))
        position += 4 + length
    return found


def describe_page(records):
    """What xlrd passes over: the page setup and the protection."""
    data = dict(records)

    def fields(record_id, layout):
        return struct.unpack_from(layout, data.get(record_id) or bytes(struct.calcsize(layout)))

    def caption(record_id):
        return xlrd.biffh.unpack_unicode(data[record_id], 0) if data.get(record_id) else ""

    paper, scale, _, _, _, options = fields(0xA1, "<6H")
    return {
        "paper": paper,
        "scale": scale,
        "portrait": bool(options & 2),
        "fit_to_pages": bool(fields(0x81, "<H")[0] & 0x100),
        "margins": [fields(record_id, "<d")[0] for record_id in range(0x26, 0x2A)],
        "header": caption(0x14),
        "footer": caption(0x15),
        "protected": bool(fields(0x12, "<H")[0]),
        "password_hash": fields(0x13, "<H")[0],
    }


def area(first_row, end_row, first_col, end_col):
    if (first_col, end_col) == (0, 256):
        return f"{first_row + 1}:{end_row}"
    if (first_row, end_row) == (0, 65536):
        return f"{xlrd.colname(first_col)}:{xlrd.colname(end_col - 1)}"
    return f"{xlrd.cellname(first_row, first_col)}:{xlrd.cellname(end_row - 1, end_col - 1)}"


def named_areas(book, sheet, name):
    """The areas of a built-in name, which must lie on the name's own sheet."""
    areas = [reference.coords for found in book.name_obj_list if (found.name, found.scope) == (name, sheet.number)
             for reference in found.result.value]
    if any(coords[:2] != (sheet.number, sheet.number + 1) for coords in areas):
        sys.exit(f"{name} of {sheet.name} refers to another sheet")
    return ",".join(area(*coords[2:]) for coords in areas)


def describe_sheet(book, sheet, records):
    return {
        "name": sheet.name,
        "cells": [[value for cell in sheet.row(row) for value in (cell.ctype, cell.value, cell.xf_index)]
                  for row in range(sheet.nrows)],
        "merges": [area(*merged) for merged in sheet.merged_cells],
        "columns": [[col + 1, info.width / 256, bool(info.hidden), info.xf_index]
                    for col, info in sheet.colinfo_map.items()],
        "rows": [[row + 1, info.height / 20, bool(info.hidden), info.xf_index if info.has_default_xf_index else 15]
                 for row, info in sheet.rowinfo_map.items()],
        "frozen_rows": sheet.horz_split_pos if sheet.panes_are_frozen else 0,
        "frozen_columns": sheet.vert_split_pos if sheet.panes_are_frozen else 0,
        "selected": bool(sheet.sheet_selected),
        "gridlines": bool(sheet.show_grid_lines),
        "zoom": sheet.scl_mag_factor or 100,
        "row_breaks": [entry[0] for entry in sheet.horizontal_page_breaks],
        "column_breaks": [entry[0] for entry in sheet.vertical_page_breaks],
        "print_area": named_areas(book, sheet, "Print_Area"),
        "print_titles": named_areas(book, sheet, "Print_Titles"),
        **describe_page(records),
    }


def describe_book(path):
    log = io.StringIO()
    book = xlrd.open_workbook(path, formatting_info=True, ragged_rows=True, logfile=log)
    if log.getvalue():
        sys.exit(log.getvalue())
    sys.stdout.write(json.dumps({
        "formats": [describe_format(book, xf) for xf in book.xf_list],
        "sheets": [describe_sheet(book, sheet, records) for sheet, records in zip(book.sheets(), substreams(path)[1:])],
    }))


if __name__ == "__main__":
    if len(sys.argv) == 3:
        sys.stdout.buffer.write(read_stream(*sys.argv[1:]))
    else:
        describe_book(sys.argv[1])
