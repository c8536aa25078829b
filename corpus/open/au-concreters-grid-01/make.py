#!/usr/bin/python3
# Swan Valley Concrete, Perth: AM/PM crew grid with job codes, kept in an old Excel workbook (.xls).
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

DAYS = ["Mon 2/6", "Tue 3/6", "Wed 4/6", "Thu 5/6", "Fri 6/6"]
# per person: Tue..Fri as (AM, PM)
GRID = [
 ("Rob Tanner (foreman)", [("BAL", "BAL"), ("BAL", "BAL"), ("BAL", "BAL"), ("JDP", "JDP")]),
 ("Luke Mwangi", [("BAL", "BAL"), ("BAL", "BAL"), ("BAL", "BAL"), ("JDP", "JDP")]),
 ("Brent Holt", [("FRE", "FRE"), ("BAL/FRE", "FRE"), ("FRE", "FRE"), ("FRE", "FRE")]),
 ("Cam Nguyen", [("BAL", "JDP"), ("JDP", "JDP"), ("JDP", "JDP"), ("JDP", "JDP")]),
 ("Stevo", [("FRE", "FRE"), ("FRE", "FRE"), ("FRE", "FRE"), ("YARD", "YARD")]),
 ("Kieran Doyle", [("JDP", "JDP"), ("JDP", "JDP"), (None, None), ("BAL", "BAL")]),
 ("Jai (app)", [("BAL", "BAL"), ("BAL", "BAL"), ("BAL", "BAL"), ("TAFE", "BAL")]),
]

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "Crew"
    bold = Font(bold=True)
    thin = Side(style="thin", color="FF808080")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    wa = PatternFill("solid", fgColor="FFC9C9C9")
    ws["A1"] = "SWAN VALLEY CONCRETE - CREW GRID"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "W/C 02/06/2025"
    ws.cell(row=4, column=1, value="Name").font = bold
    for i, d in enumerate(DAYS):
        ws.merge_cells(start_row=4, start_column=2 + 2 * i, end_row=4, end_column=3 + 2 * i)
        c = ws.cell(row=4, column=2 + 2 * i, value=d)
        c.font = bold; c.alignment = Alignment(horizontal="center")
        for j, h in enumerate(("AM", "PM")):
            c = ws.cell(row=5, column=2 + 2 * i + j, value=h)
            c.font = bold; c.alignment = Alignment(horizontal="center"); c.border = box
    r = 6
    for name, cells in GRID:
        ws.cell(row=r, column=1, value=name).border = box
        for i, (am, pm) in enumerate(cells):
            for j, v in enumerate((am, pm)):
                c = ws.cell(row=r, column=4 + 2 * i + j, value=v)
                c.border = box; c.alignment = Alignment(horizontal="center")
        r += 1
    last = r - 1
    ws.merge_cells(start_row=6, start_column=2, end_row=last, end_column=3)
    c = ws.cell(row=6, column=2, value="WA DAY\n(public holiday)")
    c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True); c.font = bold
    for rr in range(6, last + 1):
        for cc in (2, 3):
            ws.cell(row=rr, column=cc).fill = wa
    r += 1
    ws.cell(row=r, column=1, value="JOB CODES").font = bold
    for k, v in [("BAL", "Baldivis - house slabs Lots 201-203"), ("FRE", "Fremantle - footpath renewal (City of Fremantle)"),
                 ("JDP", "Joondalup - exposed agg driveway (Miller)"), ("YARD", "Yard, Malaga - clean up / service pump"),
                 ("TAFE", "Apprentice trade school")]:
        r += 1
        ws.cell(row=r, column=1, value=k)
        ws.cell(row=r, column=2, value=v)
    ws.cell(row=r + 2, column=1, value="Pour Baldivis Lot 201 Wed 6:30am - pump booked (Perth Concrete Pumping).")
    ws.column_dimensions["A"].width = 22
    for i in range(10):
        ws.column_dimensions["BCDEFGHIJK"[i]].width = 9
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Crew grid WC 02-06-25.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-au-concreters-grid-01", "--headless",
                "--convert-to", "xls", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
