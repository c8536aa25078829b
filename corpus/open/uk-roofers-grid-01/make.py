# Hallam Roofing - weekly labour sheet, kept in Excel by the office
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Labour w-c 14-04-25.xlsx"
YELLOW = PatternFill("solid", fgColor="FFFF00")
PINK = PatternFill("solid", fgColor="F4B6B6")
GREY = PatternFill("solid", fgColor="D9D9D9")
BLUE = PatternFill("solid", fgColor="BDD7EE")
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

HEAD = ["Name", "Mon 14th", "Tue 15th", "Wed 16th", "Thu 17th", "Fri 18th", "Sat 19th", "Van"]
ROWS = [
    ("Gary Pearson", ["Crookes", "Crookes", "Crookes", "Crookes", None, "O/T Crookes"], "Van 1"),
    ("Lee W", ["Crookes", "Crookes", "Crookes AM / Totley PM", "Crookes", None, None], "Van 1"),
    ("Dean Hollis", ["Ecclesall Rd", "Ecclesall Rd", "Ecclesall Rd", "Ecclesall Rd", None, None], "Van 2"),
    ("Tom Hollis", ['"', '"', "A/L", "A/L", None, None], "Van 2"),
    ("Kieran", ["Hillsborough", "Hillsborough", "Hillsborough", "Hillsborough / Ecclesall Rd", None, None], "Van 3"),
    ("Jordan (app)", ["CSCS course", "Crookes", "Crookes", None, None, "O/T Crookes"], "w/ Gary"),
    ("Stevie", ["S", "S", "Totley", "Totley", None, None], "Van 4"),
    ("Phil (sub - leadwork)", ["Hillsborough", "Hillsborough", "Hillsborough", None, None, None], "own"),
    ("Ashley", ["Totley", "Totley", "Yard", "Totley", None, None], "Van 4"),
]
FILL = {"A/L": YELLOW, "S": PINK, "CSCS course": BLUE}

wb = Workbook()
ws = wb.active
ws.title = "Labour"
ws["A1"] = "HALLAM ROOFING LTD - Weekly Labour Sheet"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "w/c 14/04/2025"
ws["A2"].font = Font(bold=True, size=12)
ws["F2"] = "Printed 11/04/2025"
for i, h in enumerate(HEAD, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = GREY
    c.border = box
    c.alignment = Alignment(horizontal="center")
r = 5
for name, days, van in ROWS:
    ws.cell(row=r, column=1, value=name).border = box
    for j, v in enumerate(days):
        c = ws.cell(row=r, column=2 + j, value=v)
        c.border = box
        c.alignment = Alignment(horizontal="center")
        if v in FILL:
            c.fill = FILL[v]
    ws.cell(row=r, column=8, value=van).border = box
    r += 1
last = r - 1
# Good Friday: one merged cell down the Friday column
ws.merge_cells(start_row=5, start_column=6, end_row=last, end_column=6)
c = ws.cell(row=5, column=6, value="GOOD FRIDAY\nBANK HOL")
c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True, text_rotation=90)
c.fill = GREY
c.font = Font(bold=True)
# head count row
ws.cell(row=r, column=1, value="On site").font = Font(italic=True)
counts = [7, 8, 8, 6, None, 2]
for j, n in enumerate(counts):
    if n is not None:
        ws.cell(row=r, column=2 + j, value=n).font = Font(italic=True)
r += 2
ws.cell(row=r, column=1, value="JOBS").font = Font(bold=True)
jobs = [
    "Crookes - 41 Northfield Rd, Crookes - strip & re-tile (Gary running)",
    "Ecclesall Rd - flats 2-16, EPDM flat roof",
    "Hillsborough - St Barnabas church, lead valleys (Phil on lead)",
    "Totley - chimney rebuild + ridge, Baslow Rd",
    "Yard - sort skips / stock take",
]
for t in jobs:
    r += 1
    ws.cell(row=r, column=1, value=t)
r += 2
ws.cell(row=r, column=1, value="KEY").font = Font(bold=True)
for txt, fill in [("A/L = annual leave", YELLOW), ("S = sick", PINK), ("Course / training", BLUE), ("BH = bank holiday", GREY)]:
    r += 1
    k = ws.cell(row=r, column=1, value=txt)
    k.fill = fill
r += 2
ws.cell(row=r, column=1, value="Ashley A/L Thurs 17th - approved by GP")
ws.cell(row=r + 1, column=1, value="Sat = overtime, let Gary know by Thurs")
ws.column_dimensions["A"].width = 24
for col in "BCDEFG":
    ws.column_dimensions[col].width = 16
ws.column_dimensions["D"].width = 24
ws.column_dimensions["E"].width = 28
ws.row_dimensions[5].height = 18
wb.properties.creator = "office"
wb.properties.created = datetime.datetime(2025, 4, 11, 15, 2)
wb.properties.modified = datetime.datetime(2025, 4, 11, 15, 2)
wb.save(OUT)
