# Roofing firm, Co. Sligo: job board kept in an old .xls; Wednesday rained out and marked over the column
import datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Roof board wc 17-11-25.xls"
HEAD = ["JOB", "Mon 17/11", "Tue 18/11", "Wed 19/11", "Thu 20/11", "Fri 21/11", "Sat 22/11"]
ROWS = [
    ("Strandhill - 3 Shore Rd (re-slate)", ["Seamus, Aidan, Dara", "Seamus, Aidan, Dara", None, "Aidan, Dara", "Aidan, Dara", "Aidan, Dara (O/T)"]),
    ("Rosses Point - holiday homes x4 (fascia/soffit/gutter)", ["Ciarán, Jimmy", "Ciarán, Jimmy", None, "Ciarán, Seamus (am)", "Ciarán", None]),
    ("Sligo town - Wine St shop (flat roof)", ["TBC", None, None, "Jimmy + Seamus (pm)", "Ollie, Jimmy", None]),
    ("Collooney church - lead", ["Ballisodare Leadwork (sub)", "Ballisodare Leadwork (sub)", None, "Ballisodare Leadwork (sub)", None, None]),
    ("Yard / workshop", ["Ollie", "Ollie", None, "Ollie", "Ollie", None]),
    ("Office / quotes", [None, None, None, None, "Seamus", None]),
]
wb = Workbook()
ws = wb.active
ws.title = "Board"
ws["A1"] = "GALLAGHER ROOFING - JOB BOARD"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "w/c 17/11/2025"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
for i, h in enumerate(HEAD, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = PatternFill("solid", fgColor="BDD7EE")
    c.border = box
r = 5
for job, cells in ROWS:
    ws.cell(row=r, column=1, value=job).border = box
    for j, v in enumerate(cells, 2):
        c = ws.cell(row=r, column=j, value=v)
        c.border = box
        c.alignment = Alignment(wrap_text=True)
    r += 1
last = r - 1
ws.merge_cells(start_row=5, start_column=4, end_row=last, end_column=4)
c = ws.cell(row=5, column=4, value="RAINED OUT\n- back Thurs -")
c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
c.font = Font(bold=True, color="1F4E78", size=14)
c.fill = PatternFill("solid", fgColor="DDEBF7")
r += 1
ws.cell(row=r, column=1, value="HOLS").font = Font(bold=True)
ws.cell(row=r, column=6, value="Dara").fill = PatternFill("solid", fgColor="FFFF00")
r += 2
ws.cell(row=r, column=1, value="Jimmy = apprentice.  Ollie = driver / yard.  Ballisodare Leadwork = sub, Collooney only.")
ws.cell(row=r + 1, column=1, value="Wine St - shop stays open, keep the noise down, skip on street Thurs")
ws.column_dimensions["A"].width = 50
for col in "BCDEFG":
    ws.column_dimensions[col].width = 24
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Roof board wc 17-11-25.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-ie-roofers-board-01", "--headless",
                "--convert-to", "xls", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "Roof board wc 17-11-25.xls"), OUT)
shutil.rmtree(tmp)
