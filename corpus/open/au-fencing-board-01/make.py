#!/usr/bin/python3
# Capital Fencing Co, Canberra: job board in LibreOffice Calc (.ods), jobs down, initials in cells.
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

JOBS = [
    ("Gungahlin - Colorbond boundary", "14 Hibberson St, Gungahlin", [None, "TJ, AS", "TJ, AS", "TJ, AS", "TJ, AS"]),
    ("Belconnen - pool fence (Wilson)", "7 Eardley St, Bruce", [None, "LN", "LN", "LN", "ON HOLD - pool inspector"]),
    ("Tharwa Rd - rural post & wire", "Lot 3 Tharwa Rd, Tuggeranong", [None, "CF + CPHB", "CF, LN", "CF", "CF"]),
    ("Kingston - timber paling (strata)", "22 Jardine St, Kingston", [None, None, None, "?? need 2", "LN"]),
    ("Yard / prefab panels", "Fyshwick yard", [None, None, "BK", None, None]),
    ("Quotes", "", [None, "BK (pm)", None, "BK", None]),
]

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "Board"
    bold = Font(bold=True)
    thin = Side(style="thin", color="FF808080")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    ph = PatternFill("solid", fgColor="FFB7DEE8")
    hold = PatternFill("solid", fgColor="FFFFEB9C")
    ws["A1"] = "CAPITAL FENCING CO - JOB BOARD"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "W/C 9/3/2026"
    hdr = ["Job", "Address", "Mon 9/3", "Tue 10/3", "Wed 11/3", "Thu 12/3", "Fri 13/3"]
    for i, h in enumerate(hdr, 1):
        c = ws.cell(row=4, column=i, value=h)
        c.font = bold; c.border = box
    r = 5
    for job, addr, cells in JOBS:
        ws.cell(row=r, column=1, value=job).border = box
        ws.cell(row=r, column=2, value=addr or None).border = box
        for i, v in enumerate(cells):
            c = ws.cell(row=r, column=3 + i, value=v)
            c.border = box
            if v and v.startswith("ON HOLD"):
                c.fill = hold
        r += 1
    last = r - 1
    ws.merge_cells(start_row=5, start_column=3, end_row=last, end_column=3)
    c = ws.cell(row=5, column=3, value="CANBERRA DAY\n(public holiday)")
    c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
    c.font = bold
    for rr in range(5, last + 1):
        ws.cell(row=rr, column=3).fill = ph
    r += 1
    ws.cell(row=r, column=1, value="A/L / OFF").font = bold
    ws.cell(row=r, column=7, value="AS")
    r += 2
    ws.cell(row=r, column=1, value="KEY").font = bold
    for k in ["BK = Brad Kelly (0412 555 301)", "TJ = Tom Jarvis", "AS = Ahmed Saleh", "LN = Liam Nguyen",
              "CF = Corey Fisher", "CPHB = Capital Post Hole Boring (sub) - auger truck Tue only"]:
        r += 1
        ws.cell(row=r, column=1, value=k)
    ws.column_dimensions["A"].width = 34
    ws.column_dimensions["B"].width = 30
    for col in "CDEFG":
        ws.column_dimensions[col].width = 16
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Job Board WC 9-3-26.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-au-fencing-board-01", "--headless",
                "--convert-to", "ods", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
