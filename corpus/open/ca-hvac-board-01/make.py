#!/usr/bin/python3
# Chinook Mechanical, Calgary: the dispatcher's weekly job board (jobs down, days across).
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = Workbook()
ws = wb.active
ws.title = "Board"
bold = Font(bold=True)
blue = PatternFill("solid", fgColor="FFDDEBF7")
grey = PatternFill("solid", fgColor="FFD9D9D9")
amber = PatternFill("solid", fgColor="FFFFE699")
thin = Side(style="thin", color="FF999999")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

ws["A1"] = "CHINOOK MECHANICAL LTD. \u2014 SERVICE & INSTALL BOARD"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Week of 2025-11-10"
ws["A2"].font = bold
ws["H2"] = "Rev 2 (Fri 11/07 3pm)"

hdr = ["Job #", "Customer / Site", "Type", "Mon 11/10", "Tue 11/11", "Wed 11/12", "Thu 11/13", "Fri 11/14", "Notes"]
for i, h in enumerate(hdr, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = bold; c.fill = blue; c.border = box

jobs = [
    ("4471", "Crowfoot Dental Centre", "RTU replace", "Dave K, Raj, Dylan", "Dave K, Raj, Dylan", "Dave K, Raj", "Dave K, Raj (start-up)", "crane Wed 7am"),
    ("4480", "28 Evanston Dr NW", "Furnace + A/C install", "Marc T, Kyle", "Marc T, Kyle", "Marc T, Kyle", "NEED 2", "homeowner home after 10"),
    ("4466", "Bow Valley Condos", "PM - boilers/MAU", "Jenn, Sam O", "Jenn, Sam O", "Jenn", "Jenn, Sam O", "quarterly PM"),
    ("SVC", "Service calls (dispatch)", "Service", "Ty, Sawchuk, Mo", "Ty, Sawchuk, Mo, Connor", "Ty, Sawchuk, Mo", "Ty, Mo", ""),
    ("4475", "Foothills Medical - Bldg 3", "Chiller repair", "Connor, Luc", "Luc", "Connor, Luc", "Connor, Luc", "PPE / escort at loading dock"),
    ("4490", "Sage Hill Funeral Home", "Boiler retrofit", "HOLD - parts", "HOLD - parts", "Amrit, Wes", "Amrit, Wes", "parts ETA Wed"),
    ("4483", "Calgary Co-op Crowfoot", "Refrigeration - walk-in", "Amrit, Wes", "Amrit, Wes, Sam O", "Sam O", "done", ""),
    ("SHOP", "Shop / truck stock", "", "", "", "", "Sawchuk (AM)", ""),
]
r = 5
for job in jobs:
    num, cust, typ, mon, wed, thu, fri, note = job
    for col, v in ((1, num), (2, cust), (3, typ), (4, mon), (6, wed), (7, thu), (8, fri), (9, note)):
        c = ws.cell(row=r, column=col, value=v if v != "" else None)
        c.border = box
        if isinstance(v, str) and (v.startswith("HOLD") or v == "NEED 2"):
            c.fill = amber
    ws.cell(row=r, column=5).border = box
    r += 1
last = r - 1
ws.merge_cells(start_row=5, start_column=5, end_row=last, end_column=5)
c = ws.cell(row=5, column=5, value="STAT\nREMEMBRANCE DAY\n(shop closed)")
c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
c.font = bold
for rr in range(5, last + 1):
    ws.cell(row=rr, column=5).fill = grey

r = last + 1
ws.cell(row=r, column=1, value="ON CALL").font = bold
for col, v in ((4, "Raj"), (5, "Ty (emerg. only)"), (6, "Sam O"), (7, "Mo"), (8, "Connor (wknd)")):
    ws.cell(row=r, column=col, value=v)
r += 1
ws.cell(row=r, column=1, value="OFF / VAC").font = bold
ws.cell(row=r, column=7, value="Connor (vac), Dylan (SAIT exam)")
ws.cell(row=r, column=8, value="Marc T (Daikin training), Dylan (SAIT exam), Jenn (dr appt AM)")

# techs block at the right
ws["K4"] = "TECHS"; ws["K4"].font = bold
ws["L4"] = "Cell"; ws["L4"].font = bold
techs = [("Dave Kowalski", "403-555-0141"), ("Raj Patel", "403-555-0177"), ("Marc Tremblay", "403-555-0102"),
         ("Kyle Anderson", "587-555-0119"), ("Jenn Lau", "403-555-0166"), ("Sam Okafor", "587-555-0134"),
         ("Ty Hughes", "403-555-0188"), ("Brent Sawchuk", "403-555-0123"), ("Mo Haddad", "587-555-0150"),
         ("Connor Reid", "403-555-0195"), ("Luc Gagnon", "403-555-0108"), ("Amrit Gill", "587-555-0172"),
         ("Wes Peters", "403-555-0129"), ("Dylan Fox (1st yr app)", "587-555-0111")]
for i, (n, p) in enumerate(techs):
    ws.cell(row=5 + i, column=11, value=n)
    ws.cell(row=5 + i, column=12, value=p)

ws.column_dimensions["A"].width = 7
ws.column_dimensions["B"].width = 27
ws.column_dimensions["C"].width = 22
for col in "DEFGH":
    ws.column_dimensions[col].width = 21
ws.column_dimensions["I"].width = 28
ws.column_dimensions["K"].width = 22
ws.column_dimensions["L"].width = 14
ws.oddFooter.center.text = "Page &P of &N"
wb.save("Board wk of 2025-11-10.xlsx")
