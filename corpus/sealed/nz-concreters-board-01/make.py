#!/usr/bin/python3
# Tane Concrete Placing, Auckland: job board, a tab per week (this week first, last week kept).
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = Workbook()
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
rain = PatternFill("solid", fgColor="FF9BC2E6")
sat = PatternFill("solid", fgColor="FFEDEDED")
hold = PatternFill("solid", fgColor="FFFFD966")

def board(ws, title, days, rows, extra):
    ws["A1"] = "TANE CONCRETE PLACING LTD - JOB BOARD"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = title
    ws.merge_cells(start_row=3, start_column=2, end_row=3, end_column=1 + len(days))
    ws.cell(row=3, column=2, value="MARCH 2026").alignment = Alignment(horizontal="center")
    ws.cell(row=3, column=2).font = bold
    ws.cell(row=4, column=1, value="JOB").font = bold
    for i, d in enumerate(days):
        c = ws.cell(row=4, column=2 + i, value=d)
        c.font = bold; c.border = box; c.alignment = Alignment(horizontal="center")
    r = 5
    for row in rows:
        for i, v in enumerate(row):
            c = ws.cell(row=r, column=1 + i, value=v)
            c.border = box
            c.alignment = Alignment(wrap_text=True, vertical="top")
        r += 1
    for row in extra:
        r += 1
        for i, v in enumerate(row):
            ws.cell(row=r, column=1 + i, value=v)
    ws.column_dimensions["A"].width = 40
    for col in "BCDEFG":
        ws.column_dimensions[col].width = 24
    return r

ws = wb.active
ws.title = "Wk 10"
days = ["MON 9", "TUE 10", "WED 11", "THU 12", "FRI 13", "SAT 14"]
rows = [
    ["Lot 12 Hobsonville Pt - driveway & paths", "Wi, Jase, Dan", "Wi, Jase, Dan", None, "Jase, Dan", "Jase, Dan, Eli - finish & seal", None],
    ["Albany Mega Centre - carpark slab stg 2", "Matiu, Rory, Sam, Pita, Eli", "Matiu, Rory, Sam, Pita", "POUR 7am - all hands",
     "POUR 6:30am - Wi, Matiu, Rory, Sam, Pita, Eli, Craig", "Matiu, Rory - strip boxing", None],
    ["Takapuna - footpath renewals (AT)", "Craig", "Eli", None, "HOLD - AT permit", "Matiu, Sam, Kiwi Cut & Core (sub)", None],
    ["Silverdale - house pad, 3 Wainui Rd", None, None, None, "boxing - ???", "Pita, Craig - boxing", "POUR Sat 7am - Rory, Sam, Wi"],
    ["Office / quotes", None, None, None, None, "Wi", None],
]
r = board(ws, "Week 10  -  9/03/2026 to 14/03/2026   (Rev 3, Wed: rained out, Albany pour moved to Thu)", days, rows,
          [["PUMP", "", "", "36m booked - CXL", "36m Pumpmasters 6:30", "", "24m Pumpmasters"],
           ["CONCRETE", "", "", "", "Firth 42m3 (Albany)", "", "Firth 9m3"],
           ["Pita - tangi Fri (bereavement leave)"],
           ["Sat = overtime, Silverdale pour only"],
           ["Blue = rained out"]])
# Wed column: struck pour + rained out over every job
ws["D6"].font = Font(strike=True)
ws.cell(row=5, column=4, value="RAINED OUT - all crews home")
for rr in range(5, 10):
    ws.cell(row=rr, column=4).fill = rain
for rr in range(5, 10):
    ws.cell(row=rr, column=7).fill = sat
ws["E7"].fill = hold

ws2 = wb.create_sheet("Wk 9")
days2 = ["MON 2", "TUE 3", "WED 4", "THU 5", "FRI 6", "SAT 7"]
rows2 = [
    ["Lot 12 Hobsonville Pt - driveway & paths", "Wi, Jase, Dan, Eli", "Wi, Jase, Dan, Eli", "Wi, Jase, Dan", "POUR - Wi, Jase, Dan, Eli, Craig", "Jase, Dan", None],
    ["Albany Mega Centre - carpark slab stg 2", "Matiu, Rory, Sam, Pita", "Matiu, Rory, Sam, Pita", "Matiu, Rory, Sam, Pita, Eli", "Matiu, Rory, Sam, Pita", "Matiu, Rory, Sam, Pita, Craig", None],
    ["Takapuna - footpath renewals (AT)", "Craig", "Craig", "Craig", None, "Eli", None],
]
board(ws2, "Week 9  -  2/03/2026 to 7/03/2026", days2, rows2, [])
wb.save("JOB BOARD 2026.xlsx")
