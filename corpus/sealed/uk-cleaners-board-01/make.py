# Cleaning company, Bournemouth: seven-day site board for the summer season, Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Site board wc 19 July.xlsx"
HEAD = ["SITE", "MON 19", "TUE 20", "WED 21", "THU 22", "FRI 23", "SAT 24", "SUN 25"]
ROWS = [
    ("Boscombe Cliff Hotel - public areas (7-2)", ["Kelly, Dawn", "Kelly, Dawn", "Kelly, Maria", "Kelly, Dawn + Poole Carpet Care (sub)", "Dawn, Maria", "Dawn, Maria, Lukas", "Maria, Lukas"]),
    ("Westbourne offices (eve 6-9)", ["Hannah, Ewa", "Hannah, Ewa", "Hannah, Ewa", "Hannah, Jade", "Ewa, Jade", "closed", "closed"]),
    ("Poole Quay Dental (eve 6-8)", ["NEEDS COVER", "-", "Sophie", "-", "Lukas", "-", "-"]),
    ("Christchurch Rd retail units (8-12)", ["-", "Sophie, Agnes, Kelly", "-", "Sophie, Agnes, Lukas", "-", "-", "-"]),
    ("Sandbanks holiday lets - changeovers (10-4)", ["-", "-", "-", "-", "Sophie, Agnes, Jade", "Sophie, Agnes, Jade, Tracy, Agency x2", "Sophie, Agnes, Jade, Ewa"]),
    ("Pier Approach cafe - deep clean (night)", ["-", "-", "Paul, Lukas", "-", "-", "-", "-"]),
    ("Windows round", ["Paul", "Paul", "-", "Paul", "Paul", "-", "-"]),
    ("Linen run (driver)", ["Ben", "Ben", "-", "Ben", "Ben", "Ben", "-"]),
    ("Supervisor checks", ["Tracy", "Tracy", "Tracy", "Tracy", "Tracy", "-", "-"]),
]
OFF = ["Maria, Lukas, Jade, Sophie, Agnes", "Maria, Lukas, Jade", "Dawn, Jade, Agnes, Ben", "Ewa",
       "Kelly, Hannah", "Kelly, Hannah, Ewa, Paul", "Tracy, Kelly, Dawn, Hannah, Paul, Ben, Ewa"]
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = Workbook()
ws = wb.active
ws.title = "Board"
ws["A1"] = "SOLENT SHORE CLEANING - SITE BOARD"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Week commencing Monday 19th July 2027 - 7 day cover (season)"
for i, h in enumerate(HEAD, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True, color="FFFFFF")
    c.fill = PatternFill("solid", fgColor="0070C0")
    c.border = box
    c.alignment = Alignment(horizontal="center")
r = 5
for site, cells in ROWS:
    ws.cell(row=r, column=1, value=site).border = box
    for j, v in enumerate(cells, 2):
        c = ws.cell(row=r, column=j, value=v)
        c.border = box
        c.alignment = Alignment(wrap_text=True, horizontal="center")
        if v == "NEEDS COVER":
            c.font = Font(bold=True, color="C00000")
        if v == "closed":
            c.fill = PatternFill("solid", fgColor="D9D9D9")
    r += 1
r += 1
ws.cell(row=r, column=1, value="DAYS OFF").font = Font(bold=True)
for j, v in enumerate(OFF, 2):
    c = ws.cell(row=r, column=j, value=v)
    c.fill = PatternFill("solid", fgColor="FFF2CC")
    c.alignment = Alignment(wrap_text=True, horizontal="center")
    c.border = box
r += 2
ws.cell(row=r, column=1, value="Vans: Van 1 Ben (linen), Van 2 Paul (ladders), Tracy own car")
ws.cell(row=r + 1, column=1, value="Agency = Dorset Staffing, 2 bodies Sat only. Poole Carpet Care = sub (hotel carpets Thu).")
ws.column_dimensions["A"].width = 44
for col in "BCDEFGH":
    ws.column_dimensions[col].width = 22
wb.properties.created = datetime.datetime(2027, 7, 14, 10, 0)
wb.properties.modified = datetime.datetime(2027, 7, 16, 16, 45)
wb.save(OUT)
