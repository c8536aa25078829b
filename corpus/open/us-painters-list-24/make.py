# Cream City Painting - daily assignment log. The office's old macro workbook was re-saved as a plain .xlsx
# (macros gone); the painter and job columns still have drop-down lists fed by a hidden "Lists" sheet.
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill, Alignment
from openpyxl.worksheet.datavalidation import DataValidation

PAINTERS = ["Ted Kowalczyk", "Brianna Schultz", "Marcus Jefferson", "Lupe Ramos", "Derek Olson", "Kayla Mueller",
            "Sam Vang", "Pete Novak", "Jill Becker", "Andre Lewis"]
JOBS = ["Froedtert Clinic - 3rd fl", "Bay View Lofts - units 201-212", "St. Josaphat Parish Hall",
        "Peterson res - Wauwatosa (interior)", "Shop - cabinet doors spray", "Layton Ave Walgreens - ext. touch-up",
        "SICK", "PTO"]
FR, BV, SJ, PE, SH, WG = JOBS[:6]

def d(n):
    return datetime.datetime(2026, 1, n)
rows = []
for n in range(12, 17):
    rows += [(d(n), FR, "Ted Kowalczyk", 8, ""), (d(n), FR, "Brianna Schultz", 8, "")]
    rows += [(d(n), FR, "Andre Lewis", 6 if n == 13 else 8, "dentist 8-10, in after" if n == 13 else "")]
    rows += [(d(n), BV, "Marcus Jefferson", 8, "")]
    rows += [(d(n), BV, "Lupe Ramos", 8, "") if n != 15 else (d(n), "SICK", "Lupe Ramos", 0, "called in")]
    rows += [(d(n), SJ, "Derek Olson", 8, ""), (d(n), SJ, "Pete Novak", 8, "")]
    rows += [(d(n), PE if n <= 13 else BV, "Kayla Mueller", 8, "")]
    rows += [(d(n), PE, "Jill Becker", 8, "")]
    if n <= 14:
        rows += [(d(n), SH, "Sam Vang", 8, "")]
    elif n == 15:
        rows += [(d(n), SH, "Sam Vang", 4, "AM"), (d(n), PE, "Sam Vang", 4, "PM - spray closet doors on site")]
rows += [(d(14), SJ, "Marcus Jefferson", 8, "ceiling - needs 2 on lift")]
rows += [(d(16), "PTO", "Derek Olson", 8, "approved 12/30")]
rows += [(d(16), WG, "UNASSIGNED", 8, "mgr wants it done before Sat")]
rows.sort(key=lambda r: (r[0], JOBS.index(r[1]) if r[1] in JOBS else 99))

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Assignments"
ws["A1"] = "CREAM CITY PAINTING - DAILY ASSIGNMENTS"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "[ New Day ]   [ Print Week ]   (buttons disabled - macros removed)"
ws["A2"].font = Font(italic=True, color="FF808080")
ws.append([])
ws.append(["Date", "Job", "Painter", "Hrs", "Notes"])
for c in ws[4]:
    c.font = Font(bold=True, color="FFFFFFFF"); c.fill = PatternFill("solid", fgColor="FF7030A0")
for r in rows:
    ws.append(list(r))
    ws.cell(ws.max_row, 1).number_format = "ddd m/d/yy"
last = ws.max_row
dv1 = DataValidation(type="list", formula1="=Lists!$A$2:$A$11", allow_blank=True, showErrorMessage=False)
dv2 = DataValidation(type="list", formula1="=Lists!$B$2:$B$9", allow_blank=True, showErrorMessage=False)
ws.add_data_validation(dv1); ws.add_data_validation(dv2)
dv1.add("C5:C300"); dv2.add("B5:B300")
# weekly hours summary the office keeps to the right
ws["H4"] = "WEEK HRS"
ws["H4"].font = Font(bold=True)
tot = {}
for r in rows:
    tot[r[2]] = tot.get(r[2], 0) + (r[3] if r[1] not in ("PTO", "SICK") else 0)
for i, p in enumerate(PAINTERS):
    ws.cell(5 + i, 8, p)
    ws.cell(5 + i, 9, tot.get(p, 0))
ws.cell(5 + len(PAINTERS), 8, "TOTAL").font = Font(bold=True)
ws.cell(5 + len(PAINTERS), 9, sum(tot.get(p, 0) for p in PAINTERS))
ws.column_dimensions["A"].width = 13
ws.column_dimensions["B"].width = 36
ws.column_dimensions["C"].width = 18
ws.column_dimensions["D"].width = 5
ws.column_dimensions["E"].width = 32
ws.column_dimensions["H"].width = 18
ws.freeze_panes = "A5"

ls = wb.create_sheet("Lists")
ls["A1"], ls["B1"] = "Painters", "Jobs"
for i, p in enumerate(PAINTERS):
    ls.cell(2 + i, 1, p)
for i, j in enumerate(JOBS):
    ls.cell(2 + i, 2, j)
ls.sheet_state = "hidden"
wb.save("Daily Assignments - Jan 12.xlsx")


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
_pin("Daily Assignments - Jan 12.xlsx", "2026-01-09T22:45:00Z")
