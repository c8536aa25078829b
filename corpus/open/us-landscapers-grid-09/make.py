# Queen City Lawn & Landscape - weekly crew sheet in Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "This Week"
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
green = PatternFill("solid", fgColor="FFC6E0B4")
ws["A1"] = "QUEEN CITY LAWN & LANDSCAPE - CREW SHEET"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Week of 4/14"
ws["A2"].font = Font(bold=True, size=12)
ws.append([])
ws.append(["", "Mon 4/14", "Tue 4/15", "Wed 4/16", "Thu 4/17", "Fri 4/18", "Sat 4/19"])
for c in ws[4]:
    c.font = Font(bold=True); c.border = box
rows = [
    ("MOW CREW A",),
    ("  Truck 12 + Trl 3", "T12", "T12", "", "T12", "T12", ""),
    ("Esteban Cruz (lead)", "Rt A - Ballantyne HOAs", "Rt B - SouthPark comm.", "", "Rt C - Matthews res. (from Wed)", "Rt E - Steele Creek", ""),
    ("Jamal Wright", '"', '"', "", '"', '"', ""),
    ("Hector Diaz", '"', '"', "", '"', '"', ""),
    ("MOW CREW B",),
    ("  Truck 9 + Trl 1", "T9", "T9", "", "T9", "T9", "T9"),
    ("Tommy Greer (lead)", "Rt D - University area", "Rt F - Mint Hill", "", "Rt H - Huntersville", "Rt D - University area", "Rt G - Pineville (Wed make-up)"),
    ("Oscar Paz", '"', '"', "", '"', '"', '"'),
    ("Kevin Lam", '"', '"', "", "", '"', '"'),
    ("INSTALL CREW",),
    ("  F-550 dump + skid steer", "F550 / Bobcat", "F550 / Bobcat", "", "F550 / Bobcat", "F550", ""),
    ("Wade Tillman (lead)", "Hadley res - patio + plantings (Myers Park)", "Hadley res", "", "Hadley res", "Carmel Commons entrance beds", ""),
    ("Marco Ruiz", "same", "same", "", "same", "same", ""),
    ("Jesse Poole", "same", "same", "", "VAC", "VAC", ""),
    ("Luis Mejia", "same", "same", "", "same", "same", ""),
    ("IRRIGATION",),
    ("Greg Hollis", "Irrig startups (see list)", "Providence Day School - irrig repair", "", "Irrig startups", "Irrig startups", ""),
    ("Danny Ortiz", "w/ Greg", "w/ Greg", "", "w/ Greg", "Carmel Commons / irrig startups", ""),
    ("SPRAY",),
    ("Cal Whitaker", "Spray - Rt A props", "Spray - Rt B props", "", "Spray - Rt C props", "CEU class - pesticide license (Raleigh)", ""),
    ("OFFICE",),
    ("Ray Boone", "Office / estimates", "Estimates AM / Hadley walk-thru PM", "", "Office / estimates", "Office / estimates", ""),
    ("OPEN",),
    ("NEED 2 (temp labor)", "", "", "", "Arboretum Shopping Ctr - mulch", "", ""),
]
first = ws.max_row + 1
for r in rows:
    ws.append(list(r))
    rr = ws.max_row
    if len(r) == 1:
        ws.cell(rr, 1).font = Font(bold=True)
        for c in range(1, 8):
            ws.cell(rr, c).fill = green
    else:
        for c in range(1, 8):
            ws.cell(rr, c).border = box
            ws.cell(rr, c).alignment = Alignment(wrap_text=True, vertical="top")
        if r[0].startswith("  "):
            for c in range(1, 8):
                ws.cell(rr, c).font = Font(italic=True, color="FF7F7F7F", size=9)
last = ws.max_row
ws.merge_cells(start_row=first, start_column=4, end_row=last, end_column=4)
ws.cell(first, 4, "RAINED OUT\n\nall crews off\nWed routes move to Thu / Sat")
ws.cell(first, 4).alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
ws.cell(first, 4).font = Font(bold=True, color="FFC00000", size=14)
ws.cell(first, 4).fill = PatternFill("solid", fgColor="FFF2F2F2")
ws.append([])
ws.append(['"  or  same  = same as crew lead'])
ws.append(["Sat only Crew B (make-up). Startup list on clipboard in shop - Greg has copy."])
ws.append(["Ray cell 704-555-0177 / shop 704-555-0100"])
ws.column_dimensions["A"].width = 24
for col in "BCDEFG":
    ws.column_dimensions[col].width = 26
wb.save("crew sheet wk 4-14.xlsx")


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
_pin("crew sheet wk 4-14.xlsx", "2025-04-13T23:02:00Z")
