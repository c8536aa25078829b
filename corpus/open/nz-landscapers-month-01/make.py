#!/usr/bin/python3
# Mark Dobson Landscapes, Christchurch: month planner kept in LibreOffice Calc (.ods).
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter as L

BOX = {
 1: "Halswell planting - Mark, Tui\nLincoln Uni mow - Ollie, Shay\nMerivale paving - Ngaio (prep)",
 2: "Halswell planting - Mark, Tui\nLincoln Uni mow - Ollie, Shay\nMerivale paving - Ngaio",
 3: "Halswell - Mark, Tui, Ngaio\nLincoln Uni mow - Ollie, Shay",
 4: "Merivale paving - Mark, Tui, Ngaio\nLincoln Uni mow - Ollie\nShay - dentist 9am then Lincoln",
 5: "Merivale paving - Mark, Tui, Ngaio, Ollie\nShay - yard / service mowers",
 6: "WAITANGI DAY",
 8: "WAITANGI DAY (observed) - stat hol",
 9: "Merivale paving - Mark, Tui, Ngaio\nLincoln Uni mow - Ollie, Shay",
 10: "Merivale paving - Mark, Tui, Ngaio\nLincoln Uni mow - Ollie, Shay",
 11: "Merivale paving - Mark, Tui\nSumner retaining wall - Ngaio, Ollie (set out)",
 12: "Sumner retaining wall - Mark, Ngaio, Ollie\nMerivale - Tui (finish off)\nLincoln Uni mow - Shay",
 13: "Sumner wall - Mark (OT)",
 15: "Sumner retaining wall - Mark, Ngaio, Ollie\nLincoln Uni mow - Tui, Shay",
 16: "RAIN - no work",
 17: "Sumner wall - Mark, Ngaio, Ollie\nLincoln Uni mow - Tui, Shay, Ollie",
 18: "Sumner wall - Mark, Ngaio, Ollie\nLincoln Uni mow - Tui, Shay",
 19: "Sumner wall - Mark, Ngaio\nLincoln Uni mow - Ollie, Shay\nHalswell - Tui (replace 3 hebes)\nRolleston new build lawn - ?? (need 2)",
 22: "Tui A/L til Fri\nSumner wall - Mark, Ngaio\nRolleston lawn - Ollie, Shay",
 23: "Sumner wall - Mark, Ngaio\nRolleston lawn - Ollie, Shay",
 24: "Sumner wall - Mark, Ngaio, Ollie\nLincoln Uni mow - Shay",
 25: "Sumner wall - Mark, Ngaio, Tui\nLincoln Uni mow - Ollie, Shay",
 26: "Sumner wall - Mark, Ngaio\nLincoln Uni mow - Ollie, Shay",
}

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "Feb 2027"
    thin = Side(style="thin", color="FF000000")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    grey = PatternFill("solid", fgColor="FFEEEEEE")
    ws["A1"] = "MARK DOBSON LANDSCAPES"
    ws["A1"].font = Font(bold=True, size=14)
    ws["A2"] = "FEBRUARY 2027"
    ws["A2"].font = Font(bold=True, size=12)
    for i, dname in enumerate(["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]):
        c = ws.cell(row=4, column=1 + i, value=dname)
        c.font = Font(bold=True); c.alignment = Alignment(horizontal="center"); c.border = box
        ws.column_dimensions[L(1 + i)].width = 30
    day = 1
    r = 5
    for week in range(4):
        for dow in range(7):
            n = ws.cell(row=r, column=1 + dow, value=day)
            n.font = Font(bold=True); n.alignment = Alignment(horizontal="left"); n.border = box
            t = ws.cell(row=r + 1, column=1 + dow, value=BOX.get(day))
            t.alignment = Alignment(wrap_text=True, vertical="top"); t.border = box
            if dow >= 5:
                n.fill = grey; t.fill = grey
            day += 1
        ws.row_dimensions[r + 1].height = 75
        r += 2
    ws.cell(row=r + 1, column=1, value="Crew: Mark, Tui, Ollie, Shay, Ngaio.  Mowing contract Lincoln Uni = 2 days min per week.")
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Feb 2027 planner.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-nz-landscapers-month-01", "--headless",
                "--convert-to", "ods", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
