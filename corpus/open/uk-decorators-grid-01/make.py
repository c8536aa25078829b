# Painters & decorators, York: week sheet kept in LibreOffice Calc (days down in AM/PM halves, people across)
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "WC 29th Sept.ods"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
HOLF = PatternFill("solid", fgColor="FFE699")
COLF = PatternFill("solid", fgColor="C6E0B4")
PEOPLE = ["Dave", "Sue", "Craig", "Moz", "Harry (app)", "Kath (SE)"]
MV, BR, AC = "Minster View Hotel", "Bishopthorpe Rd", "Acomb - Mrs W"
# per day: list of (AM, PM) per person, "MERGE:" = one cell over AM and PM
GRID = [
    ("Mon 29th", [(MV, '"'), (MV, '"'), (BR, '"'), (MV, '"'), ("MERGE:College", None), (None, None)]),
    ("Tue 30th", [(MV, "Quotes"), (MV, '"'), (BR, '"'), (MV, '"'), ("Bishopthorpe Rd w/ Craig", '"'), (None, None)]),
    ("Wed 1st", [(MV, '"'), ("MERGE:HOL", None), (BR, '"'), ("Minster View + Bish Rd", '"'), (BR, '"'), ("Acomb - paper hall", '"')]),
    ("Thu 2nd", [(AC, '"'), (MV, '"'), (BR, "Acomb"), (MV, '"'), (AC, '"'), (AC, '"')]),
    ("Fri 3rd", [(AC, '"'), (MV, '"'), (None, None), (MV, '"'), (AC, '"'), (None, None)]),
]
wb = Workbook()
ws = wb.active
ws.title = "Week"
ws["A1"] = "D. ROWNTREE & CO - DECORATING"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "W/C 29th Sept"
ws["A2"].font = Font(bold=True)
heads = ["", ""] + PEOPLE
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h or None)
    c.font = Font(bold=True)
    c.border = box
r = 5
for day, cells in GRID:
    ws.cell(row=r, column=1, value=day).font = Font(bold=True)
    ws.merge_cells(start_row=r, start_column=1, end_row=r + 1, end_column=1)
    ws.cell(row=r, column=1).alignment = Alignment(vertical="center")
    ws.cell(row=r, column=2, value="AM")
    ws.cell(row=r + 1, column=2, value="PM")
    for j, (am, pm) in enumerate(cells):
        col = 3 + j
        if am and am.startswith("MERGE:"):
            v = am[6:]
            c = ws.cell(row=r, column=col, value=v)
            ws.merge_cells(start_row=r, start_column=col, end_row=r + 1, end_column=col)
            c.alignment = Alignment(horizontal="center", vertical="center")
            c.fill = HOLF if v == "HOL" else COLF
        else:
            ws.cell(row=r, column=col, value=am)
            ws.cell(row=r + 1, column=col, value=pm)
            ws.cell(row=r + 1, column=col).alignment = Alignment(horizontal="center") if pm == '"' else Alignment()
    for rr in (r, r + 1):
        for col in range(1, 3 + len(PEOPLE)):
            ws.cell(row=rr, column=col).border = box
    r += 2
r += 1
ws.cell(row=r, column=1, value="Holidays: Sue - Wed 1st & Thu 2nd")
ws.cell(row=r + 1, column=1, value="Harry college Mondays (day release)")
ws.cell(row=r + 2, column=1, value="Materials: Dulux order for Minster View Wed - Moz to collect from Clifton Moor")
ws.cell(row=r + 3, column=1, value="Kath self employed - invoice per room")
ws.column_dimensions["A"].width = 11
ws.column_dimensions["B"].width = 5
for col in "CDEFGH":
    ws.column_dimensions[col].width = 24

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "WC 29th Sept.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-decorators-grid-01", "--headless",
                "--convert-to", "ods", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "WC 29th Sept.ods"), OUT)
shutil.rmtree(tmp)
