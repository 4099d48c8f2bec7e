# Prints what a saved workbook holds, one fact a line, for the read-back tests.
import sys
import openpyxl

wb = openpyxl.load_workbook(sys.argv[1])
print("active", wb.active.title)
for ws in wb.worksheets:
    print("sheet", ws.title)
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print("cell", c.coordinate, type(c.value).__name__, c.value)
                if c.number_format != "General":
                    print("numfmt", c.coordinate, c.number_format)
            f = c.font
            if c.value is not None or c.border.left.style:
                print("look", c.coordinate, f.name, f.sz, bool(f.b), bool(f.i), bool(c.alignment.wrap_text),
                      c.alignment.horizontal, c.alignment.vertical,
                      c.border.left.style, c.border.top.style, c.border.right.style, c.border.bottom.style)
    for m in sorted(str(r) for r in ws.merged_cells.ranges):
        print("merge", m)
    for k, d in sorted(ws.column_dimensions.items()):
        if d.width or d.hidden:
            print("width", k, int(d.width), bool(d.hidden))
        if d.has_style:
            print("columnlook", k, d.font.name, d.font.sz, bool(d.font.b), d.alignment.horizontal)
    for k, d in sorted(ws.row_dimensions.items()):
        if d.ht is not None:
            print("height", k, d.ht, bool(d.hidden))
        elif d.hidden:
            print("hidden", k)
        if d.has_style:
            print("rowlook", k, d.font.name, d.font.sz, bool(d.font.b), d.alignment.horizontal)
    ps = ws.page_setup
    print("page", ps.orientation, ps.paperSize)
    pr = ws.sheet_properties.pageSetUpPr
    print("fit", bool(pr and pr.fitToPage), ps.fitToWidth, ps.fitToHeight)
    m = ws.page_margins
    print("margins", round(m.top * 72), round(m.bottom * 72), round(m.header * 72), round(m.footer * 72))
    print("titles", ws.print_title_rows, ws.print_title_cols)
    print("footer", ws.oddFooter.left.text, "|", ws.oddFooter.center.text, "|", ws.oddFooter.right.text)
    print("footersize", ws.oddFooter.center.size, ws.oddFooter.right.size)
    print("centred", ws.print_options.horizontalCentered)
