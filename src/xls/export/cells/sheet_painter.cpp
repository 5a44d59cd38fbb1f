/*
 * Puts values, looks, borders and fills into the cells of the sheet. Changes of format go through
 * edit, which visits each cell of a range, while show and leave_empty also deal with the content
 * of the first cell. Several objects may be shown in one cell: the first sets the look, and later
 * ones add their text to it. Calls therefore depend on order, with shades before cells and ruled
 * lines after them.
 */
#include "xls/export/cells/sheet_painter.h"

#include "platform/value/display_format.h"
#include "platform/value/gbk.h"

namespace ledgerbox::xls {
namespace {

constexpr int no_line = 0, thin_line = 1;
constexpr int usual_font_size = 9;

// The workbook keeps red in the low byte. An expression may also give one of its system colours, or its
// own value for no colour.
int workbook_color(Color color) {
    if (color < 0) return n_dwr_colors::transparent;
    if (color > 0xFFFFFF) return n_dwr_colors::of_to_rgb(color);
    // Swaps the outer bytes and keeps the middle one: 0x112233 becomes 0x332211.
    return (color & 0xFF) << 16 | (color & 0xFF00) | color >> 16;
}

// A black background would hide the text, and is taken to mean none.
bool is_fill(Color color) {
    // The test comes after the conversion, so a system colour that turns out black counts as no
    // fill too.
    const int rgb = workbook_color(color);
    return rgb != n_dwr_colors::transparent && rgb != 0x000000;
}

TypeLetter type_letter(Type type) {
    switch (type) {
        case Type::Date: return TypeLetter::D;
        case Type::Time: return TypeLetter::T;
        case Type::Moment: return TypeLetter::DT;
        default: return TypeLetter::S;
    }
}

// Before another object's text joins it.
void spell_out_number(n_xls_cell& cell) {
    // A cell that is not blank but has no text holds a number. It is written out in plain
    // decimals, 12.5 as "12.5", since appending to the empty text would lose it.
    if (cell.value_text.isEmpty() && !cell.is_blank())
        cell.value_text = QString::number(cell.value_number, 'f', QLocale::FloatingPointShortest);
}

void frame_sides(n_xls_format& format, const CellRange& cells, int row, int col) {
    if (col == cells.startcol) format.border_left = thin_line;
    if (col == cells.endcol) format.border_right = thin_line;
    if (row == cells.startrow) format.border_top = thin_line;
    if (row == cells.endrow) format.border_bottom = thin_line;
}

// The pair holds references, so assigning a style and a colour to it changes both fields of the
// format at once.
std::pair<int&, int&> style_and_color(n_xls_format& format, Side side) {
    switch (side) {
        case Side::Left: return {format.border_left, format.border_left_color};
        case Side::Right: return {format.border_right, format.border_right_color};
        case Side::Top: return {format.border_top, format.border_top_color};
        case Side::Bottom: break;
    }
    return {format.border_bottom, format.border_bottom_color};
}

}  // namespace

void SheetPainter::edit(const CellRange& cells, auto change) {
    for (int row = cells.startrow; row <= cells.endrow; ++row)
        for (int col = cells.startcol; col <= cells.endcol; ++col)
            worksheet_.of_get_cell(row, col)->cell_format.edit(
                [&](n_xls_format& format) { change(format, row, col); });
}

void SheetPainter::show(const CellPlan& plan, const CellRange& cells, int row, const Value& value) {
    n_xls_cell& cell = *worksheet_.of_get_cell(cells.startrow, cells.startcol);
    // This must be read before anything is written below, or the first object would no longer be
    // known as the first and its look would not be set.
    const bool is_first = cell.is_blank();
    const bool joined = !is_first || plan.joined_width;
    const QString number_format =
        number_formats_.of_translate_format(plan.format.at(row), value, plan.declared_type);

    // The first object to leave a text in a cell decides how the cell looks.
    edit(cells, [&](n_xls_format& format, int sheet_row, int col) {
        if (plan.boxed) frame_sides(format, cells, sheet_row, col);
        if (is_first) set_look(format, plan, row);
        format.text_wrap = cells.endrow > cells.startrow;
        // A joined cell holds finished text from several objects, so the format of any one of them
        // cannot apply to the whole.
        format.num_format = joined ? QStringLiteral("General") : number_format;
    });

    // Most cells are figures, and a text for each would only have to be read back.
    if (value.is_numeric() && !joined) {
        cell.value_number = value.number().to_double();
        return;
    }
    spell_out_number(cell);
    cell.type_letter = joined ? TypeLetter::S : type_letter(value.type());
    // A joined date or time is formatted here, because the cell's own format no longer does it.
    const QString text = joined && value.is_temporal() ? formatted(value, number_format) : value.text();
    // An empty text that stands alone stays empty, and a date that stands alone gets no blanks
    // around it. The font used for measuring is the one that set_look has just put into the cell.
    const bool takes_blanks = joined || (cell.type_letter == TypeLetter::S && !text.isEmpty());
    cell.value_text += takes_blanks ? spaced(text, plan, *cell.cell_format) : text;
}

void SheetPainter::leave_empty(const CellPlan& plan, const CellRange& cells, int row) {
    if (plan.boxed)
        edit(cells, [&](n_xls_format& format, int sheet_row, int col) {
            frame_sides(format, cells, sheet_row, col);
        });
    n_xls_cell& cell = *worksheet_.of_get_cell(cells.startrow, cells.startcol);
    // Another object has already left its content here, and its number format must stay.
    if (!cell.is_blank()) return;
    cell.cell_format.edit([&](n_xls_format& format) {
        format.num_format = number_formats_.of_translate_format(plan.format.at(row), {}, plan.declared_type);
    });
}

void SheetPainter::merge(const CellRange& cells) {
    worksheet_.of_merge_cells(cells.startrow, cells.startcol, cells.endrow, cells.endcol);
}

void SheetPainter::shade(const CellRange& cells, Color color) {
    // Returning early leaves a fill from an earlier call in place.
    if (!is_fill(color)) return;
    edit(cells,
         [index = palette_index(color)](n_xls_format& format, int, int) { format.of_set_bg_color(index); });
}

void SheetPainter::rule(const CellRange& cells, const BorderPlan& border) {
    const std::pair line(border.style, palette_index(border.color));
    edit(cells, [&](n_xls_format& format, int, int) { style_and_color(format, border.side) = line; });
}

void SheetPainter::draw_grid(const CellRange& cells) {
    edit(cells, [](n_xls_format& format, int, int) { format.of_set_border(thin_line); });
}

void SheetPainter::open_block(const CellRange& cells) {
    edit(cells, [&](n_xls_format& format, int row, int) {
        // In a block of rows 4 to 6, row 4 loses its bottom line, row 5 both lines and row 6 its
        // top line. The outline and the lines between columns stay, and a block of one row does
        // not change.
        if (row > cells.startrow) format.border_top = no_line;
        if (row < cells.endrow) format.border_bottom = no_line;
    });
}

void SheetPainter::set_look(n_xls_format& format, const CellPlan& plan, int row) {
    constexpr int left = 1, centre = 2, right = 3, middle = 1;
    // The sign of a size is dropped, so -12 gives 12, and 0 falls back to the usual size.
    const int size = std::abs(plan.size.at(row));
    const Alignment alignment = plan.alignment.at(row);
    format.font_name = plan.face.at(row);
    format.font_size = size > 0 ? size : usual_font_size;
    format.font_weight = plan.weight.at(row);
    format.font_italic = plan.italic.at(row);
    format.font_color = palette_index(plan.color.at(row));
    format.h_align = alignment == Alignment::Right ? right : alignment == Alignment::Centre ? centre : left;
    format.v_align = middle;
    // Without a fill of its own the object keeps the band's shade, which was painted before it.
    if (const Color background = plan.background.at(row); is_fill(background))
        format.of_set_bg_color(palette_index(background));
}

QString SheetPainter::spaced(QString text, const CellPlan& plan, const Font& font) {
    // Space before the text takes precedence over filling up behind it. For the latter, the blanks
    // that fill the width are cut by the bytes of the text: with 10 blanks, two Chinese characters
    // use up 4 and 6 are added. A text of 10 bytes or more gets none.
    if (plan.objspace > 0) return measurer_.of_text_width(plan.objspace, font) + text;
    // A Chinese character is two bytes, and about two blanks wide.
    if (plan.joined_width) text += measurer_.of_text_width(*plan.joined_width, font).mid(to_gbk(text).size());
    return text;
}

int SheetPainter::palette_index(Color color) { return colors_.of_get_palette_index(workbook_color(color)); }

}  // namespace ledgerbox::xls
