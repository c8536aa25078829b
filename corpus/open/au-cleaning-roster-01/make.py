#!/usr/bin/python3
# CleanPro Facility Services, Sydney: fortnightly roster exported from the ops manager's Excel 97 workbook (.xls).
import datetime as dt, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter as L

# one string of 14 codes per row, Mon 19/01/2026 .. Sun 01/02/2026; "_" = empty cell
ROSTER = [
    ("WESTFIELD PARRAMATTA - CENTRE CLEAN (7 days)", [
        ("SANTOS, Maria", "OFF OFF D D D A/L A/L A/L A/L A/L A/L A/L A/L A/L"),
        ("PARK, Jun", "D OFF OFF D D D D D OFF OFF D D D D"),
        ("JIMENEZ, Rosa", "D D OFF OFF D D D D D OFF OFF D D D"),
        ("GURUNG, Anil", "D D D OFF OFF D D D D D OFF OFF D D"),
        ("DELA CRUZ, Liezel", "D D D D OFF OFF D D D D D OFF OFF D"),
        ("ZIELINSKI, Tomasz", "D D D D D OFF OFF D D D D D OFF OFF"),
        ("NGUYEN, Ha", "OFF SL D D D D OFF OFF D D D D D OFF"),
        ("RAI, Sunita", "OFF OFF D D D D D OFF OFF D D D D D"),
        ("MENDOZA, Carlos", "E OFF OFF E E E E E OFF OFF E E E E"),
        ("ODUYA, Grace", "E E OFF OFF TIL E E E E OFF OFF E E E"),
        ("ZHANG, Wei", "E E E OFF OFF E E E E E OFF OFF E E"),
        ("SHRESTHA, Deepak", "E E E E OFF OFF E E E E E OFF OFF E"),
        ("FONUA, Lani", "N N N N N OFF OFF N N N N N OFF OFF"),
        ("PETROV, Ivan", "LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL"),
        ("BANDA, Mercy", "OFF OFF N N N N N OFF OFF N N N N N"),
        ("ITO, Kenji", "N OFF OFF N N N N N OFF OFF N N N N"),
    ]),
    ("MACQUARIE UNI - LIBRARY & LECTURE HALLS (Mon-Fri)", [
        ("RAHIMI, Fatima", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("ORTIZ, Juan Pablo", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("LIN, Mei", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("MAGAR, Sabitri", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("MENSAH, Joseph", "E E E E E OFF OFF PH E E E RDO OFF OFF"),
        ("LOPES, Ana", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("KIM, Hyun-woo", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("TAUFA, Priscilla", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("KUMAR, Rajesh", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("IVANOVA, Olga", "A/L A/L A/L A/L A/L OFF OFF PH E E E E OFF OFF"),
    ]),
    ("NORWEST BUSINESS PARK - OFFICES B1-B3 (Mon-Fri)", [
        ("THAPA, Bikash", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("VARGAS, Marisol", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("LE, Tuan", "E E _ E E OFF OFF PH E E E E OFF OFF"),
        ("BASNET, Nirmala", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("KOWALCZYK, Peter", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("SANTIAGO, Joy", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("OTIENO, Samuel", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("TANAKA, Yuki", "E E E E RDO OFF OFF PH E E E E OFF OFF"),
        ("ADHIKARI, Ramesh", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("POPESCU, Elena", "E E E E E OFF OFF PH E E E E OFF OFF"),
        ("VACANT x3 (B4 start-up clean, new contract)", "- - - - - - - - - - - D - -"),
    ]),
    ("SYDNEY OLYMPIC PARK - STADIUM EVENTS (casual)", [
        ("REID, Lachlan", "- - - - - D - D - - - - E -"),
        ("NGUYEN, Chloe", "- - - - - D - D - - - - E -"),
        ("BYRNE, Mitchell", "- - - - - D - E - - - - E -"),
        ("WARD, Ashleigh", "- - - - - D - E - - - - E -"),
        ("SANTOS, Maria (WP)", "- - - - - - - D - - - - - -"),
        ("PARK, Jun (WP)", "- - - - - - - - - - - - D -"),
    ]),
    ("RELIEF / FLOAT", [
        ("KARKI, Roshan", "WP-D WP-D WP-D WP-D WP-D/NW-E OFF OFF WP-D WP-D WP-D WP-D WP-D OFF OFF"),
        ("HERRERA, Dulce", "MQ-E MQ-E MQ-E MQ-E MQ-E OFF OFF WP-E NW-E NW-E NW-E NW-E OFF OFF"),
        ("ELLIS, Mark", "OFF OFF WP-N WP-N WP-N WP-N WP-N WP-N WP-N OFF OFF WP-N WP-N WP-N"),
        ("VAKE, Siosaia", "NW-E NW-E NW-E NW-E NW-E OFF OFF WP-D MQ-E MQ-E MQ-E MQ-E OFF OFF"),
        ("POUDEL, Krishna", "WP-D WP-D WP-D WP-D RDO WP-D WP-D OFF OFF WP-D _ WP-D WP-D WP-D"),
        ("CHO, Jenny", "MQ-E MQ-E MQ-E MQ-E MQ-E OFF OFF OFF MQ-E MQ-E MQ-E MQ-E OFF OFF"),
        ("CASTILLO, Luis", "A/L A/L A/L A/L A/L OFF OFF OFF NW-E NW-E NW-E NW-E WP-D WP-D"),
        ("O'HARA, Bernadette", "WP-E WP-E WP-E WP-E WP-E WP-E OFF WP-E OFF WP-E WP-E WP-E WP-E WP-E"),
    ]),
]

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "Roster"
    bold = Font(bold=True)
    thin = Side(style="thin", color="FF808080")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    secfill = PatternFill("solid", fgColor="FFC6E0B4")
    lvfill = PatternFill("solid", fgColor="FFFFE699")
    phfill = PatternFill("solid", fgColor="FFF4B084")
    ws["A1"] = "CLEANPRO FACILITY SERVICES - SYDNEY OPERATIONS"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "ROSTER  F/N ending 01/02/2026"
    ws["A2"].font = bold
    ws["A3"] = "Fortnight 19/01/2026 - 01/02/2026.  Australia Day Mon 26/01 = PH (Westfield open, penalty rates apply)"
    start = dt.date(2026, 1, 19)
    days = [start + dt.timedelta(i) for i in range(14)]
    ws.cell(row=5, column=1, value="Employee").font = bold
    for i, d in enumerate(days):
        a = ws.cell(row=5, column=2 + i, value=d.strftime("%a"))
        b = ws.cell(row=6, column=2 + i, value=d.strftime("%d/%m"))
        for c in (a, b):
            c.font = bold; c.alignment = Alignment(horizontal="center"); c.border = box
            if i == 7: c.fill = phfill
    ws.cell(row=5, column=16, value="Shifts").font = bold
    r = 7
    heads = [0] * 14
    for sect, people in ROSTER:
        ws.cell(row=r, column=1, value=sect).font = bold
        for col in range(1, 17):
            ws.cell(row=r, column=col).fill = secfill
        r += 1
        for name, codes in people:
            cs = codes.split()
            assert len(cs) == 14, name
            ws.cell(row=r, column=1, value=name).border = box
            n = 0
            for i, code in enumerate(cs):
                v = None if code == "_" else code.replace("-", " ").replace("/", " / ") if code != "-" and code not in ("A/L",) else code
                c = ws.cell(row=r, column=2 + i, value=v)
                c.alignment = Alignment(horizontal="center"); c.border = box
                if code in ("A/L", "LSL", "TIL", "RDO", "SL"): c.fill = lvfill
                if code == "PH": c.fill = phfill
                if code in ("D", "E", "N") or code[:2] in ("WP", "MQ", "NW"):
                    n += 1
                    if not name.startswith("VACANT"):
                        heads[i] += 1
            ws.cell(row=r, column=16, value=n).alignment = Alignment(horizontal="center")
            r += 1
    r += 1
    ws.cell(row=r, column=1, value="Staff on shift").font = bold
    for i, n in enumerate(heads):
        ws.cell(row=r, column=2 + i, value=n).alignment = Alignment(horizontal="center")
    r += 2
    ws.cell(row=r, column=1, value="KEY").font = bold
    key = ["D = Day 0600-1430", "E = Evening 1600-2230", "N = Night 2200-0630",
           "OFF = rostered day off", "RDO = rostered day off (accrued)", "A/L = annual leave",
           "LSL = long service leave", "TIL = time in lieu", "SL = sick leave", "PH = public holiday (site closed)",
           "- = not rostered (casual)", "Float codes: WP = Westfield Parramatta, MQ = Macquarie Uni, NW = Norwest, then the shift"]
    for k in key:
        r += 1
        ws.cell(row=r, column=1, value=k)
    ws.column_dimensions["A"].width = 44
    for i in range(14):
        ws.column_dimensions[L(2 + i)].width = 8
    ws.column_dimensions["P"].width = 7
    ws.freeze_panes = "B7"
    wb.save(path)

out = "Roster FN ending 01-02-2026.xls"
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Roster FN ending 01-02-2026.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-au-cleaning-roster-01", "--headless",
                "--convert-to", "xls", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
print("wrote", out)
