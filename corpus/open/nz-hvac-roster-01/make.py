#!/usr/bin/python3
# Southern Cross Climate & Refrigeration, Auckland: fortnightly tech roster (Excel), leave register on its own tab.
import datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter as L

TEAMS = {
 "INS": "Install - Auckland Hospital plant room",
 "NS": "Service - North Shore",
 "CS": "Service - Central/South",
 "REF": "Refrigeration - supermarket stores",
 "COM": "Commissioning - Commercial Bay tower",
}
# Mon 26/05/2025 .. Sun 08/06/2025 ; "_" = blank
TECHS = [
 ("1041", "Hemi Rangi", "INS", "D D D D D _ _ PH D D D D _ _"),
 ("1052", "Josh Taylor", "INS", "D D D D D _ _ PH D D D D _ _"),
 ("1060", "Andrei Popov", "INS", "D D D D D _ _ PH D D D D _ _"),
 ("1063", "Sam Fa'alogo", "INS", "D D D D D _ _ PH D D D D _ _"),
 ("1077", "Liam O'Brien", "INS", "D D D D D _ _ PH D D D D _ _"),
 ("1081", "Arjun Mehta", "INS", "D D D D A/L _ _ PH D D D D _ _"),
 ("1090", "Tama Ruru", "INS", "D D _ D D _ _ PH D D D D _ _"),
 ("1102", "Kieran Walsh", "INS", "D D D D D _ _ PH D D D D _ _"),
 ("1015", "Priya Sharma", "NS", "D D D D D _ _ PH A/L A/L D A/L _ _"),
 ("1033", "Ben Cooper", "NS", "D SL D D D _ _ PH D D D D _ _"),
 ("1047", "Jordan Te Huia", "NS", "D D D D D _ _ PH D D D D _ _"),
 ("1058", "Chris Ma", "NS", "D D D D D _ _ PH D D D D _ _"),
 ("1111", "Nathan Reid", "NS", "D D D D D _ _ PH D D D D _ _"),
 ("1020", "Mele Tupou", "CS", "D D D D D _ _ PH D D D D _ _"),
 ("1038", "Daniel Kim", "CS", "D D D D D _ _ PH D D D D _ _"),
 ("1066", "Rhys Morgan", "CS", "D D D D D _ _ PH D D D D _ _"),
 ("1070", "Aisha Khan", "CS", "TIL D D D D _ _ PH D D D D _ _"),
 ("1119", "Toby Green", "CS", "D D D D D _ _ PH D D _ D _ _"),
 ("1008", "Wiremu Hohaia", "REF", "N N N N OFF OFF N N N N N OFF OFF N"),
 ("1025", "Raj Patel", "REF", "N N N N OFF OFF N N N N N OFF OFF N"),
 ("1044", "Grant Fowler", "REF", "TIL N N N OFF OFF N N N N N OFF OFF N"),
 ("1071", "Steve Lim", "REF", "D D D D D _ _ PH D D D D _ _"),
 ("1085", "Carl Jensen", "REF", "D D D D D _ _ PH D D D D _ _"),
 ("1124", "Isaac Taufa", "REF", "N N N N OFF OFF N N N N N OFF OFF N"),
 ("1012", "Emma Walker", "COM", "E E E TRN E _ _ PH E E E E _ _"),
 ("1050", "Hamish Bell", "COM", "E E E E E _ _ PH E E E E _ _"),
 ("1099", "Pieter de Vries", "COM", "E E E E E _ _ PH E E E E _ _"),
]
ONCALL = ["Ben C.", "Chris M.", "Jordan T.", "Nathan R.", "Mele T.", "Daniel K.", "Daniel K.",
          "Rhys M.", "Rhys M.", "Aisha K.", "Toby G.", "Chris M.", "Mele T.", "Mele T."]

wb = Workbook()
ws = wb.active
ws.title = "Roster"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wk = PatternFill("solid", fgColor="FFDDDDDD")
ph = PatternFill("solid", fgColor="FFFFC000")
lv = PatternFill("solid", fgColor="FFB4C6E7")

ws["A1"] = "SOUTHERN CROSS CLIMATE & REFRIGERATION LTD"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "TECHNICIAN ROSTER - F/N ending 8/06/2025"
ws["A2"].font = bold
start = dt.date(2025, 5, 26)
days = [start + dt.timedelta(i) for i in range(14)]
heads = ["Emp #", "Technician", "Team"]
for i, h in enumerate(heads, 1):
    ws.cell(row=4, column=i, value=h).font = bold
