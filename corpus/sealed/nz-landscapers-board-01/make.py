#!/usr/bin/python3
# Bayview Landscapes, Hawke's Bay: two-week job board (Excel), jobs down, weekday row over date row.
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

COLS = [("Mon", "20/10"), ("Tue", "21/10"), ("Wed", "22/10"), ("Thu", "23/10"), ("Fri", "24/10"),
        ("Mon", "27/10"), ("Tue", "28/10"), ("Wed", "29/10"), ("Thu", "30/10"), ("Fri", "31/10")]
HOL = {4: "HB ANNIVERSARY DAY", 5: "LABOUR DAY"}
ROWS = [
 ("Havelock North - Te Mata Rd garden", ["Hone, Ruby, Ari", "Hone, Ruby, Ari", "Hone, Ari", "Hone, Ari", None, None, "Hone, Ruby", "Hone, Ruby", "Hone, Ruby, Ari", "Hone, Ruby, Ari"]),
 ("Napier Hill - retaining & steps", ["Kaleb, Tom W.", "Kaleb, Tom W.", "ON HOLD - consent", "ON HOLD - consent", None, None, "Kaleb, Tom W., Jess", "Kaleb, Tom W., Jess", "Kaleb, Tom", "Kaleb, Tom W."]),
 ("HDC - Cornwall Park planting", ["Sina, Nick, Jess", "Sina, Nick, Jess, Ruby", "Sina, Nick, Jess, Ruby, Kaleb, Tom W.", "Sina, Nick, Jess, Ruby, Kaleb, Tom W.", None, None, "Nick", None, "done", None]),
 ("Taradale - new lawn Lot 4", [None, None, None, None, None, None, "Sina, Ari + Bay Irrigation (sub)", "Ari", "Nick, Jess, Sina", "Nick, Jess"]),
 ("Frimley - hedge trim (contract)", [None, None, None, None, None, None, None, None, "NEED 2", "Tom B., Sina"]),
 ("Yard / nursery", [None, None, None, None, None, None, "Tom B.", "Tom B.", "Tom B.", None]),
 ("A/L / OFF", ["Tom B.", "Tom B.", "Tom B.", "Tom B.", None, None, "Sina", "Sina", None, None]),
]
wb = Workbook()
ws = wb.active
ws.title = "Oct 20-31"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
grey = PatternFill("solid", fgColor="FFA6A6A6")
hold = PatternFill("solid", fgColor="FFFFE699")
ws["A1"] = "BAYVIEW LANDSCAPES LTD - JOB BOARD"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Weeks 43 & 44 - October 2025"
ws.merge_cells("B3:F3"); ws["B3"] = "WEEK 43"; ws["B3"].font = bold; ws["B3"].alignment = Alignment(horizontal="center")
ws.merge_cells("G3:K3"); ws["G3"] = "WEEK 44"; ws["G3"].font = bold; ws["G3"].alignment = Alignment(horizontal="center")
ws.cell(row=5, column=1, value="JOB").font = bold
for i, (wd, dm) in enumerate(COLS):
    for rr, v in ((4, wd), (5, dm)):
        c = ws.cell(row=rr, column=2 + i, value=v)
        c.font = bold; c.alignment = Alignment(horizontal="center"); c.border = box
r = 6
for job, cells in ROWS:
    ws.cell(row=r, column=1, value=job).border = box
    if job.startswith("A/L"): ws.cell(row=r, column=1).font = bold
    for i, v in enumerate(cells):
        c = ws.cell(row=r, column=2 + i, value=v)
        c.border = box; c.alignment = Alignment(wrap_text=True, vertical="top")
        if v and v.startswith("ON HOLD"): c.fill = hold
    r += 1
last = r - 1
for i, label in HOL.items():
    ws.merge_cells(start_row=6, start_column=2 + i, end_row=last, end_column=2 + i)
    c = ws.cell(row=6, column=2 + i, value=label)
    c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True, text_rotation=90)
    c.font = bold
    for rr in range(6, last + 1):
        ws.cell(row=rr, column=2 + i).fill = grey
ws.cell(row=r + 1, column=1, value="Crew: Hone (LH), Ruby, Kaleb, Tom W., Tom B., Sina, Nick, Jess, Ari (app)")
ws.cell(row=r + 2, column=1, value="Bay Irrigation 06 555 0192 - Taradale irrigation Tue 28 only")
ws.column_dimensions["A"].width = 36
for col in "BCDEFGHIJK":
    ws.column_dimensions[col].width = 16
wb.save("Job Board Oct 20-31.xlsx")
