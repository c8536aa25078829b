#!/usr/bin/python3
# Greater Moncton Property Care: winter property board (properties down, days across), Excel.
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

DAYS = ["Mon Feb 16", "Tue Feb 17", "Wed Feb 18", "Thu Feb 19", "Fri Feb 20", "Sat Feb 21", "Sun Feb 22"]
ROWS = [
 ("Rivière Towers condos, 1133 Main St", "Plow, salt, hallways", [None, "Luc (plow), Kayla (salt/shovel)", "Kayla (salt)", "Kayla, Andre - hallway clean", "Kayla (filters)", None, None], False),
 ("Elmwood Villas (36 units)", "Plow, walks", [None, "Josh, Andre", "Josh (7am)", "Josh", "Josh, Andre", None, None], False),
 ("Lakeview Condos", "contract ended Jan 31", [None, "Luc", "Luc", None, None, None, None], True),
 ("Mapleton Rd strip plaza", "Loader, salt", [None, "Ryan (loader)", "Josh (7am), Ryan", "Ryan", None, None, None], False),
 ("Shediac Rd plaza", "Plow, salt", [None, "Matt", "Matt", "Matt", "Matt", None, None], False),
 ("Riverview seniors' residence", "Walkways daily, salt", ["Pierre (walkways, stat pay)", "Tanya, Pierre", "Tanya, Pierre", "Pierre, Tanya", "Pierre, Tanya", "Tanya (walkways)", "Pierre (walkways)"], False),
 ("Shop (Edinburgh Dr)", "", [None, None, "Luc, Andre - repair blade", "Luc", "Luc", None, None], False),
]
wb = Workbook()
ws = wb.active
ws.title = "Week 8"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
storm = PatternFill("solid", fgColor="FFBDD7EE")
stat = PatternFill("solid", fgColor="FFD9D9D9")
ws["A1"] = "GREATER MONCTON PROPERTY CARE - WINTER BOARD"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Week 8 - February 16-22, 2026"
ws["D2"] = "Tue 17: STORM - 20-30 cm forecast, all hands from 4 am"
ws["D2"].font = Font(bold=True, color="FF1F4E78")
hdr = ["Property", "Services"] + DAYS
for i, h in enumerate(hdr, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = bold; c.border = box; c.alignment = Alignment(horizontal="center", wrap_text=True)
ws.cell(row=3, column=3, value="FAMILY DAY (stat)").font = Font(bold=True, color="FFC00000")
r = 5
for prop, svc, cells, hidden in ROWS:
    ws.cell(row=r, column=1, value=prop).border = box
    ws.cell(row=r, column=2, value=svc or None).border = box
    for i, v in enumerate(cells):
        c = ws.cell(row=r, column=3 + i, value=v)
        c.border = box; c.alignment = Alignment(wrap_text=True, vertical="top")
        if i == 1: c.fill = storm
        if i == 0: c.fill = stat
    if hidden:
        ws.row_dimensions[r].hidden = True
    r += 1
ws.cell(row=r, column=1, value="OFF").font = bold
off = [None, None, None, None, None, "Tanya, Matt, Ryan", "everyone except Pierre"]
for i, v in enumerate(off):
    ws.cell(row=r, column=3 + i, value=v)
r += 2
ws.cell(row=r, column=1, value="Staff: Luc Cormier, Andre LeBlanc, Josh Steeves, Kayla Gallant, Pierre Richard, Matt Doiron, Tanya Bourque, Ryan Babineau")
ws.cell(row=r + 1, column=1, value="Weekends: residence walkways only unless it snows. Call Luc 506-555-0147 for storm call-out.")
ws.column_dimensions["A"].width = 34
ws.column_dimensions["B"].width = 20
for col in "CDEFGHI":
    ws.column_dimensions[col].width = 22
wb.save("Winter board wk 8.xlsx")