for i, d in enumerate(days):
    c = ws.cell(row=4, column=4 + i, value=f"{d.strftime('%a')} {d.day}/{d.month}")
    c.font = bold; c.alignment = Alignment(horizontal="center", wrap_text=True); c.border = box
    if d.weekday() >= 5: c.fill = wk
    if d == dt.date(2025, 6, 2): c.fill = ph
ws.cell(row=4, column=18, value="Hrs").font = bold
ws.cell(row=3, column=11, value="KINGS B'DAY").font = Font(bold=True, color="FFC00000")
r = 5
for emp, name, team, codes in TECHS:
    cs = codes.split()
    assert len(cs) == 14
    ws.cell(row=r, column=1, value=emp)
    ws.cell(row=r, column=2, value=name)
    ws.cell(row=r, column=3, value=team)
    hrs = 0
    for i, code in enumerate(cs):
        v = None if code == "_" else code
        c = ws.cell(row=r, column=4 + i, value=v)
        c.alignment = Alignment(horizontal="center"); c.border = box
        if days[i].weekday() >= 5: c.fill = wk
        if code == "PH": c.fill = ph
        if code in ("A/L", "SL", "TIL", "TRN"): c.fill = lv
        if code in ("D", "E", "N"): hrs += 8
    ws.cell(row=r, column=18, value=hrs)
    r += 1
r += 1
ws.cell(row=r, column=2, value="On call (after hours)").font = bold
for i, n in enumerate(ONCALL):
    ws.cell(row=r, column=4 + i, value=n).alignment = Alignment(horizontal="center")
r += 2
ws.cell(row=r, column=2, value="TEAMS").font = bold
for k, v in TEAMS.items():
    r += 1
    ws.cell(row=r, column=2, value=k)
    ws.cell(row=r, column=3, value=v)
r += 2
ws.cell(row=r, column=2, value="CODES").font = bold
for k, v in [("D", "Day 7:30-4:00"), ("E", "Early 6:00-2:30"), ("N", "Night 10pm-6:30am (stores after close)"),
             ("OFF", "Rostered off"), ("PH", "Public holiday"), ("A/L", "Annual leave"), ("SL", "Sick leave"),
             ("TIL", "Time in lieu"), ("TRN", "Training course (off site)")]:
    r += 1
    ws.cell(row=r, column=2, value=k)
    ws.cell(row=r, column=3, value=v)
ws.column_dimensions["B"].width = 20
ws.column_dimensions["C"].width = 7
for i in range(14):
    ws.column_dimensions[L(4 + i)].width = 7
ws.freeze_panes = "D5"

lvws = wb.create_sheet("Leave")
lvws["A1"] = "LEAVE REGISTER - approved"
lvws["A1"].font = bold
for i, h in enumerate(["Name", "Type", "From", "To", "Approved by"], 1):
    lvws.cell(row=3, column=i, value=h).font = bold
leave = [("Arjun Mehta", "A/L", dt.date(2025, 5, 30), dt.date(2025, 5, 30), "GF"),
         ("Priya Sharma", "A/L", dt.date(2025, 6, 3), dt.date(2025, 6, 6), "GF"),
         ("Emma Walker", "Training - Daikin VRV", dt.date(2025, 5, 29), dt.date(2025, 5, 29), "HB"),
         ("Aisha Khan", "TIL", dt.date(2025, 5, 26), dt.date(2025, 5, 26), "GF"),
         ("Grant Fowler", "TIL", dt.date(2025, 5, 26), dt.date(2025, 5, 26), "GF"),
         ("Hamish Bell", "A/L", dt.date(2025, 6, 23), dt.date(2025, 6, 27), "GF")]
for j, row in enumerate(leave):
    for i, v in enumerate(row, 1):
        c = lvws.cell(row=4 + j, column=i, value=v)
        if isinstance(v, dt.date): c.number_format = "dd/mm/yyyy"
lvws.column_dimensions["A"].width = 18
lvws.column_dimensions["B"].width = 22
lvws.column_dimensions["C"].width = 12
lvws.column_dimensions["D"].width = 12
wb.save("Roster F-N ending 08-06-2025.xlsx")
