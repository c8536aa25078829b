# Builder, Athlone: fortnight labour grid, two weeks side by side on one Excel sheet
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Labour fortnight 01-12 June.xlsx"
DAYS = ["Mon 1", "Tue 2", "Wed 3", "Thu 4", "Fri 5", "Mon 8", "Tue 9", "Wed 10", "Thu 11", "Fri 12"]
ROWS = [
    ("Joe K.", "BH Moate Moate Glasson Glasson Moate Moate Glasson Glasson Moate", ""),
    ("Martin D.", "BH Moate Moate Moate Moate Moate \" \" \" \"", ""),
    ("Shane E.", "BH Moate Moate Moate Moate Moate Moate Moate Moate A/L", ""),
    ("Ger F.", "BH Unit_3 Unit_3 Unit_3 Unit_3 Unit_3 \" \" \" \"", ""),
    ("Tom K.", "BH Unit_3 Unit_3 Unit_3 Unit_3 Unit_3 Unit_3 Unit_3 Unit_3 Unit_3", ""),
    ("Luke B. (app)", "BH Moate Moate Safe_Pass Moate Moate Moate Moate Moate Moate", "Safe Pass course Athlone"),
    ("Paddy W. (digger)", "BH Glasson Glasson Glasson Moate Glasson Glasson Glasson Glasson Glasson", ""),
    ("Dariusz N.", "BH Glasson Glasson Glasson Glasson Glasson Glasson Glasson Glasson Glasson", "Dariusz - A/L Fri 19th (approved)"),
    ("Brendan C.", "BH Glasson Glasson Glasson Glasson Glasson Glasson Glasson Glasson Glasson", ""),
    ("Mairéad H. (admin/safety)", "BH Office Moate_am_/_Glasson_pm Office Unit_3 Office Office Office Office Office", ""),
    ("Midland Roofing (sub)", ". . . Moate Moate Moate Moate . . .", ""),
    ("Kilbeggan Electrical (sub)", ". Unit_3 Unit_3 . . . . Unit_3 Unit_3 Unit_3", ""),
]
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = Workbook()
ws = wb.active
ws.title = "Labour"
ws["A1"] = "KENNY BUILDING CONTRACTORS - LABOUR FORTNIGHT"
ws["A1"].font = Font(bold=True, size=13)
ws.cell(row=3, column=2, value="WEEK 1 - w/c 01/06/2026")
ws.merge_cells(start_row=3, start_column=2, end_row=3, end_column=6)
ws.cell(row=3, column=7, value="WEEK 2 - w/c 08/06/2026")
ws.merge_cells(start_row=3, start_column=7, end_row=3, end_column=11)
for c in (2, 7):
    ws.cell(row=3, column=c).font = Font(bold=True)
    ws.cell(row=3, column=c).alignment = Alignment(horizontal="center")
ws.cell(row=4, column=1, value="Name").font = Font(bold=True)
for i, d in enumerate(DAYS, 2):
    c = ws.cell(row=4, column=i, value=d)
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center")
    c.border = box
ws.cell(row=4, column=12, value="Notes").font = Font(bold=True)
r = 5
for name, cells, note in ROWS:
    ws.cell(row=r, column=1, value=name).border = box
    for i, v in enumerate(cells.split(), 2):
        v = None if v == "." else v.replace("_", " ")
        c = ws.cell(row=r, column=i, value=v)
        c.border = box
        c.alignment = Alignment(horizontal="center")
        if v == "BH":
            c.fill = PatternFill("solid", fgColor="BFBFBF")
        elif v in ("A/L", "Safe Pass"):
            c.fill = PatternFill("solid", fgColor="FFFF00")
    ws.cell(row=r, column=12, value=note or None)
    r += 1
r += 1
for line in ["BH = June Bank Holiday (Mon 1st)",
             "Unit 3 = Athlone Retail Park Unit 3 fit-out.  Moate = 6 houses Ph 2.  Glasson = hotel extension.",
             "\" = same as day before"]:
    ws.cell(row=r, column=1, value=line)
    r += 1
ws.column_dimensions["A"].width = 26
for i in range(10):
    ws.column_dimensions[chr(66 + i)].width = 13
ws.column_dimensions["E"].width = 22
ws.column_dimensions["I"].width = 20
ws.column_dimensions["L"].width = 34
wb.properties.created = datetime.datetime(2026, 5, 28, 17, 0)
wb.properties.modified = datetime.datetime(2026, 5, 29, 12, 15)
wb.save(OUT)
