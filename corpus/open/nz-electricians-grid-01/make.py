#!/usr/bin/python3
# Tauranga Sparks Ltd: two-week sparky roster, days down and people across, old Excel 97 workbook (.xls).
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

B, P, TP, H, M = "Bayfair mall - LED upgrade", "Papamoa Lot 112", "Te Puke packhouse", "Tauranga Hospital - switchboard", "Mt Maunganui - Hewletts Rd fitout"
AA = "as above"
people = ["Rewi", "Jonno", "Sarah", "Mitch", "Dev", "Kahu (app)", "Brendon (left 17/10)", "DataLink (sub)"]
wk43 = [
    ("Mon 20/10", ["Hospital - switchboard", "Bayfair mall - LED upgrade", "Papamoa Lot 112", "Te Puke packhouse", "Bayfair mall - LED upgrade", "Papamoa Lot 112", "Bayfair", None]),
    ("Tue 21/10", [AA, AA, AA, AA, AA, AA, AA, None]),
    ("Wed 22/10", ["Hospital - switchboard", "Bayfair mall - LED upgrade", "Papamoa AM / Bayfair PM", None, "Bayfair mall - LED upgrade", "Papamoa Lot 112", None, "Hewletts Rd - data cabling"]),
    ("Thu 23/10", ["Hewletts Rd fitout", "Bayfair mall - LED upgrade", "SICK", "Te Puke packhouse", "Bayfair mall - LED upgrade", "Hewletts Rd fitout", None, "Hewletts Rd - data cabling"]),
    ("Fri 24/10", ["Hewletts Rd fitout", "Bayfair mall - LED upgrade", "Papamoa Lot 112", "Te Puke packhouse", "Bayfair mall - LED upgrade", "Hewletts Rd fitout", None, None]),
]
wk44 = [
    ("Mon 27/10", "LABOUR DAY"),
    ("Tue 28/10", ["Hospital - switchboard", "Hospital - switchboard", "Papamoa Lot 112", "Te Puke packhouse", "Bayfair mall - LED upgrade", "Polytech block course", None, None]),
    ("Wed 29/10", ["Hospital - switchboard", "Hospital / Te Puke", "Papamoa Lot 112", "Te Puke packhouse", "Bayfair mall - LED upgrade", "Polytech block course", None, None]),
    ("Thu 30/10", ["Hewletts Rd fitout", "Hospital - switchboard", "Papamoa Lot 112", "Te Puke packhouse", "A/L", "Hewletts Rd fitout", None, None]),
    ("Fri 31/10", ["Hewletts Rd fitout", "Hospital - switchboard", "Papamoa - final check", "Te Puke packhouse", "Bayfair mall - LED upgrade", "Hewletts Rd fitout", None, None]),
]

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "Roster"
    bold = Font(bold=True)
    thin = Side(style="thin", color="FF808080")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    hol = PatternFill("solid", fgColor="FFFFFF99")
    ws["A1"] = "TAURANGA SPARKS LTD - ELECTRICIANS ROSTER"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "Weeks 43-44, 20/10/2025 - 31/10/2025"
    r = 4
    for label, rows in (("WEEK 43", wk43), ("WEEK 44", wk44)):
        ws.cell(row=r, column=1, value=label).font = bold
        for i, p in enumerate(people):
            c = ws.cell(row=r, column=2 + i, value=p)
            c.font = bold; c.border = box; c.alignment = Alignment(horizontal="center")
        r += 1
        for day, cells in rows:
            ws.cell(row=r, column=1, value=day).border = box
            if isinstance(cells, str):
                ws.merge_cells(start_row=r, start_column=2, end_row=r, end_column=1 + len(people))
                c = ws.cell(row=r, column=2, value=cells)
                c.font = bold; c.fill = hol; c.alignment = Alignment(horizontal="center")
            else:
                for i, v in enumerate(cells):
                    c = ws.cell(row=r, column=2 + i, value=v)
                    c.border = box
            r += 1
        r += 1
    ws.cell(row=r, column=1, value="Notes:").font = bold
    ws.cell(row=r + 1, column=1, value="Dev A/L 30-31 Oct (wedding in Rarotonga)")
    ws.cell(row=r + 2, column=1, value="Kahu - Polytech block course Tue/Wed wk 44")
    ws.cell(row=r + 3, column=1, value="'as above' = same job as the day before")
    ws.column_dimensions["A"].width = 12
    for col in "BCDEFGHI":
        ws.column_dimensions[col].width = 26
    ws.column_dimensions["H"].hidden = True
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Sparky roster wk43-44.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-nz-electricians-grid-01", "--headless",
                "--convert-to", "xls", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
