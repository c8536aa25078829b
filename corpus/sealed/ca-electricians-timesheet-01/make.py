#!/usr/bin/python3
# Harbourline Electric, Halifax: weekly crew timesheet (Excel), hours per employee per job per day.
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

JOBS = {"24-118": "QEII Health - Halifax Infirmary reno", "25-007": "Bedford West townhouses Ph 2",
        "25-012": "Dartmouth Crossing - Sobeys service upgrade", "SVC": "Service calls",
        "VAC": "Vacation", "SICK": "Sick", "TRN": "Training (NSCC block)"}
# employee, job, hours Sun..Sat
LINES = [
    ("MacNeil, Darren", "24-118", [None, 8, 8, 8, 8, 8, None]),
    ("Fraser, Shauna", "25-007", [None, 8, 8, 8, 4, 8, None]),
    ("Fraser, Shauna", "SVC", [None, None, None, None, 4, None, None]),
    ("Beals, Tyrone", "25-012", [None, 8, 8, 8, 8, 8, None]),
    ("Beals, Tyrone", "25-007", [None, None, None, 8, None, None, None]),
    ("MacIsaac, Colin", "SVC", [None, 8, 8, None, 8, 8, None]),
    ("Menon, Priya", "24-118", [None, 8, 8, 8, 8, 8, None]),
    ("Menon, Priya", "SICK", [None, None, None, None, None, 8, None]),
    ("LeBlanc, Gabe (app)", "24-118", [None, 8, 8, None, None, None, None]),
    ("LeBlanc, Gabe (app)", "TRN", [None, None, None, 8, 8, 8, None]),
    ("Dunphy, Mark", "25-012", [None, 8, 8, 8, 8, None, 5]),
    ("Dunphy, Mark", "VAC", [None, None, None, None, None, 8, None]),
]
wb = Workbook()
ws = wb.active
ws.title = "Timesheet"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
grey = PatternFill("solid", fgColor="FFF2F2F2")
ws["A1"] = "HARBOURLINE ELECTRIC LTD. - WEEKLY TIMESHEET"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Pay period: Sun 03/02 - Sat 03/08"
ws["F2"] = "Approved by: ____________"
hdr = ["Employee", "Job #", "Job name", "Sun 03/02", "Mon 03/03", "Tue 03/04", "Wed 03/05", "Thu 03/06", "Fri 03/07", "Sat 03/08", "Total"]
for i, h in enumerate(hdr, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = bold; c.border = box; c.alignment = Alignment(horizontal="center", wrap_text=True)
r = 5
day_tot = [0] * 7
for emp, job, hrs in LINES:
    ws.cell(row=r, column=1, value=emp)
    ws.cell(row=r, column=2, value=job)
    ws.cell(row=r, column=3, value=JOBS[job])
    for i, h in enumerate(hrs):
        c = ws.cell(row=r, column=4 + i, value=h)
        c.alignment = Alignment(horizontal="center")
        if i in (0, 6): c.fill = grey
        if h: day_tot[i] += h
    ws.cell(row=r, column=11, value=sum(h for h in hrs if h))
    for col in range(1, 12):
        ws.cell(row=r, column=col).border = box
    r += 1
ws.cell(row=r, column=1, value="TOTAL HOURS").font = bold
for i, t in enumerate(day_tot):
    ws.cell(row=r, column=4 + i, value=t or None).font = bold
ws.cell(row=r, column=11, value=sum(day_tot)).font = bold
r += 2
ws.cell(row=r, column=1, value="Codes: VAC = vacation, SICK = sick day, TRN = apprentice block training. OT after 40 hrs.")
ws.cell(row=r + 1, column=1, value="Submit by Monday 9am - payroll runs Tuesday.")
for col, w in zip("ABCDEFGHIJK", (22, 8, 40, 9, 9, 9, 9, 9, 9, 9, 7)):
    ws.column_dimensions[col].width = w
wb.save("Timesheet PP wk10.xlsx")
