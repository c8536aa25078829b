# Buckeye Builders - weekly field schedule, kept in Excel by the office manager.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Field Sched"

bold = Font(bold=True)
grey = PatternFill("solid", fgColor="FFD9D9D9")
thin = Side(style="thin", color="FF999999")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

ws["A1"] = "BUCKEYE BUILDERS LLC"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Field Schedule - Week of 3/10/25"
ws["A2"].font = Font(bold=True, size=12)
ws["F2"] = "printed 3/7/25 2:41 PM"
ws["F2"].font = Font(italic=True, size=8)

hdr = ["Name", "Mon 3/10", "Tue 3/11", "Wed 3/12", "Thu 3/13", "Fri 3/14", "Sat 3/15", "Notes"]
ws.append([])
ws.append(hdr)
for c in ws[4]:
    c.font = bold; c.fill = grey; c.border = box

rows = [
    ("SUPERS",),
    ("Rick Tanner", "Kessler Addn", '"', '"', "Grandview TI", "Grandview TI", "", "cell 614-555-0142"),
    ("Dan Whitcomb", "Hilliard Dental", '"', '"', '"', "PTO", "", ""),
    ("CARPENTERS",),
    ("Jose Ramirez", "Kessler Addn", '"', '"', '"', '"', "Kessler (OT)", ""),
    ("Tyler Banks", "Grandview TI", '"', '"', "Hilliard Dental", "", "", ""),
    ("Matt O'Neil", "Hilliard Dental", "Kessler Addn", '"', '"', '"', "", "Matt - PTO Fri (approved)"),
    ("Chris Yoder", "Grandview TI", '"', "Dr appt 8-10 then Grandview", "Grandview TI", '"', "", ""),
    ("LABORERS",),
    ("Marcus Hill", "Kessler Addn", '"', '"', '"', '"', "", ""),
    ("Eddie Kowalski", "Hilliard Dental", '"', '"', "SICK", "Hilliard Dental", "", ""),
    ("Nate Pruitt", "Kessler Addn", '"', "Grandview TI & Kessler", "Kessler Addn", '"', "", ""),
    ("Luis Ortega", "Grandview TI", '"', '"', "VAC", "VAC", "", ""),
    ("Sam Greer", "Kessler Addn", "Shop", "Kessler Addn", '"', '"', "", "picking up lumber order Tue"),
    ("SUBS",),
    ("Ace Drywall (sub)", "", "", "Grandview TI", '"', '"', "", "2 guys"),
    ("Miller Electric (sub)", "", "Kessler Addn", "", "Kessler Addn", "", "", "rough-in inspection Thu"),
]
for r in rows:
    ws.append(list(r))
    rr = ws.max_row
    if len(r) == 1:
        ws.cell(rr, 1).font = bold
        ws.cell(rr, 1).fill = PatternFill("solid", fgColor="FFFFF2CC")
    else:
        for c in range(1, 9):
            ws.cell(rr, c).border = box

ws.append([])
# head count the office keeps by hand
ws.append(["Total on site", 11, 11, 12, 11, 10, 1, ""])
ws.cell(ws.max_row, 1).font = bold
ws.append([])
ws.append(["Jobs:  Kessler Addn = 4410 Dublin Rd (Kessler residence addition)   |   Grandview TI = 1250 Grandview Ave suite 200   |   Hilliard Dental = Hilliard Family Dental, 3880 Main St"])
ws.append(["Dumpster swap at Kessler Tue AM.  Sat OT at Kessler is Jose only."])

ws.column_dimensions["A"].width = 22
for col in "BCDEFG":
    ws.column_dimensions[col].width = 16
ws.column_dimensions["H"].width = 30
ws.page_setup.orientation = "landscape"
wb.save("Field Schedule wk of 3-10-25.xlsx")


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
_pin("Field Schedule wk of 3-10-25.xlsx", "2025-03-07T19:41:00Z")
