# Scaffolding contractor, Southampton: weekly job board, kept in an old .xls workbook
import datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "JOB BOARD.xls"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
HEAD = ["Job", "Mon 11/01", "Tue 12/01", "Wed 13/01", "Thu 14/01", "Fri 15/01", "Sat 16/01", "Notes"]
ROWS = [
    ("Ocean Village - Block C (14 lift)", ["Gang A", "Gang A", "Gang A + Scott", "Gang A + Scott", "Gang A", "Gang A (O/T) am"], "Loading bay lift 9 this wk"),
    ("Shirley High St - shop front", ["Gang B", "Gang B", "Kyle, Bradley", None, None, None], "Handover Wed"),
    ("St Mary's Church - tower", ["Gang C", "Gang C", "Gang C", "Gang C less Luke + Scott", "Gang C", None], "Diocese - no radios in church"),
    ("Portswood Rd 112 - chimney", ["Scott + Craig", "Scott + Craig", "Strike - TBC", None, None, None], "Roofer done Tue"),
    ("Hythe Marina - boat shed STRIKE", [None, None, "Gang B less Kyle, Bradley", "Gang B", "Gang B + Solent Access (sub)", None], "Ferry 07:10 from Town Quay"),
    ("Eastleigh Depot - temp roof", [None] * 6, "ON HOLD (client)"),
    ("INSPECTIONS (Ray)", ["OV + St Mary's", "Office", "Shirley handover", "Office", None, None], ""),
    ("WAGON (Jim)", ["OV / Portswood", "Yard", "Hythe", "Hythe", "Hythe / yard", None], ""),
]
STATUS = [
    ("HOLIDAY", [None, "Deano", None, "Luke", "Ray", None]),
    ("SICK", [None] * 6),
    ("TRAINING", [None, None, "Craig (CISRS Pt 1)", "Craig (CISRS Pt 1)", "Craig (CISRS Pt 1)", None]),
]
GANGS = ["GANGS", "A = Lee (C/H), Ricky, Jay, Deano", "B = Sol (C/H), Marcin, Kyle, Bradley", "C = Tom (C/H), Aiden, Luke",
         "Floating: Scott (adv.), Craig (trainee)", "Ray - inspections / estimating", "Jim - wagon"]
wb = Workbook()
ws = wb.active
ws.title = "Board"
ws["A1"] = "SOTON SCAFFOLDING SERVICES - JOB BOARD  W/C 11/01/27"
ws["A1"].font = Font(bold=True, size=13)
for i, h in enumerate(HEAD, 1):
    c = ws.cell(row=3, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = PatternFill("solid", fgColor="FFD966")
    c.border = box
r = 4
for job, cells, note in ROWS:
    ws.cell(row=r, column=1, value=job).border = box
    for j, v in enumerate(cells):
        c = ws.cell(row=r, column=2 + j, value=v)
        c.border = box
        c.alignment = Alignment(wrap_text=True)
    ws.cell(row=r, column=8, value=note or None).border = box
    if note.startswith("ON HOLD"):
        for col in range(1, 9):
            ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="BFBFBF")
    r += 1
r += 1
for label, cells in STATUS:
    ws.cell(row=r, column=1, value=label).font = Font(bold=True)
    for j, v in enumerate(cells):
        ws.cell(row=r, column=2 + j, value=v).border = box
    r += 1
for k, g in enumerate(GANGS):
    c = ws.cell(row=3 + k, column=10, value=g)
    if k == 0:
        c.font = Font(bold=True)
ws.column_dimensions["A"].width = 34
for col in "BCDEFG":
    ws.column_dimensions[col].width = 22
ws.column_dimensions["H"].width = 30
ws.column_dimensions["J"].width = 38
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "JOB BOARD.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-scaffolders-board-01", "--headless",
                "--convert-to", "xls", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "JOB BOARD.xls"), OUT)
shutil.rmtree(tmp)
