#!/usr/bin/python3
# Sparkworks Electrical, Melbourne: fortnightly roster, shift codes per site, legend at the bottom.
import datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter as L

wb = Workbook()
ws = wb.active
ws.title = "FN 01-06 to 14-06"
bold = Font(bold=True)
thin = Side(style="thin", color="FF7F7F7F")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wkend = PatternFill("solid", fgColor="FFE7E6E6")
ph = PatternFill("solid", fgColor="FFF8CBAD")
sect = PatternFill("solid", fgColor="FF1F4E78")
lv = PatternFill("solid", fgColor="FFFFF2CC")

ws["A1"] = "SPARKWORKS ELECTRICAL PTY LTD"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "FORTNIGHTLY ROSTER  -  F/N ending Sun 14/06/2026"
ws["A2"].font = bold
ws["A3"] = "Issued 29/05/2026 by J. Mercer (ops)"

start = dt.date(2026, 6, 1)
days = [start + dt.timedelta(d) for d in range(14)]
ws.cell(row=5, column=1, value="Name").font = bold
ws.cell(row=5, column=2, value="Class").font = bold
for i, d in enumerate(days):
    c1 = ws.cell(row=5, column=3 + i, value=d.strftime("%a"))
    c2 = ws.cell(row=6, column=3 + i, value=f"{d.day}/{d.month}")
    for c in (c1, c2):
        c.font = bold; c.alignment = Alignment(horizontal="center"); c.border = box
        if d.weekday() >= 5: c.fill = wkend
        if d.day == 8: c.fill = ph
ws.cell(row=4, column=10, value="KING'S B'DAY").font = Font(bold=True, color="FFC00000")

_ = ""
sections = [
    ("WESTGATE TUNNEL - PKG 3 (Yarraville)", [
        ("Nick Papadopoulos", "LH", "D D D D D OFF OFF PH D D D RDO D OFF"),
        ("Danno Walsh", "EL", "N N N N OFF N N N OFF OFF N N N OFF"),
        ("Hamish Grant", "EL", "E E E E E OFF OFF PH E E E E D OFF"),
        ("Ahmed Karimi", "EL", "D D RDO D D D OFF PH D D D D OFF OFF"),
        ("Josh Lee", "APP 3", "D D D D D OFF OFF PH TAFE TAFE D D OFF OFF"),
    ]),
    ("MONASH MEDICAL CENTRE - L4 FITOUT (Clayton)", [
        ("Steve Rossi", "LH", "D D D D D _ _ PH D D D D _ _"),
        ("Tran Nguyen", "EL", "D D D D D _ _ PH A/L A/L A/L D _ _"),
        ("Fitzy", "EL", "D D D D RDO _ _ PH D D D D _ _"),
        ("Mel Carter", "EL", "D D _ D D _ _ PH D D D D _ _"),
        ("Liam O'Connor", "APP 2", "D D D D D _ _ PH _ _ _ _ _ _"),
        ("Zac Bell (from service)", "EL", "_ _ _ _ _ _ _ _ _ _ D _ _ _"),
    ]),
    ("SERVICE / MAINTENANCE VAN", [
        ("Gary Thompson", "EL", "LSL LSL LSL LSL LSL _ _ PH LSL LSL LSL LSL _ _"),
        ("Kate Morris", "EL", "D D D D TIL _ _ PH D D D D _ _"),
        ("Zac Bell", "EL", "D D D D D _ _ PH D D D D _ _"),
        ("Liam O'Connor", "APP 2", "_ _ _ _ _ _ _ _ D D D D _ _"),
    ]),
]
r = 7
counts = [0] * 14
for title, people in sections:
    c = ws.cell(row=r, column=1, value=title)
    c.font = Font(bold=True, color="FFFFFFFF")
    for col in range(1, 17):
        ws.cell(row=r, column=col).fill = sect
    r += 1
    for name, cls, codes in people:
        codes = codes.split()
        assert len(codes) == 14, name
        ws.cell(row=r, column=1, value=name).border = box
        ws.cell(row=r, column=2, value=cls).border = box
        for i, code in enumerate(codes):
            v = None if code == "_" else code
            c = ws.cell(row=r, column=3 + i, value=v)
            c.alignment = Alignment(horizontal="center"); c.border = box
            if days[i].weekday() >= 5: c.fill = wkend
            if days[i].day == 8: c.fill = ph
            if v in ("A/L", "LSL", "RDO", "TIL", "TAFE"): c.fill = lv
            if v in ("D", "E", "N"): counts[i] += 1
        r += 1
r += 1
ws.cell(row=r, column=1, value="On shift").font = bold
for i, n in enumerate(counts):
    ws.cell(row=r, column=3 + i, value=n).alignment = Alignment(horizontal="center")
r += 2
ws.cell(row=r, column=1, value="LEGEND").font = bold
legend = [("D", "Day 0700-1530"), ("E", "Early 0500-1330"), ("N", "Night 1900-0530"),
          ("RDO", "Rostered day off"), ("A/L", "Annual leave"), ("LSL", "Long service leave"),
          ("TIL", "Time in lieu"), ("PH", "Public holiday"), ("TAFE", "Apprentice trade school"),
          ("OFF", "Rostered off (tunnel 7-day roster)")]
for k, v in legend:
    r += 1
    ws.cell(row=r, column=1, value=k)
    ws.cell(row=r, column=2, value=v)
r += 2
ws.cell(row=r, column=1, value="Leave approved: Tran - A/L 9/6 to 12/6 (incl). Gary - LSL whole F/N.")
ws.cell(row=r + 1, column=1, value="Danno works the PH night on the tunnel (double time). Zac to Monash Thu 11/6 for the switchboard cut-over.")

ws.column_dimensions["A"].width = 26
ws.column_dimensions["B"].width = 7
for i in range(14):
    ws.column_dimensions[L(3 + i)].width = 6
ws.freeze_panes = "C7"
wb.save("Roster FN ending 14-06-2026.xlsx")
