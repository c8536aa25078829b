#!/usr/bin/python3
# Hall & Nicholls Constructions, Adelaide: crew planner over the Christmas shutdown (Excel).
import datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter as L

wb = Workbook()
ws = wb.active
ws.title = "Dec-Jan"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
shut = PatternFill("solid", fgColor="FFC00000")
al = PatternFill("solid", fgColor="FF92D050")
hdr = PatternFill("solid", fgColor="FFD9D9D9")

ws["A1"] = "HALL & NICHOLLS CONSTRUCTIONS - CREW PLANNER"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "22 Dec 2025 to 9 Jan 2026 (incl. Christmas shutdown)"
ws["A2"].font = bold

days = []
d = dt.date(2025, 12, 22)
while d <= dt.date(2026, 1, 9):
    if d.weekday() < 5:
        days.append(d)
    d += dt.timedelta(1)
# week row and date row
for w, (label, a, b) in enumerate([("WEEK 52", 0, 4), ("WEEK 1", 5, 9), ("WEEK 2", 10, 14)]):
    ws.merge_cells(start_row=4, start_column=2 + a, end_row=4, end_column=2 + b)
    c = ws.cell(row=4, column=2 + a, value=label)
    c.font = bold; c.alignment = Alignment(horizontal="center"); c.fill = hdr
ws.cell(row=5, column=1, value="Name").font = bold
for i, day in enumerate(days):
    c = ws.cell(row=5, column=2 + i, value=day)
    c.number_format = "ddd d/mm"
    c.font = bold; c.border = box; c.alignment = Alignment(horizontal="center")
    if day in (dt.date(2025, 12, 25), dt.date(2025, 12, 26), dt.date(2026, 1, 1)):
        c.font = Font(bold=True, color="FFC00000")

G, N, B, U, Y = "Glenelg Nth townhouses", "Norwood - 48 The Parade", "Burnside - Smith ext", "Unley Primary (DfE)", "Yard"
AL = "A/L"
crew = [
    ("Trevor Hall (super)", [G, G], [U, U, U, U, U]),
    ("Gav Nicholls", [G, G], ["A/L - back 12/1", AL, AL, AL, AL]),
    ("Luke Baxter", [N, N], [U, U, U, U, U]),
    ("Sione Latu", [N, N], [N, N, N, N, N]),
    ("Matt Kruger", [B, B], [AL, AL, AL, AL, AL]),
    ("Jim Kourakis", [B, "Burnside / Norwood"], [N, N, N, N, N]),
    ("Ben Tran (app)", [U, U], [U, U, U, U, U]),
    ("Kylie Ward (LH)", [U, U], [U, U, U, U, U]),
    ("Craig O'Donnell", [Y, Y], [U, U, None, U, U]),
    ("Hassan Nouri", [G, G], [AL, AL, AL, AL, AL]),
    ("Pete Szabo (plant)", [G + " - exc", Y], [U, U, U, U, "Glenelg - site clean"]),
    ("Rocky", [B, B], ["A/L (Italy)", AL, AL, AL, AL]),
]
r = 6
for name, before, after in crew:
    ws.cell(row=r, column=1, value=name).border = box
    for i, v in enumerate(before):
        ws.cell(row=r, column=2 + i, value=v).border = box
    for i, v in enumerate(after):
        c = ws.cell(row=r, column=12 + i, value=v)
        c.border = box
        if v and v.startswith("A/L"):
            c.fill = al
    r += 1
last = r - 1
# shutdown block 24/12 .. 2/1 = columns 4..11
ws.merge_cells(start_row=6, start_column=4, end_row=last, end_column=11)
c = ws.cell(row=6, column=4, value="CHRISTMAS SHUTDOWN - OFFICE & SITES CLOSED 24/12 TO 2/1\n(on call: Trev 0412 555 018)")
c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
c.font = Font(bold=True, color="FFFFFFFF", size=14)
c.fill = shut

r = last + 1
ws.cell(row=r, column=1, value="SUBBIES").font = bold
r += 1
subs = [("Hills Plumbing (sub)", {2: G, 13: U, 14: U}), ("Bright Sparks (sub)", {15: U})]
for name, cells in subs:
    ws.cell(row=r, column=1, value=name).border = box
    for col, v in cells.items():
        ws.cell(row=r, column=col, value=v).border = box
    r += 1
r += 1
ws.cell(row=r, column=1, value="NOTES").font = bold
ws.cell(row=r, column=3, value="Xmas BBQ 12pm at yard")
ws.cell(row=r, column=15, value="Unley slab pour 7am - Pete + Hassan on pump line")
ws.cell(row=r + 2, column=1, value="Green = A/L.  Public hols: Thu 25/12, Fri 26/12 (Proclamation Day), Thu 1/1.")

ws.column_dimensions["A"].width = 22
for i in range(len(days)):
    ws.column_dimensions[L(2 + i)].width = 17
ws.freeze_panes = "B6"

c2 = wb.create_sheet("Contacts")
for i, (n, p) in enumerate([("Trev", "0412 555 018"), ("Gav", "0413 555 220"), ("Kylie", "0422 555 731"),
                             ("Hills Plumbing", "08 8555 4411"), ("Bright Sparks", "0433 555 602")]):
    c2.cell(row=1 + i, column=1, value=n)
    c2.cell(row=1 + i, column=2, value=p)
wb.save("Crew planner Xmas 2025.xlsx")
