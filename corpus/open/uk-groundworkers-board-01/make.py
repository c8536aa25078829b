# Groundworks contractor, Maidstone: labour board with sites across and days down, Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Labour Board 19-07-27.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
SITES = ["KINGS HILL PH3\nDrainage", "AYLESFORD\nWarehouse slab", "HEADCORN\nBungalow footings",
         "MAIDSTONE HOSPITAL\nStaff car park", "WEST MALLING\nDrop kerbs (starts Thu)", "YARD"]
N = "\n".join
GRID = [
    ("MON 19/07", [N(["WALSH", "COOK", "MAZUR", "BOWLES", "COX (360)"]), N(["O'BRIEN M", "O'BRIEN S", "NOWAK", "TANNER", "GILL", "NUNN"]),
                   N(["PRATT", "MARSH"]), N(["AYRES", "REID", "BLOOM"]), None, None], "NUNN - dentist 8:30, site by 11"),
    ("TUE 20/07", [N(["WALSH", "COOK", "MAZUR", "BOWLES", "COX (360)"]), "AS MON",
                   N(["PRATT", "MARSH"]), N(["AYRES", "REID", "BLOOM", "Kent Kerbs (sub)"]), None, None], None),
    ("WED 21/07", [N(["WALSH", "COOK", "MAZUR", "COX (360) am"]), N(["O'BRIEN M", "O'BRIEN S", "NOWAK", "TANNER", "GILL", "NUNN", "AB Concrete Pumping - POUR 7am"]),
                   N(["PRATT", "MARSH", "COX (pm)"]), N(["AYRES", "REID", "BLOOM", "Kent Kerbs (sub)"]), None, None], "BOWLES - CSCS test (Ashford)"),
    ("THU 22/07", [N(["WALSH", "COOK", "MAZUR", "BOWLES", "COX (360)"]), N(["O'BRIEN M", "NOWAK", "TANNER", "GILL"]),
                   N(["PRATT", "MARSH", "NUNN"]), N(["AYRES", "REID", "BLOOM", "TANNER"]), "Kent Kerbs (sub)", None], "O'BRIEN S - hol"),
    ("FRI 23/07", [N(["WALSH", "COOK", "MAZUR", "BOWLES"]), N(["O'BRIEN M", "O'BRIEN S", "NOWAK", "TANNER", "GILL"]),
                   N(["PRATT", "MARSH"]), "Hospital open day - NO ACCESS", "TBC", N(["AYRES", "REID", "BLOOM"])], "COX - hol"),
    ("SAT 24/07", [None, N(["O'BRIEN M", "NOWAK", "(O/T - power float)"]), None, None, None, None], None),
]
PLANT = ["PLANT:  13T 360 - own - Kings Hill",
         "9T dumper - Aylesford (NUNN)",
         "Twin drum roller - Headcorn - Sevenoaks Plant hire, off-hire Thu",
         "Wacker plate x2 - yard"]
CONTACTS = ["Terry WALSH 07700 900501 (ganger KH)", "Mick O'BRIEN 07700 900502 (ganger AY)", "Sean O'BRIEN (Mick's lad)",
            "Dave PRATT 07700 900503 (ganger HC)", "Paul AYRES 07700 900504 (ganger MH)", "Steve COX - 360 driver",
            "Gary NUNN - dumper/roller", "Darren COOK, Lukasz MAZUR, Jamie BOWLES, Kacper NOWAK, Lee TANNER, Ryan GILL,",
            "Billy MARSH, Connor REID, Nathan BLOOM"]
wb = Workbook()
ws = wb.active
ws.title = "Board"
ws["A1"] = "MEDWAY VALLEY GROUNDWORKS - LABOUR BOARD - W/C 19/07/2027"
ws["A1"].font = Font(bold=True, size=14)
heads = ["DAY"] + SITES + ["HOLS / SICK / OFF"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=3, column=i, value=h)
    c.font = Font(bold=True)
    c.alignment = Alignment(wrap_text=True, horizontal="center", vertical="center")
    c.fill = PatternFill("solid", fgColor="F4B084")
    c.border = box
ws.row_dimensions[3].height = 32
r = 4
for day, cells, offcol in GRID:
    ws.cell(row=r, column=1, value=day).font = Font(bold=True)
    ws.cell(row=r, column=1).border = box
    for j, v in enumerate(cells, 2):
        c = ws.cell(row=r, column=j, value=v)
        c.alignment = Alignment(wrap_text=True, vertical="top")
        c.border = box
        if day.startswith("SAT"):
            c.fill = PatternFill("solid", fgColor="EDEDED")
    oc = ws.cell(row=r, column=8, value=offcol)
    oc.alignment = Alignment(wrap_text=True, vertical="top")
    oc.border = box
    ws.row_dimensions[r].height = 100 if not day.startswith("SAT") else 45
    r += 1
r += 1
for p in PLANT:
    ws.cell(row=r, column=1, value=p)
    r += 1
r += 1
for k, c in enumerate(CONTACTS):
    ws.cell(row=r + k, column=1, value=c)
ws.column_dimensions["A"].width = 14
for col in "BCDEFG":
    ws.column_dimensions[col].width = 24
ws.column_dimensions["H"].width = 30
wb.properties.created = datetime.datetime(2027, 7, 15, 14, 0)
wb.properties.modified = datetime.datetime(2027, 7, 16, 15, 30)
wb.save(OUT)
