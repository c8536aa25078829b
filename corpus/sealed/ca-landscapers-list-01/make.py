#!/usr/bin/python3
# Coastline Landscape Services, Vancouver: week list kept in LibreOffice Calc (.ods), one row per crew per property.
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, Alignment, Border, Side

SH, MT, SP, KR, KT = ("Shaughnessy - 1450 Matthews Ave", "Burnaby - Metrotown strata (Bldg C)", "Shop - 8230 Main St",
    "Kerrisdale - 5900 Larch St", "Kitsilano - 2140 W 4th strata")
ROWS = [
 ("2025-05-19", "", "", "STAT - Victoria Day - office closed", "", None, ""),
 ("2025-05-20", "Priya Dhaliwal", "Ben, Jesse", SH, "Weekly maint + edging", 7, ""),
 ("2025-05-20", "Nico Ferreira", "Owen, Maya", MT, "Bed planting (annuals)", 8, "plants from Art Knapp 7am"),
 ("2025-05-21", "Priya Dhaliwal, Nico Ferreira", "Ben, Jesse, Owen, Maya", SP, "RAIN - sharpen blades, service mowers", 6, "heavy rain all day"),
 ("2025-05-22", "Priya Dhaliwal", "Ben, Jesse", KR, "Sod install (220 sq ft)", 8, ""),
 ("2025-05-22", "Nico Ferreira", "Owen, Maya", MT, "Bed planting (annuals)", 8, ""),
 ("2025-05-22", "", "", KT, "Spring clean-up", 6, "crew TBD"),
 ("2025-05-23", "Priya Dhaliwal", "Ben, Jesse", SH, "Weekly maint", 7, "Ben dentist 8-10, joins at 10"),
 ("2025-05-23", "Nico Ferreira", "Owen, Maya", KT, "Spring clean-up", 6, ""),
]

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "Week 21"
    thin = Side(style="thin", color="FF999999")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    ws["A1"] = "COASTLINE LANDSCAPE SERVICES - WEEK OF 2025-05-19"
    ws["A1"].font = Font(bold=True, size=12)
    hdr = ["Date", "Crew lead", "Crew", "Property", "Service", "Est. hrs", "Notes"]
    for i, h in enumerate(hdr, 1):
        c = ws.cell(row=3, column=i, value=h)
        c.font = Font(bold=True); c.border = box
    r = 4
    for row in ROWS:
        for i, v in enumerate(row, 1):
            c = ws.cell(row=r, column=i, value=v if v not in ("",) else None)
            c.border = box
        r += 1
    ws.cell(row=r, column=5, value="Total hrs").font = Font(bold=True)
    ws.cell(row=r, column=6, value=sum(x[5] or 0 for x in ROWS)).font = Font(bold=True)
    for col, w in zip("ABCDEFG", (12, 28, 24, 36, 36, 8, 30)):
        ws.column_dimensions[col].width = w
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Week 21 list.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-ca-landscapers-list-01", "--headless",
                "--convert-to", "ods", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
