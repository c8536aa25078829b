#!/usr/bin/python3
# Suncoast Greenworks, Sunshine Coast QLD: weekly staff work list (Excel), one row per person per job.
import datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

R1, R2, R3 = "Round 1 - Buderim", "Round 2 - Maroochydore", "Round 3 - Caloundra"
PS, NH, NY, CB = "Peregian Springs - 9 Banksia Pl", "Noosa resort gardens", "Nursery / yard", "Coolum - body corp tidy-up"
SUB = {R1: "Buderim", R2: "Maroochydore", R3: "Caloundra", PS: "Peregian Springs", NH: "Noosa Heads", NY: "Kunda Park", CB: "Coolum Beach"}
D = lambda d: dt.date(2025, 7, 28) + dt.timedelta(d)
T = dt.time
# (staff or None for same as above, day offset, job, start, hrs, note, hidden)
ROWS = [
 ("Amira Haddad", 0, NH, T(7, 0), 7.5, "", False), (None, 1, NH, T(7, 0), 7.5, "", False), (None, 2, NH, T(7, 0), 7.5, "", False),
 (None, 3, NH, T(7, 0), 7.5, "", False), (None, 4, NH, T(7, 0), 7.5, "", False),
 ("Bec Thornton", 0, R2, T(6, 30), 7.5, "", False), (None, 1, R2, T(6, 30), 7.5, "", False), (None, 2, R2, T(6, 30), 7.5, "", False),
 (None, 4, R2, T(6, 30), 7.5, "", False),
 ("Ellie Pearson", 0, PS, T(7, 0), 8, "", False), (None, 1, PS, T(7, 0), 8, "", False), (None, 2, PS, T(7, 0), 8, "turf delivery 9am", False),
 (None, 3, PS, T(7, 0), 8, "", False), (None, 4, PS, T(7, 0), 8, "", False),
 ("Jacko", 0, PS, T(7, 0), 8, "leading hand", False), (None, 1, PS, T(7, 0), 8, "", False), (None, 2, PS, T(7, 0), 8, "", False),
 (None, 3, PS, T(7, 0), 8, "", False), (None, 4, PS, T(7, 0), 8, "", False),
 ("Kalani (app)", 0, PS, T(7, 0), 8, "w/ Jacko", False), (None, 1, "TAFE", None, None, "Cert III Hort - Mooloolaba campus", False),
 (None, 2, PS, T(7, 0), 8, "", False), (None, 3, PS, T(7, 0), 8, "", False), (None, 4, PS, T(7, 0), 8, "", False),
 ("Marcus Lee", 0, R3, T(6, 30), 7.5, "", False), (None, 1, "Mooloolaba - palm removal", T(7, 0), 6, "CXL - client", True),
 (None, 1, R3, T(6, 30), 7.5, "", False), (None, 2, R3, T(6, 30), 7.5, "", False),
 (None, 3, R3, T(6, 30), 7.5, "", False), (None, 4, R3, T(6, 30), 7.5, "", False),
 ("Nuggs", 0, NY, T(7, 0), 7.5, "load out", False), (None, 1, R1, T(6, 30), 7.5, "", False), (None, 2, R1, T(6, 30), 7.5, "", False),
 (None, 3, R1, T(6, 30), 7.5, "", False), (None, 4, NY, T(7, 0), 7.5, "mower servicing", False),
 ("Phil Gregory", 0, R3, T(6, 30), 7.5, "", False), (None, 1, R3, T(6, 30), 7.5, "", False), (None, 2, R3, T(6, 30), 7.5, "", False),
 (None, 3, R3, T(6, 30), 7.5, "", False), (None, 4, "A/L", None, None, "long wknd", False), (None, 4, R3, T(6, 30), 7.5, "", False),
 ("Ravi Singh", 0, R1, T(6, 30), 7.5, "", False), (None, 1, R1, T(6, 30), 4, "", False), (None, 1, NY, T(11, 0), 3.5, "pot up natives", False),
 (None, 2, R1, T(6, 30), 7.5, "", False), (None, 3, R1, T(6, 30), 7.5, "", False), (None, 4, R1, T(6, 30), 7.5, "", False),
 ("Tom Baxter", 0, NH, T(7, 0), 7.5, "", False), (None, 1, NH, T(7, 0), 7.5, "", False), (None, 2, NH, T(7, 0), 7.5, "", False),
 (None, 3, "SICK", None, None, "", False), (None, 4, NH, T(7, 0), 7.5, "", False),
 ("Zane Hill", 0, R2, T(6, 30), 7.5, "", False), (None, 1, R2, T(6, 30), 7.5, "", False), (None, 2, R2, T(7, 0), 7.5, "", False),
 (None, 2, PS, T(7, 0), 8, "help lay turf", False), (None, 3, R2, T(6, 30), 7.5, "", False), (None, 4, R2, T(6, 30), 7.5, "", False),
 ("TBA", 3, CB, T(7, 0), 6, "one-off, quote #Q-2231", False),
]

wb = Workbook()
ws = wb.active
ws.title = "W-E 03-08-25"
bold = Font(bold=True)
thin = Side(style="thin", color="FFBFBFBF")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
hdr = PatternFill("solid", fgColor="FF548235")
ws["A1"] = "SUNCOAST GREENWORKS - STAFF WORK LIST"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "W/E 03/08/2025"
heads = ["Staff", "Date", "Day", "Job / Round", "Suburb", "Start", "Hrs", "Notes"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True, color="FFFFFFFF"); c.fill = hdr; c.border = box
r = 5
total = 0
for staff, off, job, start, hrs, note, hidden in ROWS:
    d = D(off)
    vals = [staff, d, d.strftime("%a"), job, SUB.get(job), start, hrs, note or None]
    for i, v in enumerate(vals, 1):
        c = ws.cell(row=r, column=i, value=v)
        c.border = box
        if i == 2: c.number_format = "dd/mm/yyyy"
        if i == 6 and v is not None: c.number_format = "h:mm"
    if hidden:
        ws.row_dimensions[r].hidden = True
    elif hrs:
        total += hrs
    r += 1
ws.cell(row=r, column=1, value="TOTAL HRS").font = bold
ws.cell(row=r, column=7, value=total).font = bold
for col, w in zip("ABCDEFGH", (16, 12, 6, 32, 18, 7, 6, 34)):
    ws.column_dimensions[col].width = w
ws.freeze_panes = "A5"
wb.save("Work List WE 03-08-2025.xlsx")
