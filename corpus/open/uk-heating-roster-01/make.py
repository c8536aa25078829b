# Gas servicing & repairs contract (council housing), Hull: fortnight engineer roster with codes, Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Engineer roster 04.05.26 - 17.05.26.xlsx"
START = datetime.date(2026, 5, 4)
DAYS = [START + datetime.timedelta(days=i) for i in range(14)]
STAFF = [
    ("Dave Ellerby (Sup)", "", "", "BH SUP SUP SUP SUP . . SUP SUP SUP SUP SUP . ."),
    ("Phil Tindall", "", "", "BH W W W W . . W W W/L W W . ."),
    ("Sana Begum", "", "Hospital appt Thu 7th (all day)", "BH E E E E . . E E E E E . ."),
    ("Greg Ashby", "", "", "BH N N N N . . N . N N N . ."),
    ("Lorna Pickering", "", "", "X RD C C C . . C C C C C . ."),
    ("Jamal Hussain", "", "", "X RD E E E . . E E E E E . ."),
    ("Mick Walker", "OC wk 1", "", "BH N N N N X X RD N N N N . ."),
    ("Kerry Suddaby", "", "", "BH C C C C X X RD C C C C . ."),
    ("Tony Marr", "OC wk 2", "", "BH L L L L . . L L L L RD X X"),
    ("Ravi Chandra", "", "", "BH W W W W . . W W W L RD X X"),
    ("Becky Holmes", "", "", "BH L L AL AL . . AL AL L L TR . ."),
    ("Stuart Dyson", "", "", "BH E E S S . . E E E E E . ."),
    ("Kyle Foster (app)", "", "", "BH W W COL W . . W W COL W W . ."),
    ("Chloe Rudd (app)", "", "", "BH E E COL E . . E E COL E E . ."),
    ("Aaron Pybus", "", "", "BH N N N N . . N N N N N . ."),
    ("Humber Gas Services (sub)", "", "overflow servicing", ". . W W . . . . . . N N . ."),
]
LEGEND = [
    ("W", "West Hull patch 08:00-16:30"), ("E", "East Hull patch 08:00-16:30"), ("N", "North Hull (Bransholme) patch 08:00-16:30"),
    ("C", "City Centre patch 08:00-16:30"), ("L", "Late cover, all patches 12:00-20:00"), ("X", "Emergency cover (weekend / bank hol) 08:00-16:00"),
    ("SUP", "Supervisor - audits / first-time-fix checks"), ("RD", "Rest day (after / before weekend cover)"),
    ("AL", "Annual leave"), ("S", "Sick"), ("TR", "Training"), ("COL", "College (apprentices)"), ("BH", "Bank holiday"),
    ("OC", "On call 20:00-08:00 for the week (phone only)"),
]
FILLS = {"AL": "FFFF00", "S": "FF9999", "TR": "9BC2E6", "COL": "9BC2E6", "RD": "D9D9D9", "BH": "BFBFBF", "X": "F8CBAD", "L": "E2EFDA"}
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = Workbook()
ws = wb.active
ws.title = "Roster"
ws["A1"] = "HUMBERSIDE HEATING SERVICES - HOUSING GAS CONTRACT - ENGINEER ROSTER"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Fortnight 04/05/2026 - 17/05/2026  (Mon 4th = Early May bank holiday)"
ws.cell(row=4, column=1, value="Engineer").font = Font(bold=True)
ws.cell(row=4, column=2, value="On call").font = Font(bold=True)
for i, d in enumerate(DAYS):
    c = ws.cell(row=4, column=3 + i, value=d.strftime("%a") + "\n" + d.strftime("%d-%b"))
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center", wrap_text=True)
    if d.weekday() >= 5:
        c.fill = PatternFill("solid", fgColor="EDEDED")
ws.cell(row=4, column=17, value="Notes").font = Font(bold=True)
r = 5
for name, oc, note, cells in STAFF:
    ws.cell(row=r, column=1, value=name).border = box
    ws.cell(row=r, column=2, value=oc or None).border = box
    for i, v in enumerate(cells.split()):
        v = None if v == "." else v
        c = ws.cell(row=r, column=3 + i, value=v)
        c.border = box
        c.alignment = Alignment(horizontal="center")
        if v in FILLS:
            c.fill = PatternFill("solid", fgColor=FILLS[v])
    ws.cell(row=r, column=17, value=note or None)
    r += 1
r += 1
ws.cell(row=r, column=1, value="UNCOVERED").font = Font(bold=True, color="C00000")
ws.cell(row=r, column=3 + 11, value="L - no late cover!").font = Font(bold=True, color="C00000")
r += 2
ws.cell(row=r, column=1, value="CODES").font = Font(bold=True)
for k, (code, txt) in enumerate(LEGEND, 1):
    a = ws.cell(row=r + k, column=1, value=code)
    if code in FILLS:
        a.fill = PatternFill("solid", fgColor=FILLS[code])
    ws.cell(row=r + k, column=2, value=txt)
ws.column_dimensions["A"].width = 26
ws.column_dimensions["B"].width = 10
for i in range(14):
    ws.column_dimensions[ws.cell(row=4, column=3 + i).column_letter].width = 8
ws.column_dimensions["Q"].width = 32
ws.row_dimensions[4].height = 30
ws.freeze_panes = "C5"
wb.properties.created = datetime.datetime(2026, 4, 24, 10, 0)
wb.properties.modified = datetime.datetime(2026, 5, 1, 15, 0)
wb.save(OUT)
