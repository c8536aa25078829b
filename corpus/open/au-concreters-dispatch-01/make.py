#!/usr/bin/python3
# SEQ Concreting, Brisbane: weekly pour dispatch sheet, a block per day with start times (Excel).
import datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = Workbook()
ws = wb.active
ws.title = "Dispatch wk 33"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
dayfill = PatternFill("solid", fgColor="FF305496")
hol = PatternFill("solid", fgColor="FFFFD966")

ws["A1"] = "SEQ CONCRETING PTY LTD - POUR DISPATCH"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Week 33"
ws["E2"] = "Batching: Holcim Rocklea unless noted"

T = dt.time
cols = ["Start", "Job", "Address", "m3", "Pump", "Crew", "Notes"]
blocks = [
    ("MONDAY 11/08/2025", [
        (T(5, 30), "Yard - load steel & mesh", "Slacks Creek yard", None, None, "Gaz, Brett, Nath", "then straight to Ripley"),
        (T(6, 30), "Slab - Lot 88 Ripley", "14 Honeyeater Cct, Ripley", 42, "36m Pumps Plus", "Gaz, Brett, Nath, Sam, Kane", ""),
        (T(7, 0), "Driveway - Carindale", "9 Banks St, Carindale", 8, "line pump", "Ricky, Jarrod, Deano", ""),
        (T(7, 0), "Footpath - Logan City Council", "Kingston Rd, Logan Central", None, None, "Tim", "boxing only"),
    ]),
    ("TUESDAY 12/08/2025", [
        (T(6, 0), "Slab - Lot 88 Ripley", "14 Honeyeater Cct, Ripley", None, None, "Sam, Kane", "strip edge boxing, cure"),
        (T(6, 30), "Pool surround - Chapel Hill", "31 Chapel Hill Rd, Chapel Hill", 12, "line pump", "Gaz, Ricky, Jarrod, Deano", "exposed agg"),
        (T(7, 0), "Footpath - Logan City Council", "Kingston Rd, Logan Central", 18, None, "Brett, Nath, Tim", "TMP - traffic control booked"),
        (T(7, 0), "Driveway - Carindale", "9 Banks St, Carindale", None, None, "Ace Cutting (sub)", "saw cut joints"),
    ]),
    ("WEDNESDAY 13/08/2025", "EKKA PUBLIC HOLIDAY (BRISBANE) - NO WORK"),
    ("THURSDAY 14/08/2025", [
        (T(5, 45), "Shed slab - Beaudesert", "120 Mt Lindesay Hwy, Beaudesert", 65, "42m Pumps Plus", "Gaz, Brett, Nath, Sam, Kane, Ricky", "2 x trucks every 20 min"),
        (T(7, 0), "Footpath - Logan City Council", "Kingston Rd, Logan Central", 18, None, "Jarrod, Tim, Kane", ""),
    ]),
    ("FRIDAY 15/08/2025", [
        (T(6, 30), "Townhouses - Coomera (footings)", "22 Foxwell Rd, Coomera", 22, "line pump", "Gaz, Brett, Nath, Kane", ""),
        (T(7, 0), "Footpath - Logan City Council", "Kingston Rd, Logan Central", 18, None, "Jarrod, Tim", "last section"),
        (T(7, 0), "Pool surround - Chapel Hill", "31 Chapel Hill Rd, Chapel Hill", None, None, "Ricky, Deano", "wash off, seal"),
        (T(8, 0), "Quote / measure - Springwood", "5 Dennis Rd, Springwood", None, None, "TBA", "client there 8am"),
    ]),
]
r = 4
for title, rows in blocks:
    c = ws.cell(row=r, column=1, value=title)
    c.font = Font(bold=True, color="FFFFFFFF")
    for col in range(1, 8):
        ws.cell(row=r, column=col).fill = dayfill
    r += 1
    if isinstance(rows, str):
        ws.merge_cells(start_row=r, start_column=1, end_row=r, end_column=7)
        c = ws.cell(row=r, column=1, value=rows)
        c.font = bold; c.fill = hol; c.alignment = Alignment(horizontal="center")
        r += 2
        continue
    for i, h in enumerate(cols, 1):
        c = ws.cell(row=r, column=i, value=h)
        c.font = bold; c.border = box
    r += 1
    for row in rows:
        for i, v in enumerate(row, 1):
            c = ws.cell(row=r, column=i, value=v if v != "" else None)
            c.border = box
            if i == 1:
                c.number_format = "h:mm"
        r += 1
    r += 1
ws.cell(row=r, column=1, value="NOTES").font = bold
ws.cell(row=r + 1, column=1, value="Tim - TAFE Tue 12/8 (block week 2)")
ws.cell(row=r + 2, column=1, value="Deano - RDO Thu 14/8")
ws.cell(row=r + 3, column=1, value="Jarrod - doctor Fri 2pm, leaving site 1:30")
ws.cell(row=r + 4, column=1, value="Pumps Plus: Dave 0417 555 880")
for col, w in zip("ABCDEFG", (8, 32, 30, 6, 16, 36, 30)):
    ws.column_dimensions[col].width = w
wb.save("Pour Dispatch Wk33 2025.xlsx")
