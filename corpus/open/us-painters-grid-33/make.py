# Liberty Bell Painting - weekly painter grid, new tab each week (this week and last week kept), Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

def sheet(ws, title, hdr, rows, notes, strikes=()):
    ws["A1"] = "LIBERTY BELL PAINTING CO."
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = title
    ws["A2"].font = Font(bold=True)
    ws.append([])
    ws.append(["Painter"] + hdr)
    for c in ws[4]:
        c.font = Font(bold=True); c.fill = PatternFill("solid", fgColor="FFE2EFDA"); c.border = box
    for r in rows:
        ws.append(list(r))
        for c in ws[ws.max_row]:
            c.border = box
            c.alignment = Alignment(wrap_text=True, vertical="top")
    for (r, c) in strikes:
        ws.cell(r, c).font = Font(strike=True, color="FF808080")
    ws.append([])
    for n in notes:
        ws.append([n])
    ws.column_dimensions["A"].width = 16
    for col in "BCDEFG":
        ws.column_dimensions[col].width = 24

wb = openpyxl.Workbook()
old = wb.active
old.title = "Wk 12-21"
sheet(old, "W/E 12/25/26", ["Mon 12/21", "Tue 12/22", "Wed 12/23", "Thu 12/24", "Fri 12/25"], [
    ("Sean Kelly", "Fishtown Lofts", '"', '"', "Fishtown - done 12", "XMAS"),
    ("Maria DiNardo", "Feldman 12B", '"', '"', "off", "XMAS"),
    ("Tony Pham", "Main Line Dental", '"', '"', "Main Line - done 12", "XMAS"),
    ("Kevin Brooks", "Fishtown Lofts", '"', '"', "Fishtown - done 12", "XMAS"),
    ("Luz Ortiz", "Main Line Dental", '"', '"', "off", "XMAS"),
    ("Steve Yoder", "Shop", '"', "Fishtown Lofts", "Fishtown - done 12", "XMAS"),
    ("Dom Russo", "Fishtown Lofts", '"', '"', "Fishtown - done 12", "XMAS"),
], ["Merry Christmas all"])

ws = wb.create_sheet("Wk 12-28")
sheet(ws, "W/E 1/1/27", ["Mon 12/28", "Tue 12/29", "Wed 12/30", "Thu 12/31", "Fri 1/1 NEW YEAR'S DAY"], [
    ("Sean Kelly", "Fishtown Lofts - common halls", '"', '"', '"', ""),
    ("Maria DiNardo", "Fishtown Lofts - common halls", '"', '"', "PTO", ""),
    ("Tony Pham", "Main Line Dental - suites 1-3", '"', '"', "VAC", ""),
    ("Kevin Brooks", "Fishtown Lofts - common halls", "Feldman 12B", "Feldman 12B (Rittenhouse)", '"', ""),
    ("Luz Ortiz", "Main Line Dental - suites 1-3", '"', "Main Line AM / Fishtown PM", "VAC", ""),
    ("Steve Yoder", "Shop - spray doors", '"', "Fishtown Lofts - common halls", '"', ""),
    ("Dom Russo", "Fishtown Lofts - common halls", "Fishtown / Main Line Dental", "Fishtown Lofts - common halls", '"', ""),
    ("NEW GUY", "", "w/ Luz", "w/ Tony", "Main Line Dental", ""),
], ['"  = same as day before', "Thu 12/31 - done at 12:00.  Fri 1/1 - closed, Happy New Year",
    "Feldman 12B pushed to Wed (owner not back from Florida)"], strikes=[(8, 3)])
wb.active = 1
wb.save("Painter Schedule DEC-JAN.xlsx")


# --- pin zip timestamps and document dates so every run writes the same bytes ---
def _pin(path, stamp):
    import zipfile, re
    with zipfile.ZipFile(path) as z:
        items = [(i.filename, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in items:
            if name == "docProps/core.xml":
                data = re.sub(rb"(<dcterms:(?:created|modified)[^>]*>)[^<]*", lambda m: m.group(1) + stamp.encode(), data)
            zi = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
_pin("Painter Schedule DEC-JAN.xlsx", "2026-12-23T20:00:00Z")
