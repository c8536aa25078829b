#!/usr/bin/python3
# Derwent Painting Co, Hobart: job board workbook, a tab per week (last week, this week, next week's draft).
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
hol = PatternFill("solid", fgColor="FFB4C6E7")
hold = PatternFill("solid", fgColor="FFFFD966")

SB, BP, KN, CB, BE, WS, TA = ("Sandy Bay - Uni apartments (ext)", "Battery Point - heritage cottage (int)", "Kingston - new build Lot 22",
    "Elizabeth St office fitout (after hours 5pm)", "Bellerive - repaint (Smith)", "Workshop", "Taroona - deck oil (Jones)")

def board(ws, title, heads, rows, leave, hol_col=None, hol_text=None, notes=()):
    ws["A1"] = "DERWENT PAINTING CO - JOB BOARD"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = title
    ws["A2"].font = bold
    for i, h in enumerate(["JOB"] + heads):
        c = ws.cell(row=4, column=1 + i, value=h)
        c.font = bold; c.border = box; c.alignment = Alignment(horizontal="center")
    r = 5
    for job, cells in rows:
        ws.cell(row=r, column=1, value=job).border = box
        for i, v in enumerate(cells):
            c = ws.cell(row=r, column=2 + i, value=v)
            c.border = box; c.alignment = Alignment(wrap_text=True)
            if v and v.startswith("ON HOLD"): c.fill = hold
        r += 1
    ws.cell(row=r, column=1, value="LEAVE / OFF").font = bold
    for i, v in enumerate(leave):
        ws.cell(row=r, column=2 + i, value=v)
    last = r
    if hol_col is not None:
        ws.merge_cells(start_row=5, start_column=2 + hol_col, end_row=last, end_column=2 + hol_col)
        c = ws.cell(row=5, column=2 + hol_col, value=hol_text)
        c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True); c.font = bold
        for rr in range(5, last + 1):
            ws.cell(row=rr, column=2 + hol_col).fill = hol
    for k, n in enumerate(notes):
        ws.cell(row=last + 2 + k, column=1, value=n)
    ws.column_dimensions["A"].width = 42
    for col in "BCDEF":
        ws.column_dimensions[col].width = 26

wb = Workbook()
old = wb.active
old.title = "W-C 2 Feb"
board(old, "W/C 2/02/2026", ["Mon 2/2", "Tue 3/2", "Wed 4/2", "Thu 5/2", "Fri 6/2"], [
    (SB, ["Mick, Shaun, Tash, Luca"] * 5),
    (BP, ["Brendan, Hannah"] * 5),
    (KN, ["Jye, Ollie, Dom"] * 4 + ["Jye, Ollie"]),
    (CB, ["Sandeep, Kev"] * 5),
    (WS, ["Rosie"] * 5),
], [None] * 5)

cur = wb.create_sheet("W-C 9 Feb")
board(cur, "W/C 9/02/2026", ["Mon 9/2", "Tue 10/2", "Wed 11/2", "Thu 12/2", "Fri 13/2"], [
    (SB, [None, "Mick, Shaun, Tash, Luca", "Mick, Shaun, Tash, Luca", "Mick, Shaun, Tash", "Mick, Shaun, Tash, Luca"]),
    (BP, [None, "Brendan, Hannah", "Brendan, Hannah, Shaun", "Brendan, Hannah, Luca", "Brendan"]),
    (KN, [None, "Jye, Ollie, Dom", "Jye, Ollie, Dom", "Jye, Ollie, Dom, Tash", "Jye, Ollie"]),
    (CB, [None, "Sandeep, Kev", "Sandeep, Kev, Ollie", "Sandeep, Kev", "Sandeep"]),
    (BE, [None, "ON HOLD - client overseas", "ON HOLD - client overseas", "ON HOLD - client overseas", "ON HOLD - client overseas"]),
    (WS, [None, "Rosie", "Rosie", "Rosie", "Rosie, Dom"]),
    (TA, [None, None, None, None, "??"]),
], [None, None, None, "Kev (A/L Thu-Fri)", "Kev"], hol_col=0, hol_text="ROYAL HOBART REGATTA\n(public holiday south)",
   notes=["Ollie Wed night at Elizabeth St = OT after Kingston.", "Dom + Rosie = apprentices. Spray rig booked Kingston Tue."])

nxt = wb.create_sheet("W-C 16 Feb (draft)")
board(nxt, "W/C 16/02/2026 - DRAFT", ["Mon 16/2", "Tue 17/2", "Wed 18/2", "Thu 19/2", "Fri 20/2"], [
    (SB, ["Mick, Shaun, Tash"] * 5),
    (KN, ["Jye, Ollie, Dom"] * 5),
    (BE, ["Brendan, Hannah?"] * 5),
], [None] * 5)
wb.active = 1
wb.save("JOB BOARD Feb 2026.xlsx")
