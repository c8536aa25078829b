# Capital Valley Plumbing - weekly board, days down and plumbers across, Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Wk 27"
orange = PatternFill("solid", fgColor="FFF4B183")
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
ws["A1"] = "CAPITAL VALLEY PLUMBING"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "WEEK 27  -  6/30 thru 7/4"
ws["A2"].font = Font(bold=True, size=12)
names = ["RICK", "DOM", "SAL", "PETE", "MO", "TY", "ANDRE", "KENJI", "VIC", "UNASSIGNED"]
ws.append([])
ws.append([""] + names)
ws.append(["Van", "V1", "V1", "V2", "V3", "V3", "V4", "V5", "V6", "shop", ""])
OPV, RAN = "Oak Park Villas B3", "Rancho Cordova FS"
grid = [
    ("Mon 6/30", [OPV + " - rough", OPV, OPV, RAN + " - tie-in", RAN, "SVC calls", "SVC calls", "Ortiz - tankless (Elk Grove)", "Shop / fab", ""]),
    ("Tue 7/1", [OPV, OPV, OPV + " / " + RAN, RAN, RAN, "SVC calls", "SVC calls", "Ortiz tankless 8-12 / Nguyen WH 1-4", "Shop / fab", ""]),
    ("Wed 7/2", [OPV, OPV, OPV, RAN, "VAC", "", "SVC calls", "Ortiz - tankless", "Shop / fab", ""]),
    ("Thu 7/3", [OPV, OPV + " (in by 10, dr appt)", OPV, RAN, "VAC", "SVC calls", "SVC calls", "Ortiz punch", "Shop / fab", "Delgado - sewer camera (AM)"]),
]
for label, cells in grid:
    ws.append([label] + cells)
r = ws.max_row + 1
ws.append(["Fri 7/4", "HOLIDAY - 4TH OF JULY - SHOP CLOSED"])
ws.merge_cells(start_row=r, start_column=2, end_row=r, end_column=11)
ws.cell(r, 2).alignment = Alignment(horizontal="center")
ws.cell(r, 2).font = Font(bold=True, color="FFC00000")
for row in ws.iter_rows(min_row=4, max_row=r, max_col=11):
    for c in row:
        c.border = box
        c.alignment = Alignment(wrap_text=True, vertical="top", horizontal=c.alignment.horizontal)
for c in ws[4]:
    c.font = Font(bold=True)
for c in ws[5]:
    c.font = Font(italic=True, size=9, color="FF7F7F7F")
# PTO / vacation shown in orange
ws["F8"].fill = orange
ws["F9"].fill = orange
ws["I9"].fill = orange
ws.append([])
ws.append(["KEY:", "orange = PTO / vacation"])
ws.cell(ws.max_row, 2).fill = orange
ws.append(["", "Thu 7/3 shop closes at 12:00 - half day"])
ws.append(["", "SVC = service calls from the dispatch screen"])
ws.append([])
ws.append(["PHONES"])
for line in ["Rick Alvarado 916-555-0140", "Dominic Ferro 916-555-0141", "Sal Moreno 916-555-0142", "Pete Lindahl 916-555-0143",
             "Mo Haddad 916-555-0144", "Ty Brooks 916-555-0145", "Andre Simmons 916-555-0146", "Kenji Mori 916-555-0147",
             "Vic Petrosyan 916-555-0148"]:
    ws.append([line])
ws.column_dimensions["A"].width = 26
for i in range(2, 12):
    ws.column_dimensions[openpyxl.utils.get_column_letter(i)].width = 19
wb.save("WEEK 27 BOARD.xlsx")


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
_pin("WEEK 27 BOARD.xlsx", "2025-06-27T22:10:00Z")
